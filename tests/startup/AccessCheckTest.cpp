/*
 * Tests of AccessCheck against a password file written into the fixture's program folder. Each
 * test scripts the dialog answers in `dialogs`, then checks the returned CheckResult, the
 * session's access mode, the beep count, the attempt count and the bytes of JEC.DAT. Check()
 * builds a fresh AccessCheck from the file as it stands, so a check made after a password is
 * written sees the new passwords. TearDown requires every scripted dialog to have been used.
 */
#include "startup/AccessCheck.h"

#include <gtest/gtest.h>

#include "ProgramFolderTest.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/Session.h"

namespace pv {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Body of the "PassWord - Second Attempt" box shown after the first failure; the empty string is a
// blank line between the two parts.
const std::vector<std::string> kSecondAttemptLines{"You pressed an incorrect PassWord key,",
                                                   "or the PassWord you entered was not correct.", "",
                                                   "Please, try again."};

struct AccessCheckTest : test::ProgramFolderTest {
  // Fails the test if a scripted box or input was never shown, so every expect() must be matched
  // by the code under test.
  void TearDown() override { EXPECT_TRUE(dialogs.done()); }
  std::filesystem::path jec() const { return folder / "JEC.DAT"; }

  // Level 1 "abcd", Level 2 "wxyz".
  std::string SchoolPasswords() {
    std::string bytes = PasswordBytes(AccessLevel::Level1, "abcd") + PasswordBytes(AccessLevel::Level2, "wxyz");
    WriteBytes(jec(), bytes);
    return bytes;
  }
  // Rereads JEC.DAT on every call, so each AccessCheck starts with an attempt count of 0 and the
  // passwords now on disk.
  AccessCheck Check() { return AccessCheck(session, ReadPasswordFile(session)); }
};

TEST_F(AccessCheckTest, APasswordGivesItsLevel) {
  SchoolPasswords();
  struct Case {
    const char* entry;
    CheckResult result;
    AccessMode mode;
  };
  // Characters typed after a correct four-letter password are still accepted ("abcdz", "wxyz@");
  // Level 1 gives read-only access and Level 2 gives read-write access.
  for (const Case& c : {Case{"abcd", CheckResult::Level1, AccessMode::ReadOnly},
                        Case{"abcdz", CheckResult::Level1, AccessMode::ReadOnly},
                        Case{"wxyz", CheckResult::Level2, AccessMode::ReadWrite},
                        Case{"wxyza", CheckResult::Level2, AccessMode::ReadWrite},
                        Case{"wxyz@", CheckResult::Level2, AccessMode::ReadWrite}}) {
    session.accessMode = c.mode == AccessMode::ReadOnly ? AccessMode::ReadWrite : AccessMode::ReadOnly;
    // A correct entry gives exactly one beep, so the count is reset for each case.
    dialogs.beeps = 0;
    AccessCheck check = Check();
    EXPECT_EQ(check.checkEntry(c.entry), c.result) << c.entry;
    EXPECT_EQ(session.accessMode, c.mode) << c.entry;
    EXPECT_EQ(dialogs.beeps, 1) << c.entry;
    EXPECT_EQ(check.attemptCount(), 0);
  }
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(LevelLabelText(AccessLevel::Level1), "You have LEVEL 1 Access only.");
  EXPECT_EQ(LevelLabelText(AccessLevel::Level2), "You have LEVEL 2 Access.");
}

TEST_F(AccessCheckTest, AWrongKeyThenAWrongPasswordEndsTheProgram) {
  SchoolPasswords();
  AccessCheck check = Check();
  // The wrong key is the first failure, so it shows the second-attempt box without beeping.
  dialogs.expect("PassWord - Second Attempt");
  EXPECT_EQ(check.wrongKey(), CheckResult::TryAgain);
  EXPECT_EQ(check.attemptCount(), 1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].lines, kSecondAttemptLines);
  EXPECT_EQ(dialogs.beeps, 0);

  dialogs.expect("Data Entry Problem");
  // "abce" differs from "abcd" in the last letter; a second failure ends the program with the
  // "Data Entry Problem" box.
  EXPECT_EQ(check.checkEntry("abce"), CheckResult::ProgramEnds);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].lines[5], "Second PassWord attempt failed!");
  // 4 = one beep before the box, one after it, and the two the box gives itself.
  EXPECT_EQ(dialogs.beeps, 4) << "a beep either side of the box, which beeps either side itself";
}

TEST_F(AccessCheckTest, WrongEntries) {
  const std::string bytes = SchoolPasswords();
  // Entries that are too short, wrong in one letter, wrong in case, or that start with '@' or '!'
  // followed by a malformed password are all refused.
  for (const char* entry : {"abc", "a", "abce", "ABCD", "ab d", "@abc", "!abc", "@", "!@abc", "@!wxy"}) {
    // A new check for each entry, so each refusal is a first attempt and gives an attempt count of
    // 1.
    AccessCheck check = Check();
    dialogs.expect("PassWord - Second Attempt");
    EXPECT_EQ(check.checkEntry(entry), CheckResult::TryAgain) << entry;
    EXPECT_EQ(check.attemptCount(), 1) << entry;
  }
  EXPECT_TRUE(dialogs.inputsShown.empty()) << "a malformed entry asks nothing";
  // A refused entry never touches the password file.
  EXPECT_EQ(ReadBytes(jec()), bytes);
  EXPECT_EQ(dialogs.beeps, 0);
}

// No JEC.DAT is written here, so no password is stored and "@abcd" sets Level 2 with no input box.
TEST_F(AccessCheckTest, ANewInstallationSetsItsPasswordsWithoutBeingAsked) {
  AccessCheck check = Check();
  session.accessMode = AccessMode::ReadOnly;
  EXPECT_EQ(check.checkEntry("@abcd"), CheckResult::Level2);
  EXPECT_EQ(session.accessMode, AccessMode::ReadWrite);
  // The unset Level 1 slot is stored as 8 zero bytes in front of the Level 2 record.
  EXPECT_EQ(ReadBytes(jec()), std::string(8, '\0') + PasswordBytes(AccessLevel::Level2, "abcd"));
  EXPECT_TRUE(dialogs.inputsShown.empty());
  EXPECT_EQ(dialogs.beeps, 1);

  // Next start: Level 2 is stored, so Level 1 is set with it.
  AccessCheck next = Check();
  EXPECT_TRUE(MatchesPassword(next.numbers(), AccessLevel::Level2, "abcd"));
  // Now that a Level 2 password is stored, a '!' entry first asks for it.
  dialogs.expectInput("abcd");
  EXPECT_EQ(next.checkEntry("!mnop"), CheckResult::Level1);
  EXPECT_EQ(ReadBytes(jec()), PasswordBytes(AccessLevel::Level1, "mnop") + PasswordBytes(AccessLevel::Level2, "abcd"));
}

TEST_F(AccessCheckTest, SettingAPasswordAsksForTheCurrentLevel2Password) {
  const std::string bytes = SchoolPasswords();
  AccessCheck check = Check();
  // "wxyzq" is accepted as the current Level 2 password, because trailing characters count as a
  // match.
  dialogs.expectInput("wxyzq");
  EXPECT_EQ(check.checkEntry("!mnop"), CheckResult::Level1);
  ASSERT_EQ(dialogs.inputsShown.size(), 1u);
  const InputBox& box = dialogs.inputsShown[0];
  EXPECT_EQ(box.title, "Pavolistra PassWord");
  EXPECT_EQ(box.prompt, "Enter the current Level 2 PassWord to change a PassWord.");
  EXPECT_TRUE(box.masked);
  // Only the first 8 bytes (Level 1) change; the Level 2 record is kept byte for byte.
  EXPECT_EQ(ReadBytes(jec()), PasswordBytes(AccessLevel::Level1, "mnop") + bytes.substr(8)) << "records 5 to 8 unchanged";
  // Setting the Level 1 password gives a Level 1 result, and so read-only access.
  EXPECT_EQ(session.accessMode, AccessMode::ReadOnly);

  AccessCheck again = Check();
  dialogs.expectInput("wxyz");
  EXPECT_EQ(again.checkEntry("@qrst"), CheckResult::Level2);
  EXPECT_EQ(ReadBytes(jec()), PasswordBytes(AccessLevel::Level1, "mnop") + PasswordBytes(AccessLevel::Level2, "qrst"));
}

TEST_F(AccessCheckTest, AWrongOrCancelledLevel2PasswordChangesNothing) {
  const std::string bytes = SchoolPasswords();
  for (const char* entry : {"!mnop", "@mnop"}) {
    AccessCheck check = Check();
    session.accessMode = AccessMode::ReadOnly;
    // First pass: the Level 1 password in the input box counts as a failed attempt.
    dialogs.expectInput("abcd");  // the Level 1 password is not enough
    dialogs.expect("PassWord - Second Attempt");
    EXPECT_EQ(check.checkEntry(entry), CheckResult::TryAgain) << entry;
    EXPECT_EQ(ReadBytes(jec()), bytes) << entry;

    // Second pass: Cancel (nullopt) on the input box is the second failure and ends the program.
    dialogs.expectInput(std::nullopt);
    dialogs.expect("Data Entry Problem");
    EXPECT_EQ(check.checkEntry(entry), CheckResult::ProgramEnds) << entry;
    EXPECT_EQ(ReadBytes(jec()), bytes) << entry;
    EXPECT_EQ(session.accessMode, AccessMode::ReadOnly) << "no level given";
  }
}

}  // namespace
}  // namespace pv
