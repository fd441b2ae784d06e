#pragma once
// Reads a program folder, or one data folder, and reports every place where
// the files disagree with each other: class slots and counts, families and
// their members, balances against the ledgers and TRANS.DAT, attendance
// sheets, and the side files a data folder needs.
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
