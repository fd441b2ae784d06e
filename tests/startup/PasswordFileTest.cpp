/*
 * Tests the password file JEC.DAT in the program folder. Each access level's four-character
 * password is stored as four 16-bit little-endian numbers made by PasswordNumber, with Level 1 in
 * records one to four and Level 2 in records five to eight. ReadPasswordFile loads the numbers
 * into PasswordNumbers, and HasPassword and MatchesPassword check them. WritePassword stores one
 * level and also updates the numbers passed to it. By TearDown, the scripted dialogs must have
 * shown every box a test expected.
 */
#include "startup/PasswordFile.h"

#include <gtest/gtest.h>

#include <set>

#include "Processes.h"
#include "ProgramFolderTest.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/Session.h"

namespace pv {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Puts the low byte first, then the high byte. A negative value goes through its unsigned form, so
// -1 gives two 0xFF bytes.
std::string LittleEndian(std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

// The bytes of four records holding `password` from record `first` on.
std::string StoredBytes(std::string_view password, int first) {
  std::string bytes;
  // Each character is keyed by its own record number: `first`, then `first`+1, and so on. Only the
  // first four characters of `password` are read, so it must hold at least four.
  for (int i = 0; i < 4; ++i) bytes += LittleEndian(PasswordNumber(static_cast<unsigned char>(password[i]), first + i));
  return bytes;
}

struct PasswordFileTest : test::ProgramFolderTest {
  void TearDown() override { EXPECT_TRUE(dialogs.done()); }
  std::filesystem::path jec() const { return folder / "JEC.DAT"; }
};

// For each record from one to eight, all 65536 codes must map to distinct stored values. The
// sample characters must also never store as 0 or as their own code.
TEST(PasswordNumberTest, IsKeyedPerRecordAndOneToOneOverSixteenBits) {
  for (int record = 1; record <= 8; ++record) {
    std::vector<bool> seen(65536, false);
    for (std::uint32_t code = 0; code < 65536; ++code) {
      const auto stored = static_cast<std::uint16_t>(PasswordNumber(static_cast<std::uint16_t>(code), record));
      // ASSERT stops at the first repeated value and reports the record and code that produced it.
      ASSERT_FALSE(seen[stored]) << "record " << record << " code " << code;
      seen[stored] = true;
    }
    for (char key : std::string("abcdefghijklmnopqrstuvwxyz!@")) {
      const std::int16_t stored = PasswordNumber(static_cast<unsigned char>(key), record);
      EXPECT_NE(stored, 0) << "0 means no password: " << key << " in record " << record;
      EXPECT_NE(stored, key) << "never the plain code: " << key << " in record " << record;
    }
  }
  // Storing 'a' under records one to eight must give eight different values, because each record
  // keys the letter differently.
  std::set<std::int16_t> sameLetter;
  for (int record = 1; record <= 8; ++record) sameLetter.insert(PasswordNumber('a', record));
  EXPECT_EQ(sameLetter.size(), 8u) << "the same letter is stored differently in every record";
}

TEST_F(PasswordFileTest, AMissingFileHoldsNoPasswordsAndIsOnlyRead) {
  const PasswordNumbers numbers = ReadPasswordFile(session);
  EXPECT_EQ(numbers, PasswordNumbers{});
  EXPECT_FALSE(std::filesystem::exists(jec())) << "made by the first password set, not by reading";
  EXPECT_FALSE(HasPassword(numbers, AccessLevel::Level1));
  EXPECT_FALSE(HasPassword(numbers, AccessLevel::Level2));
  EXPECT_FALSE(MatchesPassword(numbers, AccessLevel::Level1, "abcd"));
}

TEST_F(PasswordFileTest, StoresAndChecksByTheSameRule) {
  PasswordNumbers numbers{};
  // Setting only Level 2 writes 16 bytes: eight zero bytes for Level 1's four empty records, then
  // the Level 2 numbers keyed from record 5.
  ASSERT_TRUE(WritePassword(session, AccessLevel::Level2, "wxyz", numbers));
  EXPECT_EQ(ReadBytes(jec()), std::string(8, '\0') + StoredBytes("wxyz", 5))
      << "Level 1's records are filled with zeros up to Level 2's";
  EXPECT_EQ(ReadBytes(jec()).find("wxyz"), std::string::npos);
  // PasswordBytes gives the same bytes that WritePassword stored, without touching the file.
  EXPECT_EQ(PasswordBytes(AccessLevel::Level2, "wxyz"), StoredBytes("wxyz", 5));

  const PasswordNumbers read = ReadPasswordFile(session);
  // The numbers WritePassword updated in place must equal what a fresh read returns.
  EXPECT_EQ(read, numbers);
  EXPECT_TRUE(MatchesPassword(read, AccessLevel::Level2, "wxyz"));
  // Characters after the fourth are ignored, three characters are not enough, and the order of the
  // characters counts.
  EXPECT_TRUE(MatchesPassword(read, AccessLevel::Level2, "wxyzq")) << "only the first four count";
  EXPECT_FALSE(MatchesPassword(read, AccessLevel::Level2, "wxy"));
  EXPECT_FALSE(MatchesPassword(read, AccessLevel::Level2, "wxzy"));
  // The same text fails for Level 1, whose records are all zero.
  EXPECT_FALSE(MatchesPassword(read, AccessLevel::Level1, "wxyz"));
  EXPECT_FALSE(HasPassword(read, AccessLevel::Level1));
}

TEST_F(PasswordFileTest, SettingLevel1RewritesRecordsOneToFourOnly) {
  const std::string level2 = StoredBytes("wxyz", 5);
  WriteBytes(jec(), StoredBytes("abcd", 1) + level2);
  PasswordNumbers numbers = ReadPasswordFile(session);
  ASSERT_TRUE(MatchesPassword(numbers, AccessLevel::Level1, "abcd"));

  // Only the first eight bytes are rewritten; the Level 2 bytes after them are kept as they were.
  ASSERT_TRUE(WritePassword(session, AccessLevel::Level1, "mnop", numbers));
  const std::string bytes = ReadBytes(jec());
  ASSERT_EQ(bytes.size(), 16u);
  EXPECT_EQ(bytes.substr(0, 8), StoredBytes("mnop", 1));
  EXPECT_EQ(bytes.substr(8), level2);
  EXPECT_TRUE(MatchesPassword(numbers, AccessLevel::Level1, "mnop"));
  EXPECT_TRUE(MatchesPassword(numbers, AccessLevel::Level2, "wxyz"));

  // In a file of Level 1 alone, Level 1 is rewritten without adding Level 2.
  WriteBytes(jec(), StoredBytes("abcd", 1));
  numbers = ReadPasswordFile(session);
  ASSERT_TRUE(WritePassword(session, AccessLevel::Level1, "efgh", numbers));
  // The file stays eight bytes long.
  EXPECT_EQ(ReadBytes(jec()), StoredBytes("efgh", 1));
}

TEST_F(PasswordFileTest, WaitsForAnotherWorkstationsLock) {
  WriteBytes(jec(), std::string(8, '\0') + StoredBytes("wxyz", 5));
  // Another process holds a lock on the file. The read must show the sharing box and retry after
  // Ok, by which time the box's callback has released the lock.
  test::LockHolder other(jec());
  ASSERT_TRUE(other.locked());
  dialogs.expect("Pavolistra Network File Sharing Message", Answer::Ok, [&] { other.release(); });
  const PasswordNumbers numbers = ReadPasswordFile(session);
  EXPECT_TRUE(MatchesPassword(numbers, AccessLevel::Level2, "wxyz"));
}

TEST_F(PasswordFileTest, AFileThatCannotBeWrittenKeepsThePasswords) {
  // The program folder now names a folder that does not exist, so the write fails. WritePassword
  // returns false and leaves `numbers` all zero.
  session.settings.programFolder = (folder / "missing").string();
  PasswordNumbers numbers{};
  EXPECT_FALSE(WritePassword(session, AccessLevel::Level2, "wxyz", numbers));
  EXPECT_EQ(numbers, PasswordNumbers{});
}

}  // namespace
}  // namespace pv
