// sMemo.dat and fMemo.dat: a memo read, saved and read again; a save never
// changes another number's memo.
#include "FuzzSupport.h"
#include "students/Memos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pv;
  static fuzz::FuzzSession fuzzing(fuzz::TempRoot());
  Session& session = fuzzing.session;
  fuzz::WriteFile(fuzz::TempRoot() / kStudentMemoFile.name, fuzz::Bytes(data, size));
  const std::optional<std::string> other = ReadMemo1(session, kStudentMemoFile, 8, "fuzz");
  if (!other) return 0;  // not whole records: never written
  ReadMemo1(session, kStudentMemoFile, 7, "fuzz");
  if (SaveMemo1(session, kStudentMemoFile, 7, "Pays in cash", "fuzz")) {
    fuzz::Expect(ReadMemo1(session, kStudentMemoFile, 7, "fuzz") == "Pays in cash", "the saved memo reads otherwise");
    fuzz::Expect(ReadMemo1(session, kStudentMemoFile, 8, "fuzz") == other, "a save changed another memo");
  }
  return 0;
}
