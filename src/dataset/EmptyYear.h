#pragma once
// A school's own year and Location, made outside the program (its own New
// Year command is not offered): an empty data folder with its default files
// (dataset/NewDataFolder.h), and the year added to the settings file's list
// of years.
//
// Refused, with nothing changed: a name not of the form "2027-28" (and the
// Practice Year "0000-00"), a Location outside 1 to 5, a missing settings
// file or one without a program folder, and a full list of twenty years. A
// data folder whose STUDENTS.DAT holds students is left exactly as it is (the
// year is only listed: another workstation made it); one that exists without
// students only gets the files it lacks; no file is ever replaced.
// A Location beyond the settings' count of Locations (NS=) raises the count to
// it, and a Location named "NA" is named "Studio <n>", so that the program
// offers it. The active year and Location stay as they were. LastNums.DAT is
// written (0 and 0) only when the program folder has none.
#include <filesystem>
#include <string>

namespace pv {

struct EmptyYearResult {
  bool made = false;
  std::string message;  // what was made, or why nothing was
};

// A year's name as the program lists years: the year it starts in, a hyphen,
// and the last two digits of the next year ("2027-28").
bool IsYearName(const std::string& text);

// Reads the settings file at `settingsPath` for the program folder, creates
// "<ProgPath>/<yearName>/STUDIO<location>" with the files a new year starts
// with, and adds `yearName` to the list of years when it is not there yet.
EmptyYearResult MakeEmptyYear(const std::filesystem::path& settingsPath, const std::string& yearName, int location);

}  // namespace pv
