// LastNums.DAT (and 0000-00.DAT, the same file of the Practice Year): the two
// last numbers issued, read, written back and read again.
#include "FuzzSupport.h"
#include "students/LastNumbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pv;
  static fuzz::FuzzSession fuzzing(fuzz::TempRoot());
  const std::filesystem::path path = fuzz::TempRoot() / "LastNums.DAT";
  fuzz::WriteFile(path, fuzz::Bytes(data, size));
  const LastNumbers read = ReadLastNumbers(fuzzing.session, path);
  WriteLastNumbers(fuzzing.session, path, read);
  const LastNumbers again = ReadLastNumbers(fuzzing.session, path);
  fuzz::Expect(again.student == read.student && again.family == read.family, "LastNums.DAT changed on its way back");
  // Registration raises one number by one, under the file's lock, never past 32000.
  const std::optional<int> next = TakeNextNumber(fuzzing.session, path, NumberKind::Student);
  const LastNumbers raised = ReadLastNumbers(fuzzing.session, path);
  if (read.student >= kHighestNumber) {
    fuzz::Expect(!next && raised.student == read.student, "a number above 32000 was issued");
  } else {
    fuzz::Expect(next && *next == std::max(read.student, 0) + 1 && raised.student == *next &&
                     raised.family == read.family,
                 "the next number is not the last one raised by one");
  }
  return 0;
}
