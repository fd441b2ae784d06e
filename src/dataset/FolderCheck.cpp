#include "dataset/FolderCheck.h"

namespace pv {

std::vector<std::string> CheckDataFolder(const std::filesystem::path&) { return {"not checked yet"}; }
std::vector<std::string> CheckProgramFolder(const std::filesystem::path&) { return {"not checked yet"}; }

}  // namespace pv
