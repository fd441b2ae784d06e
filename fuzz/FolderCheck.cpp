// The folder check over a whole fuzzed program folder. The input is a list of
// files, each a name (one byte of length, then the name), two bytes of length
// (low byte first) and the bytes. 0000-00.DAT and LastNums.DAT go into the
// program folder, every other file into the Practice Year's data folder. A
// name of anything but letters, digits, ".", "-" and "_" (or "." or "..") is
// skipped, so that every file lies in the target's temporary folder.
#include "FuzzSupport.h"
#include "dataset/FolderCheck.h"
#include "records/FileNames.h"

namespace {

bool PlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == '-' || c == '_';
    if (!plain) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path program = pv::fuzz::TempRoot() / "prog";
  const fs::path dataFolder = program / pv::kPracticeYear / "STUDIO1";
  std::error_code ec;
  fs::remove_all(program, ec);
  fs::create_directories(dataFolder);

  std::string_view rest = pv::fuzz::Bytes(data, size);
  while (!rest.empty()) {
    const std::size_t nameLength = static_cast<unsigned char>(rest[0]);
    if (rest.size() < 1 + nameLength + 2) break;
    const std::string_view name = rest.substr(1, nameLength);
    const std::size_t length = static_cast<unsigned char>(rest[1 + nameLength]) |
                               static_cast<std::size_t>(static_cast<unsigned char>(rest[2 + nameLength])) << 8;
    rest.remove_prefix(3 + nameLength);
    const std::string_view bytes = rest.substr(0, length);
    rest.remove_prefix(bytes.size());
    if (!PlainName(name)) continue;
    const bool programFile = name == "0000-00.DAT" || name == "LastNums.DAT";
    pv::fuzz::WriteFile((programFile ? program : dataFolder) / std::string(name), bytes);
  }
  pv::CheckProgramFolder(program);
  return 0;
}
