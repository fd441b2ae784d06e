// JEC.DAT: the password numbers read from the file, and entries matched
// against them.
#include "FuzzSupport.h"
#include "records/FileNames.h"
#include "startup/PasswordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pv;
  static fuzz::FuzzSession fuzzing(fuzz::TempRoot());
  fuzz::WriteFile(fuzz::TempRoot() / kPasswordFile.name, fuzz::Bytes(data, size));
  const PasswordNumbers numbers = ReadPasswordFile(fuzzing.session);
  for (AccessLevel level : {AccessLevel::Level1, AccessLevel::Level2}) {
    HasPassword(numbers, level);
    for (std::string_view entry : {"", "abc", "abcd", "!abcd", "zzzzz"}) MatchesPassword(numbers, level, entry);
  }
  // The password the file holds, when it is one of letters, matches.
  const std::string bytes = fuzz::WholeRecord(fuzz::Bytes(data, size), 16);
  for (AccessLevel level : {AccessLevel::Level1, AccessLevel::Level2}) {
    const std::string password = "pass";
    if (PasswordBytes(level, password) == bytes.substr(level == AccessLevel::Level1 ? 0 : 8, 8))
      fuzz::Expect(MatchesPassword(numbers, level, password), "the stored password does not match");
  }
  return 0;
}
