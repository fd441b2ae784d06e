#include "records/SharedFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "Processes.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileErrors.h"
#include "records/NamedRecords.h"

namespace pv::test {
namespace {

const char* const kInUse = "Pavolistra Network File Sharing Message";

TEST(RecordCount, RoundsToTheNearestWholeRecordHalvesToEven) {
  struct Case {
    std::int64_t length;
    std::int64_t count;
  } cases[] = {{0, 0}, {299, 0}, {300, 0}, {301, 1}, {600, 1}, {899, 1}, {900, 2},
               {1500, 2}, {2100, 4}, {2400, 4}, {32000LL * 600, 32000}};
  for (const Case& c : cases) EXPECT_EQ(RecordCount(c.length, 600), c.count) << c.length << " bytes";
}

TEST(RecordFile, CreatesAMissingFileEmptyAndCountsItsRecords) {
  TempFolder folder;
  RecordFile file(folder / "STUDENTS.DAT", 600);
  EXPECT_TRUE(std::filesystem::exists(folder / "STUDENTS.DAT"));
  EXPECT_EQ(file.count(), 0);
  file.write(1, "first");
  file.write(3, "third");
  EXPECT_EQ(file.count(), 3);
  EXPECT_EQ(file.read(1), "first" + std::string(595, ' '));
  EXPECT_EQ(file.read(2), std::string(600, '\0'));
  EXPECT_EQ(file.read(4), std::string(600, '\0')) << "past the end reads as zero bytes";
  file.write(2, std::string(700, 'x'));
  EXPECT_EQ(file.read(2), std::string(600, 'x')) << "a record is cut to its length";
}

// A sweep hands on, record by record, exactly what the one-read image holds:
// a last record cut short past its half completed with zero bytes, one cut
// before it left off, and a file longer than one read taken in several.
TEST(RecordFile, ASweepHandsOnTheRecordsTheWholeReadHolds) {
  TempFolder folder;
  for (const std::size_t length : {std::size_t{0}, std::size_t{3 * 600}, std::size_t{3 * 600 + 400},
                                   std::size_t{3 * 600 + 100}, std::size_t{1900 * 600 + 350}}) {
    SCOPED_TRACE(std::to_string(length) + " bytes");
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>('A' + (i * 7 + i / 600) % 26);
    {
      std::ofstream out(folder / "STUDENTS.DAT", std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    RecordFile file(folder / "STUDENTS.DAT", 600);
    const NamedRecordsImage image = ReadNamedRecords(file);
    std::int64_t seen = 0;
    SweepRecords(file, [&](std::int32_t r, std::string_view record) {
      ++seen;
      ASSERT_EQ(r, seen);
      EXPECT_EQ(record, image.record(r)) << "record " << r;
    });
    EXPECT_EQ(seen, image.count);
  }
}

TEST(RecordFile, UseOfAClosedChannelIsItsOwnFailure) {
  RecordFile file;
  ScriptedDialogs dialogs;
  EXPECT_THROW(file.read(1), ChannelNotOpen);
  EXPECT_THROW(file.write(1, "x"), ChannelNotOpen);
  EXPECT_THROW(file.count(), ChannelNotOpen);
  EXPECT_THROW(file.lock(dialogs), ChannelNotOpen);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(RecordFile, AMissingFolderIsPathNotFound) {
  TempFolder folder;
  RecordFile file;
  EXPECT_THROW(file.open(folder / "2030-31" / "STUDIO1" / "STUDENTS.DAT", 600), PathNotFound);
}

// Another workstation holds the lock: each Ok retries the lock itself, and once
// the holder lets go (by releasing, or by dying) the write goes through.
TEST(RecordFile, ALockedFileIsRetriedAfterEachOkUntilTheHolderLetsGo) {
  for (bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "holder killed" : "holder released");
    TempFolder folder;
    const auto path = folder / "STUDENTS.DAT";
    RecordFile mine(path, 600);
    mine.write(1, "Adams, Ann");
    LockHolder other(path);
    ASSERT_TRUE(other.locked());

    ScriptedDialogs dialogs;
    dialogs.expect(kInUse, Answer::Ok);  // still held: a second box follows
    dialogs.expect(kInUse, Answer::Ok, [&] { killed ? other.killHard() : other.release(); });
    mine.lock(dialogs);
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(dialogs.beeps, 2);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text(),
              "The file which you are requesting is in use by another computer and cannot be accessed.\r\n\r\n"
              "Please, wait until it is released.\r\n\r\nAfter waiting, click Ok to try again.\r\n\r\nThank you.");

    mine.write(2, "Baker, Bo");
    mine.close();
    RecordFile check(path, 600);
    EXPECT_EQ(check.count(), 2);
    EXPECT_EQ(check.read(1).substr(0, 10), "Adams, Ann");
    EXPECT_EQ(check.read(2).substr(0, 9), "Baker, Bo");
  }
}

// The place of a new record is decided once the lock is held: a record another
// workstation added while this one waited for the file is kept.
TEST(RecordFile, AppendCountsUnderTheLock) {
  TempFolder folder;
  const auto path = folder / "TRANS.DAT";
  RecordFile mine(path, 330);
  EXPECT_THROW(mine.append("no lock"), OtherFileError);
  const std::int64_t countBeforeTheLock = mine.count();
  LockHolder other(path);
  ScriptedDialogs dialogs;
  dialogs.expect(kInUse, Answer::Ok, [&] {
    RecordFile(path, 330).write(1, "the other workstation's payment");
    other.release();
  });
  mine.lock(dialogs);
  EXPECT_EQ(countBeforeTheLock, 0);
  EXPECT_EQ(mine.append("my payment"), 2);
  mine.close();
  RecordFile check(path, 330);
  EXPECT_EQ(check.read(1).substr(0, 31), "the other workstation's payment");
  EXPECT_EQ(check.read(2).substr(0, 10), "my payment");
}

// Closing some other handle of a locked file must not drop the lock, as it
// would with classic record locks.
TEST(RecordFile, ClosingAnotherHandleOfTheFileKeepsTheLock) {
  TempFolder folder;
  const auto path = folder / "STUDENTS.DAT";
  ScriptedDialogs dialogs;
  RecordFile held(path, 600);
  held.lock(dialogs);
  {
    RecordFile other(path, 600);
    other.read(1);
    other.close();
  }
  EXPECT_FALSE(OtherProcessCanLock(path));
  held.close();
  EXPECT_TRUE(OtherProcessCanLock(path));
}

// A handle opened before another workstation rewrote the file must not lock or
// write the old, replaced file.
TEST(SharedFile, ALockFollowsTheFileAfterAnotherWorkstationReplacedIt) {
  TempFolder folder;
  const auto path = folder / "Reminder.DAT";
  ScriptedDialogs dialogs;
  RecordFile stale(path, 70);
  stale.lock(dialogs);
  stale.write(1, "old");
  stale.unlock();

  RecordFile rewriter(path, 70);
  rewriter.lock(dialogs);
  rewriter.replace(std::string(140, 'n'));
  rewriter.close();

  stale.lock(dialogs);
  EXPECT_EQ(stale.count(), 2);
  stale.write(3, "added");
  stale.close();
  EXPECT_EQ(ReadBytes(path), std::string(140, 'n') + "added" + std::string(65, ' '));
}

TEST(SharedFile, ReplaceKeepsTheLockOnTheNewFileAndLeavesNoTemporary) {
  TempFolder folder;
  const auto path = folder / "XSTUDENT.DAT";
  WriteBytes(path, "old contents");
  std::filesystem::permissions(path, std::filesystem::perms(0640));
  ScriptedDialogs dialogs;
  SharedFile file;
  file.open(path);
  EXPECT_THROW(file.replace("new"), OtherFileError) << "a rewrite needs the lock";
  file.lock(dialogs);
  file.replace("new contents");
  EXPECT_FALSE(OtherProcessCanLock(path));
  file.append("!");
  file.close();
  EXPECT_EQ(ReadBytes(path), "new contents!");
  EXPECT_FALSE(std::filesystem::exists(SharedFile::TemporaryPathFor(path)));
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
}

// Workstations appending side by side, while a third rewrites the file whole
// again and again: every record arrives, none twice, none overwritten.
TEST(SharedFile, NoRecordIsLostBetweenWorkstationsAppendingAndRewriting) {
  TempFolder folder;
  const auto path = folder / "TRANS.DAT";
  const int perWorkstation = 150;
  {
    ChildProcess first({PAVOLISTRA_LOCKHOLDER, "append", path.string(), std::to_string(perWorkstation), "first"});
    ChildProcess second({PAVOLISTRA_LOCKHOLDER, "append", path.string(), std::to_string(perWorkstation), "second"});
    ChildProcess rewriter({PAVOLISTRA_LOCKHOLDER, "rewrite-same", path.string(), "100"});
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(second.wait(), 0);
    EXPECT_EQ(rewriter.wait(), 0);
  }
  RecordFile file(path, 600);
  ASSERT_EQ(file.count(), 2 * perWorkstation);
  std::set<std::string> seen;
  int lastFirst = 0, lastSecond = 0;
  for (std::int64_t n = 1; n <= file.count(); ++n) {
    std::string record = file.read(n);
    record.erase(record.find_last_not_of(' ') + 1);
    EXPECT_TRUE(seen.insert(record).second) << record << " twice";
    int& last = record.starts_with("first") ? lastFirst : lastSecond;
    EXPECT_EQ(std::stoi(record.substr(record.find(' ') + 1)), last + 1) << "each workstation's records in order";
    last += 1;
  }
}

// A rewriting process killed at any moment leaves the whole old file or the
// whole new one.
TEST(SharedFile, ARewriteKilledAtAnyPointLeavesOneWholeFile) {
  TempFolder folder;
  const auto path = folder / "STUDENTS.DAT";
  const std::size_t size = 2 * 1024 * 1024;
  WriteBytes(path, std::string(size, 'A'));
  for (int round = 0; round < 12; ++round) {
    ChildProcess writer({PAVOLISTRA_LOCKHOLDER, "rewrite", path.string(), std::to_string(size)});
    writer.readChars(1 + round % 3);
    std::this_thread::sleep_for(std::chrono::microseconds(300 * round));
    writer.kill(SIGKILL);
    writer.wait();
    const std::string bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), size) << "round " << round;
    const char letter = bytes[0];
    EXPECT_TRUE(letter == 'A' || letter == 'B');
    EXPECT_EQ(bytes.find_first_not_of(letter), std::string::npos) << "round " << round << ": a mixed file";
  }
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

TEST(InstanceLock, OnlyOneCopyHoldsItAtATime) {
  TempFolder folder;
  auto first = std::make_unique<InstanceLock>();
  InstanceLock second;
  EXPECT_TRUE(first->acquire(folder / "pavolistra.lock"));
  EXPECT_FALSE(second.acquire(folder / "pavolistra.lock"));
  first.reset();
  EXPECT_TRUE(second.acquire(folder / "pavolistra.lock")) << "a copy that ended lets the next one start";
}

}  // namespace
}  // namespace pv::test
