#pragma once
// Reads a program folder, or one data folder, and reports every place where
// the files hold what the program cannot produce: a folder the program wrote,
// by any sequence of the office's commands, gives no line.
//
// What the check takes as the program's own, where a writer could choose:
// - a record file missing counts as empty; one that is not whole records
//   looks damaged (every writer writes whole records);
// - class slot 0 counts slots 1 to 25; a slot names a live class of CLASS.DAT
//   at most once; EnrolledCount counts the students holding the class;
// - weekly minutes, the families' totals and tuition follow the classes only
//   at the next Refresh (the many-students window, Empty and class changes
//   leave them as they were), and tuition may be typed: the check leaves them
//   alone;
// - an attendance sheet is not kept in step with enrolment: it may lack
//   students enrolled since it was initialised and keep students dropped
//   since; only its own form is checked: filled student slots first, every
//   date slot blank or holding a "/" (Change Date takes any text with one),
//   marks of one or two capitals and none under a date slot without a "/",
//   and no more sheets than classes;
// - "Change Status" sets any category's balance to 0 whatever the ledger
//   holds, so balances are not compared with the ledgers; a status letter is
//   "V", "+", "-", "Z" or "P", and "V", "Z" and "P" stand only at a zero
//   balance; a family member's own balances are all 0 and "V" (its money is
//   the family's);
// - a ledger file ST<n>.DAT or FM<n>.DAT exists only for an account: a student
//   in no family, or a family; a payment's AllocatedAmount is above 0 and its
//   AccountCode never names a family member (joining moves the payments); a
//   payment of a student or family deleted since is kept; non-student income
//   (AccountCode 0, category 21 to 30) is above 0 too;
// - MONTHS.DAT is 60 lines (names quoted, 12 characters), NSIC.DAT 20 (names
//   quoted, 9 characters), every tax rate a plain number from 0 to 99 with at
//   most six decimals (the program keeps rates to the millionth), a LATE FEE
//   category untaxed with a fee above 0 and at most 99, an unused one rate 0
//   and type "V"; CODES.DAT 55 quoted entries of 22 characters, each tuition
//   scale 14 plain amounts;
// - XSTUDENT.DAT and XFAMILY.DAT, when present, hold one quoted line per
//   permanent delete, "<name>, No. <number>, mm-dd-yyyy"; NonStud/NonStud.Dat
//   in the program folder holds whole student records;
// - MSG.txt, when present, is empty or one quoted message of at most 130
//   characters; Address.dat in the program folder, when present, is empty or
//   two records of 36 bytes, each a length of 0 to 34 and the characters;
//   neither holds a double quote inside its text;
// - CALENDAR.DAT in the program folder, when present, is the program's own
//   (installed at start, never written otherwise);
// - 0000-00.DAT is needed when the Practice Year is there, LastNums.DAT when
//   any other year is; each is two whole numbers, plain or quoted (they may be
//   below the numbers in use: the user sets them).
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
