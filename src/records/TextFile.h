#pragma once
// Text files read and written whole, each under the file's lock.
#include <filesystem>
#include <string>
#include <string_view>

namespace pv {

class Dialogs;

// Open for reading, lock, read every byte, release, close. A missing file is an
// OtherFileError (a missing folder a PathNotFound).
std::string ReadTextFile(Dialogs& dialogs, const std::filesystem::path& path);
// Opening for appending and closing again: creates the file empty when missing.
void CreateTextFileIfMissing(const std::filesystem::path& path);
// Open (creating), lock, replace the whole content crash-safe, release, close.
void RewriteTextFile(Dialogs& dialogs, const std::filesystem::path& path, std::string_view content);
// Open (creating), lock, add at the end, release, close.
void AppendTextFile(Dialogs& dialogs, const std::filesystem::path& path, std::string_view content);

}  // namespace pv
