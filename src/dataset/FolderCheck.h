#pragma once
// Reads a program folder, or one data folder, and reports every place where
// the files disagree with each other: class slots and counts, families and
// their members, balances against the ledgers and TRANS.DAT, attendance
// sheets, and the side files a data folder needs.
//
// What the check takes as consistent, where a writer could choose:
// - a record file missing counts as empty; one that is not whole records is
//   a problem;
// - a category's status at a zero balance is "V" when nothing was ever posted
//   to it (no ledger entry, no payment) and "Z" or "P" when something was;
//   "+" above zero, "-" below; a family member's own balances are all 0 and
//   "V" (its money is the family's);
// - a ledger file ST<n>.DAT or FM<n>.DAT exists only for an account: a student
//   in no family, or a family; a payment's AllocatedAmount is above 0;
// - a student holds a class at most once; EnrolledCount counts the students;
// - ATTEND.DAT holds exactly one sheet per class record; a live class's sheet
//   holds exactly its students, filled slots first; deleted classes' sheets
//   are not compared;
// - MONTHS.DAT is 60 lines (names quoted, 12 characters), NSIC.DAT 20 (names
//   quoted, 9 characters), CODES.DAT 55 quoted entries of 22 characters, each
//   tuition scale 14 plain amounts;
// - 0000-00.DAT is needed when the Practice Year is there, LastNums.DAT when
//   any other year is; each is two whole numbers, plain or quoted.
#include <filesystem>
#include <string>
#include <vector>

namespace pv {

// One line per problem, naming the file and the record; empty when the
// folder is consistent.
std::vector<std::string> CheckDataFolder(const std::filesystem::path& dataFolder);

// Every "<year>/STUDIO<n>" data folder under `programFolder`, and the
// program folder's own files.
std::vector<std::string> CheckProgramFolder(const std::filesystem::path& programFolder);

}  // namespace pv
