// A record file whose length is not a whole number of records is read as it
// stands and never written: every way of writing it refuses, and the file keeps
// every byte.
#include <gtest/gtest.h>

#include <functional>

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileErrors.h"
#include "records/FileRoutine.h"
#include "records/Session.h"
#include "records/SharedFile.h"

namespace pv::test {
namespace {

constexpr std::size_t kLength = 10;

struct Write {
  const char* name;
  std::function<void(RecordFile&)> write;
};

const Write kWrites[] = {
    {"write", [](RecordFile& f) { f.write(1, "new"); }},
    {"write past the end", [](RecordFile& f) { f.write(f.count() + 1, "new"); }},
    {"writeAt", [](RecordFile& f) { f.writeAt(0, std::string(kLength, 'n')); }},
    {"append", [](RecordFile& f) { f.append("new"); }},
    {"replace", [](RecordFile& f) { f.replace(std::string(kLength, 'n')); }},
};

TEST(DamagedRecordFile, EveryWriteRefusesAFileThatIsNotAWholeNumberOfRecords) {
  TempFolder folder;
  ScriptedDialogs dialogs;
  const auto path = folder / "CLASS.DAT";
  // 2.5 records (counted as 2) and 1.5 records (counted as 2): the tail is
  // neither completed with zeros nor followed by a phantom record.
  for (const std::string& bytes : {std::string(25, 'o'), std::string(15, 'o')}) {
    for (const Write& w : kWrites) {
      SCOPED_TRACE(std::string(w.name) + " on " + std::to_string(bytes.size()) + " bytes");
      WriteBytes(path, bytes);
      RecordFile file(path, kLength);
      file.lock(dialogs);
      EXPECT_EQ(file.count(), 2) << "still counted for reading";
      EXPECT_FALSE(file.whole());
      try {
        w.write(file);
        ADD_FAILURE() << "written";
      } catch (const DamagedRecordFile& damaged) {
        EXPECT_EQ(damaged.path(), path);
        EXPECT_EQ(damaged.length(), static_cast<std::int64_t>(bytes.size()));
        EXPECT_EQ(damaged.recordLength(), kLength);
      }
      file.close();
      EXPECT_EQ(ReadBytes(path), bytes);
      EXPECT_FALSE(std::filesystem::exists(SharedFile::TemporaryPathFor(path)));
    }
  }
}

TEST(DamagedRecordFile, AWholeOrEmptyFileIsWrittenAsEver) {
  TempFolder folder;
  ScriptedDialogs dialogs;
  const auto path = folder / "CLASS.DAT";
  for (const Write& w : kWrites) {
    for (const std::string& bytes : {std::string(), std::string(20, 'o')}) {
      SCOPED_TRACE(std::string(w.name) + " on " + std::to_string(bytes.size()) + " bytes");
      WriteBytes(path, bytes);
      RecordFile file(path, kLength);
      file.lock(dialogs);
      EXPECT_TRUE(file.whole());
      EXPECT_NO_THROW(w.write(file));
      file.close();
      EXPECT_NE(ReadBytes(path), bytes);
      EXPECT_EQ(ReadBytes(path).size() % kLength, 0u);
    }
  }
}

// A routine that meets a damaged file says which, and the run goes on in read
// access, whatever password comes after.
TEST(DamagedRecordFile, TheRoutineNamesTheFileAndTheRunKeepsReadAccess) {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session(dialogs, clock);
  const auto path = folder / "STUDENTS.DAT";
  const std::string bytes(600 * 120 + 350, 's');
  WriteBytes(path, bytes);
  dialogs.expect("Pavolistra File Problem");

  const bool ran = FileRoutine(session, "test", [&] {
    RecordFile file(path, 600);
    file.lock(dialogs);
    file.write(file.count(), "phantom");
  });

  EXPECT_FALSE(ran);
  EXPECT_EQ(ReadBytes(path), bytes);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, Icon::Error);
  EXPECT_EQ(dialogs.shown[0].lines,
            (std::vector<std::string>{
                "The following file looks damaged:", "", path.string(), "",
                "It is 72350 bytes long, which is not a whole number of its 600-byte records.", "",
                "Pavolistra will not write anything to it, and gives read access only until the file is mended.",
                "Put back a copy of the file from your back-up, then start Pavolistra again."}));
  EXPECT_EQ(session.accessMode, AccessMode::ReadOnly);
  EXPECT_TRUE(session.readAccessHeld);
}

}  // namespace
}  // namespace pv::test
