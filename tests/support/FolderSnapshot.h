#pragma once
// Every file under a folder with its bytes, to show what an operation changed
// (or that it changed nothing).
#include <filesystem>
#include <map>
#include <string>

#include "TempFolder.h"

namespace pv::test {

using FolderFiles = std::map<std::string, std::string>;  // path below the folder -> bytes

inline FolderFiles Snapshot(const std::filesystem::path& root) {
  FolderFiles files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file())
      files[std::filesystem::relative(entry.path(), root).string()] = ReadBytes(entry.path());
  return files;
}

}  // namespace pv::test
