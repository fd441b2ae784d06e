#include "students/LastNumbers.h"

#include <gtest/gtest.h>

#include <limits>

#include "ScriptedDialogs.h"
#include "TempFolder.h"

namespace pv::test {
namespace {

struct LastNumbersFile : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  TempFolder folder;
  std::filesystem::path File() const { return folder / "LastNums.DAT"; }
};

TEST_F(LastNumbersFile, WrittenAndReadBackAsTwoQuotedLines) {
  WriteLastNumbers(session, File(), {120, 41});
  EXPECT_EQ(ReadBytes(File()), "120\r\n41\r\n");
  const LastNumbers read = ReadLastNumbers(session, File());
  EXPECT_EQ(read.student, 120);
  EXPECT_EQ(read.family, 41);
}

// Damaged files: what a line lacks reads as 0, and a number beyond any count
// is held at the largest rather than wrapped round to a small one.
TEST_F(LastNumbersFile, ADamagedFileReadsWhatItHoldsAndNothingMore) {
  struct Case {
    const char* bytes;
    int student;
    int family;
  } cases[] = {
      {"", 0, 0},
      {"120\r\n", 120, 0},
      {"120\r\n  \t", 120, 0},  // blanks after the last line: not a line, not an error
      {"  ", 0, 0},
      {"4294967297\r\n1e999\r\n", std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
      {"\"7\",\"8\"", 7, 8},
  };
  for (const Case& c : cases) {
    WriteBytes(File(), c.bytes);
    const LastNumbers read = ReadLastNumbers(session, File());
    EXPECT_EQ(read.student, c.student) << '"' << c.bytes << '"';
    EXPECT_EQ(read.family, c.family) << '"' << c.bytes << '"';
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace pv::test
