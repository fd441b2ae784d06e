#pragma once
// Writes complete, consistent program and data folders: the Practice Year the
// program installs on a first run, and fictional schools of any size for
// trying the program and for the benchmarks. The same seed and the same day
// always give the same bytes.
//
// What a made folder holds, beyond what every writer of the files keeps:
// - every family has its ledger FM<n>.DAT, empty when never charged; a student
//   in no family has ST<n>.DAT once charged; a temporarily deleted student
//   has no classes, no ledger and no payments; a member has neither;
// - a status letter is "V" only in a category that no ledger entry and no
//   payment of the account touches; otherwise "+" above zero, "-" below
//   zero, and "Z" or "P" at zero;
// - a taxable category is only paid in amounts whose net and tax add up to
//   them exactly, so AllocatedAmount is what the balance went down by;
// - no class holds more than 40 students, so every class's students fit its
//   attendance sheet; a deleted class has no students and a blank sheet;
// - writing a data folder again removes the ST<n>.DAT and FM<n>.DAT files of
//   the school that was there; in the program folder, StRD.dat and FmRD.dat
//   gain entries only for numbers not yet on file, LastNums.DAT is raised and
//   never lowered, and Reminder.DAT is written only when missing or empty.
#include <cstdint>
#include <filesystem>

#include "records/Dates.h"

namespace pv {

struct SchoolSize {
  int students = 0;   // at most 32,000
  int families = 0;   // at most 10,000
  int classes = 0;    // at most 2,000
};

struct DataSetRequest {
  SchoolSize size;
  std::uint32_t seed = 1;
  // The day the data set is made: the term's dates, the postings and the
  // reminders fall before it.
  DayNumber today = 0;
};

// The fictional school of the Practice Year: about 120 students, 40
// families and 30 classes.
DataSetRequest PracticeYearRequest(DayNumber today);

// Writes every file of one year's Location into `dataFolder` (created when
// missing; files of the same names are replaced).
void WriteDataFolder(const std::filesystem::path& dataFolder, const DataSetRequest& request);

// Writes the Practice Year "0000-00", Location 1, into `programFolder`, with
// the program folder's own files that belong to it (0000-00.DAT among them).
void WritePracticeYear(const std::filesystem::path& programFolder, DayNumber today);

// Writes year `yearName`, Location `location` (1 to 5) of a school of the
// given size into `programFolder`, with the program folder's own files
// (LastNums.DAT among them) raised to cover its numbers.
void WriteSchool(const std::filesystem::path& programFolder, const std::string& yearName, int location,
                 const DataSetRequest& request);

}  // namespace pv
