#pragma once
// A school's own year and Location, made outside the program (its own New
// Year command is not offered): an empty data folder with its default files,
// and the year added to the settings file's list of years.
#include <filesystem>
#include <string>

namespace pv {

struct EmptyYearResult {
  bool made = false;
  std::string message;  // what was made, or why nothing was
};

// Reads the settings file at `settingsPath` for the program folder, creates
// "<ProgPath>/<yearName>/STUDIO<location>" with the files a new year starts
// with, and adds `yearName` to the list of years when it is not there yet.
EmptyYearResult MakeEmptyYear(const std::filesystem::path& settingsPath, const std::string& yearName, int location);

}  // namespace pv
