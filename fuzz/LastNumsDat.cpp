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
  return 0;
}
