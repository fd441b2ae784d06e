// Memo2.txt: every student's notes read, one note added and one deleted; the
// lines of other students (and lines that are no note) are kept as they were.
#include "FuzzSupport.h"
#include "students/Memos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pv;
  static fuzz::FuzzSession fuzzing(fuzz::TempRoot());
  Session& session = fuzzing.session;
  std::filesystem::create_directories(session.dataFolder);
  const std::filesystem::path path = session.dataFolder / kMemo2File.name;
  fuzz::WriteFile(path, fuzz::Bytes(data, size));
  const std::vector<Memo2Note> before = ReadMemo2(session, 7);
  const std::optional<Memo2Note> added = AddMemo2(session, 7, "JC", "Fuzzed");
  fuzz::Expect(added.has_value(), "a note could not be added");
  const std::vector<Memo2Note> after = ReadMemo2(session, 7);
  fuzz::Expect(after.size() == before.size() + 1 && after.back() == *added, "the added note is not the last");
  fuzz::Expect(DeleteMemo2(session, *added), "the added note could not be deleted");
  fuzz::Expect(ReadMemo2(session, 7) == before, "a delete changed the other notes");
  return 0;
}
