#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileErrors.h"
#include "records/FileRoutine.h"
#include "records/SharedFile.h"

namespace pv::test {
namespace {

// Disarms the seam however the test ends.
struct ArmedFaults {
  ArmedFaults(std::int64_t n, int error = EIO) { IoFaults::Arm(n, error); }
  ~ArmedFaults() { IoFaults::Disarm(); }
};

// A whole-file rewrite of a locked file: the open, lock, truncate, write, fsync
// and rename of the temporary file.
void RewriteWhole(const std::filesystem::path& path, Dialogs& dialogs) {
  RecordFile file(path, 4);
  file.lock(dialogs);
  file.replace("new bytes!!!");
}

// Every system call of a rewrite is made to fail in turn: the file keeps its old
// bytes, no temporary file is left, the error names a file, and the call after
// the failing one is never made on its behalf.
TEST(IoFaults, ARewriteThatFailsAtAnyCallLeavesTheFileAsItWas) {
  TempFolder folder;
  ScriptedDialogs dialogs;
  const auto path = folder / "CLASS.DAT";
  WriteBytes(path, "old bytes!!!");

  std::int64_t calls = 0;
  {
    ArmedFaults counting(0);
    RewriteWhole(path, dialogs);
    calls = IoFaults::Counted();
  }
  ASSERT_GE(calls, 6) << "open, lock, open, lock, write, sync, rename at least";
  ASSERT_EQ(ReadBytes(path), "new bytes!!!");

  for (std::int64_t n = 1; n <= calls; ++n) {
    WriteBytes(path, "old bytes!!!");
    ArmedFaults failing(n);
    try {
      RewriteWhole(path, dialogs);
      ADD_FAILURE() << "call " << n << " failed without a word";
    } catch (const FileNotUsable& refused) {
      EXPECT_FALSE(refused.path().empty()) << "call " << n;
      EXPECT_EQ(refused.reason(), std::strerror(EIO));
    }
    ASSERT_TRUE(IoFaults::Failed().has_value()) << "call " << n;
    EXPECT_EQ(ReadBytes(path), "old bytes!!!") << "call " << n;
    EXPECT_FALSE(std::filesystem::exists(SharedFile::TemporaryPathFor(path))) << "call " << n;
  }
}

// A refusal that reaches a file routine is told to the user with the file's
// path and the system's reason, and the routine reports its failure.
TEST(IoFaults, AFileRoutineNamesTheRefusedFileAndWhy) {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session(dialogs, clock);
  const auto path = folder / "CODES.DAT";
  WriteBytes(path, "x");
  bool finished = true;
  dialogs.expect("Pavolistra File Problem");
  {
    ArmedFaults failing(1, ENOSPC);
    finished = FileRoutine(session, "General Test", [&] {
      RecordFile file(path, 1);
      file.write(2, "y");
    });
  }
  EXPECT_FALSE(finished);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  const MessageBox& box = dialogs.shown.front();
  EXPECT_EQ(box.title, "Pavolistra File Problem");
  EXPECT_EQ(box.lines[0], "The following file could not be opened:");
  EXPECT_EQ(box.lines[2], path.string());
  EXPECT_EQ(box.lines[4], std::string("The computer says: ") + std::strerror(ENOSPC) + ".");
  EXPECT_EQ(ReadBytes(path), "x");
}

}  // namespace
}  // namespace pv::test
