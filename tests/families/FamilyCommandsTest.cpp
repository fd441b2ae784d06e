/*
 * Tests the family commands against scripted dialogs. Each test queues the titles it expects along
 * with the button answers and typed inputs, calls a command, and then checks the boxes shown, the
 * beeps, the returned value and the bytes of the family registration file. The fixture's family is
 * number 42, "Vasquez-Tran, Lydia". The registration and e-mail fixtures build on it, adding
 * recorded help and a year that is not the practice year.
 */
#include <gtest/gtest.h>

#include "ProgramFolderTest.h"
#include "RecordingHelp.h"
#include "families/FamilyFlags.h"
#include "families/FamilyInfoBoxes.h"
#include "families/FamilyName.h"
#include "families/FamilyRepair.h"
#include "records/FileNames.h"
#include "records/RegistrationRecord.h"

namespace pv::test {
namespace {

constexpr const char* kProblem = "Data Entry Problem";

// The session's name list is given the fixture family's name.
struct FamilyCommandsTest : ProgramFolderTest {
  FamilyRecord family = NewFamilyRecord("Vasquez-Tran, Lydia", 42, Settings{});

  FamilyCommandsTest() { session.familyTables.nameList = {{"Vasquez-Tran, Lydia", 1}}; }
};

TEST_F(FamilyCommandsTest, TheNewNameIsCheckedBeforeItIsAccepted) {
  struct Case {
    std::optional<std::string> typed;
    std::optional<std::string> accepted;
    std::string problem;  // the caller's sentence in the box, if any
  };
  // A valid name comes back as typed. Cancel and an empty answer both give nullopt with no box.
  // Bad forms show the problem box with the caller's sentence at lines[5], and still give nullopt.
  const std::vector<Case> cases = {
      {"Oyelaran, Tunde", "Oyelaran, Tunde", ""},
      {std::nullopt, std::nullopt, ""},
      {"", std::nullopt, ""},
      {"Oyelaran,Tunde", std::nullopt, "You must have a comma and space\r\nafter the last name."},
      {" Oyelaran, Tunde", std::nullopt,
       "You can't have a space before the last name.\r\nSee the examples in the Input Box."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.value_or("(cancel)"));
    dialogs.shown.clear();
    dialogs.expectInput(c.typed);
    if (!c.problem.empty()) dialogs.expect(kProblem);
    EXPECT_EQ(AskNewFamilyName(session), c.accepted);
    EXPECT_TRUE(dialogs.done());
    if (!c.problem.empty()) EXPECT_EQ(dialogs.shown.at(0).lines.at(5), c.problem);
  }
  // The title and prompt are checked on the first input box only.
  const InputBox& box = dialogs.inputsShown.at(0);
  EXPECT_EQ(box.title, "Change A Family Name");
  EXPECT_TRUE(box.prompt.starts_with("Enter the NEW name of this family:\r\n\r\n"
                                     "LAST NAME - COMMA - FIRST NAME (MIDDLE NAME)\r\n\r\nEXAMPLES:\r\n    "))
      << box.prompt;
}

// A normal family is not refused. With flag 2 set to '1' the refusal is a single beep and no box,
// and read-only mode refuses with an Access Problem box.
TEST_F(FamilyCommandsTest, RenameIsRefusedInReadOnlyAndForASetAsideFamily) {
  EXPECT_FALSE(RefuseFamilyNameChange(session, family));
  SetFamilyFlag(family, 2, '1');
  EXPECT_TRUE(RefuseFamilyNameChange(session, family));
  EXPECT_EQ(dialogs.beeps, 1);
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  EXPECT_TRUE(RefuseFamilyNameChange(session, family));
  EXPECT_TRUE(dialogs.done());
}

// An empty family gets an OK/Cancel warning, and the answer decides the result. A member in slot 3
// blocks the delete with the problem box, and read-only mode is refused as well.
TEST_F(FamilyCommandsTest, TemporaryDeleteAsksOnlyForAnEmptyFamily) {
  dialogs.expect("Temporarily Delete", Answer::Ok);
  EXPECT_TRUE(AskTemporaryDelete(session, family));
  const MessageBox& box = dialogs.shown.at(0);
  EXPECT_EQ(box.lines.at(0), "About to temporarily delete Vasquez-Tran, Lydia.");
  EXPECT_EQ(box.buttons, Buttons::OkCancel);
  EXPECT_EQ(box.icon, Icon::Warning);
  dialogs.expect("Temporarily Delete", Answer::Cancel);
  EXPECT_FALSE(AskTemporaryDelete(session, family));

  family.Members[3] = 17;
  dialogs.expect(kProblem);
  EXPECT_FALSE(AskTemporaryDelete(session, family));
  EXPECT_EQ(dialogs.shown.back().lines.at(5), "You can't delete a family which has\r\nfamily members.");

  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  EXPECT_FALSE(AskTemporaryDelete(session, family));
  EXPECT_TRUE(dialogs.done());
}

// Yes and No decide the result. Read-only mode refuses with an Access Problem box before any
// question.
TEST_F(FamilyCommandsTest, ReinstateIsRefusedInReadOnly) {
  SetFamilyFlag(family, 2, '1');
  dialogs.expect("Re-instate?", Answer::Yes);
  EXPECT_TRUE(AskReinstate(session, family));
  EXPECT_EQ(dialogs.shown.at(0).text(), "Re-instate Vasquez-Tran, Lydia?");
  dialogs.expect("Re-instate?", Answer::No);
  EXPECT_FALSE(AskReinstate(session, family));
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  EXPECT_FALSE(AskReinstate(session, family));
  EXPECT_TRUE(dialogs.done());
}

TEST_F(FamilyCommandsTest, TheHiddenDeleteTakesTheCodeAndOnlyAnEmptyActiveFamily) {
  // The code is the family number plus kHiddenDeleteOffset. Surrounding blanks are accepted, but a
  // bare family number, another family's code, trailing text, an empty answer or a sign is not.
  const std::string code = std::to_string(42 + kHiddenDeleteOffset);
  EXPECT_TRUE(HiddenDeleteCodeMatches(code, 42));
  EXPECT_TRUE(HiddenDeleteCodeMatches(" " + code + " ", 42));
  for (const std::string& typed : {std::string("42"), std::to_string(43 + kHiddenDeleteOffset), code + "x",
                                    std::string(""), "-" + code})
    EXPECT_FALSE(HiddenDeleteCodeMatches(typed, 42)) << typed;

  // Allowed only for a family with no members and flag 2 unset. Each refusal beeps once and shows
  // no box, which is why beeps reaches 2.
  EXPECT_TRUE(HiddenDeleteAllowed(session, family));
  EXPECT_EQ(dialogs.beeps, 0);
  FamilyRecord withMember = family;
  withMember.Members[1] = 5;
  FamilyRecord setAside = family;
  SetFamilyFlag(setAside, 2, '1');
  EXPECT_FALSE(HiddenDeleteAllowed(session, withMember));
  EXPECT_FALSE(HiddenDeleteAllowed(session, setAside));
  EXPECT_EQ(dialogs.beeps, 2);
  EXPECT_TRUE(dialogs.shown.empty());
}

// The problem box names the missing student 123, and then a Yes/No question decides the result.
// ReportFamilyFixed shows one warning box.
TEST_F(FamilyCommandsTest, ADamagedFamilyIsFixedOnlyWhenTheUserSaysYes) {
  dialogs.expect(kProblem);
  dialogs.expect("Serious Family Problem", Answer::Yes);
  EXPECT_TRUE(AskToFixFamily(session, 123));
  EXPECT_EQ(dialogs.shown.at(0).lines.at(5),
            "There is a serious problem finding a non-existing\r\nstudent record for this family - Student 123");
  EXPECT_EQ(dialogs.shown.at(1).buttons, Buttons::YesNo);
  dialogs.expect(kProblem);
  dialogs.expect("Serious Family Problem", Answer::No);
  EXPECT_FALSE(AskToFixFamily(session, 123));
  dialogs.expect("Serious Family Problem");
  ReportFamilyFixed(session);
  EXPECT_EQ(dialogs.shown.back().icon, Icon::Warning);
  EXPECT_TRUE(dialogs.done());
}

// Builds the encoded bytes of one registration entry. The tests compare whole file contents
// against these bytes.
std::string Entry(std::int16_t number, DayNumber date, const std::string& email = "") {
  RegistrationRecord record;
  record.number = number;
  record.registrationDate = date;
  record.oldEmail = email;
  return EncodeRegistrationRecord(record);
}

struct FamilyRegistrationDateTest : FamilyCommandsTest {
  RecordingHelp help;
  std::filesystem::path path() const { return folder / kFamilyRegistrationFile.name; }
  FamilyRegistrationDateTest() { session.help = &help; }
};

TEST_F(FamilyRegistrationDateTest, ADateOnFileIsShown) {
  const DayNumber june15 = DayFromCivil({2009, 6, 15});
  WriteBytes(path(), Entry(7, june15 - 3) + Entry(42, june15));
  dialogs.expect("Family Registration Date");
  ShowFamilyRegistrationDate(session, family);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown[0].text(),
            "When you register a family, Pavolistra records the Registration Date.\r\n\r\n"
            "The Registration Date for Lydia Vasquez-Tran is Jun 15 2009.");
  EXPECT_EQ(dialogs.beeps, 0);
}

// An entry whose date is below day ten counts as having no date. Answering Yes and typing a date
// rewrites that entry in place, keeping its e-mail and the order of the file.
TEST_F(FamilyRegistrationDateTest, AnEntryBeforeDayTenHasNoDateAndReceivesTheTypedOne) {
  WriteBytes(path(), Entry(42, 9, "fam@example.org") + Entry(7, 100));
  dialogs.expect("Family Registration Date", Answer::Yes);
  dialogs.expectInput("06/15/2009");
  ShowFamilyRegistrationDate(session, family);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown[0].lines.at(4), "for Lydia Vasquez-Tran.");
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(ReadBytes(path()), Entry(42, DayFromCivil({2009, 6, 15}), "fam@example.org") + Entry(7, 100));
}

// With no entry for family 42, the typed date goes into a new entry at the end of the file.
TEST_F(FamilyRegistrationDateTest, WithoutAnEntryTheTypedDateIsAppended) {
  WriteBytes(path(), Entry(7, 100));
  dialogs.expect("Family Registration Date", Answer::Yes);
  dialogs.expectInput("06/15/2009");
  ShowFamilyRegistrationDate(session, family);
  EXPECT_EQ(ReadBytes(path()), Entry(7, 100) + Entry(42, DayFromCivil({2009, 6, 15})));
}

TEST_F(FamilyRegistrationDateTest, WrongAnswersAndReadOnlyChangeNothing) {
  struct Case {
    std::optional<std::string> typed;
    std::string problem;  // empty: no box
  };
  // "6/15/2009" gets the "incorrect date" sentence, while empty and impossible dates get the
  // "format" one. Cancel shows nothing, and "Help" opens the "Income Posting Date" help once. The
  // problem box is shown[1] because the question comes first.
  const std::vector<Case> cases = {
      {"6/15/2009", "You entered an incorrect date."},
      {"", "You entered an incorrect date format."},
      {"13/45/2009", "You entered an incorrect date format."},
      {std::nullopt, ""},
      {"Help", ""},
  };
  WriteBytes(path(), Entry(7, 100));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.value_or("(cancel)"));
    dialogs.shown.clear();
    dialogs.expect("Family Registration Date", Answer::Yes);
    dialogs.expectInput(c.typed);
    if (!c.problem.empty()) dialogs.expect(kProblem);
    ShowFamilyRegistrationDate(session, family);
    EXPECT_TRUE(dialogs.done());
    if (!c.problem.empty()) EXPECT_EQ(dialogs.shown.at(1).lines.at(5), c.problem);
  }
  ASSERT_EQ(help.shown.size(), 1u);
  EXPECT_EQ(help.shown[0].title, "Income Posting Date");

  // In read-only mode the refusal follows the Yes, so no input box opens. That is why inputsShown
  // still equals the number of cases.
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Family Registration Date", Answer::Yes);
  dialogs.expect("Access Problem");
  ShowFamilyRegistrationDate(session, family);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.inputsShown.size(), cases.size());
  EXPECT_EQ(ReadBytes(path()), Entry(7, 100));
}

struct FamilyEmailTest : FamilyRegistrationDateTest {
  FamilyEmailTest() { session.settings.yearName = "2026-27"; }
};

// Of family 42's two entries, the one holding an address is both shown and rewritten, and the
// other entries keep their bytes. Cancel at the input box stores an empty address.
TEST_F(FamilyEmailTest, AnAddressOnFileCanBeChangedOrTakenAway) {
  const std::string other = Entry(7, 100, "seven@example.org");
  WriteBytes(path(), Entry(42, 200) + other + Entry(42, 0, "old@example.org"));
  dialogs.expect("Family E-Mail Address", Answer::Yes);
  dialogs.expectInput("new@example.org");
  ShowFamilyEmail(session, family);
  EXPECT_EQ(dialogs.shown.at(0).text(), "E-Mail Address is: old@example.org.\r\n\r\nDo you want to change it?");
  EXPECT_EQ(dialogs.inputsShown.at(0).defaultAnswer, "old@example.org");
  EXPECT_EQ(ReadBytes(path()), Entry(42, 200) + other + Entry(42, 0, "new@example.org"));

  dialogs.expect("Family E-Mail Address", Answer::Yes);
  dialogs.expectInput(std::nullopt);  // Cancel: no address
  ShowFamilyEmail(session, family);
  EXPECT_EQ(ReadBytes(path()), Entry(42, 200) + other + Entry(42, 0));
  EXPECT_TRUE(dialogs.done());
}

// The text "no address" counts as no address: one beep, and the typed address goes into a new
// entry with date 0 at the end.
TEST_F(FamilyEmailTest, WithoutAnAddressOneCanBeEnteredAsANewEntry) {
  WriteBytes(path(), Entry(42, 200, "no address"));
  dialogs.expect("Family E-Mail Address", Answer::Yes);
  dialogs.expectInput("fam@example.org");
  ShowFamilyEmail(session, family);
  EXPECT_EQ(dialogs.shown.at(0).text(),
            "Sorry, there is no E-Mail Address for this family.\r\n\r\nDo you want to enter one?");
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(ReadBytes(path()), Entry(42, 200, "no address") + Entry(42, 0, "fam@example.org"));

  dialogs.expect("Family E-Mail Address", Answer::Yes);
  dialogs.expectInput("");
  dialogs.expect("Family E-Mail Address", Answer::No);
  ShowFamilyEmail(session, family);  // the address on file now: No
  ShowFamilyEmail(session, family);
  EXPECT_TRUE(dialogs.done());

  // With no address on file, an empty answer is entered as it stands.
  WriteBytes(path(), "");
  // On an empty file, Cancel still appends an entry for 42 with date 0 and no address.
  dialogs.expect("Family E-Mail Address", Answer::Yes);
  dialogs.expectInput(std::nullopt);
  ShowFamilyEmail(session, family);
  EXPECT_EQ(ReadBytes(path()), Entry(42, 0));
  EXPECT_TRUE(dialogs.done());
}

// Read-only mode refuses after the Yes, whether or not the file exists, and opens no input box. In
// the practice year the e-mail box and the memo refusal show instead, and a normal year name turns
// the memo refusal off.
TEST_F(FamilyEmailTest, ReadOnlyAndThePracticeYearChangeNothing) {
  WriteBytes(path(), Entry(42, 200, "fam@example.org"));
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Family E-Mail Address", Answer::Yes);
  dialogs.expect("Access Problem");
  ShowFamilyEmail(session, family);
  std::filesystem::remove(path());
  dialogs.expect("Family E-Mail Address", Answer::Yes);
  dialogs.expect("Access Problem");
  ShowFamilyEmail(session, family);
  EXPECT_TRUE(dialogs.inputsShown.empty());
  EXPECT_EQ(ReadBytes(path()), "");

  session.settings.yearName = kPracticeYear;
  dialogs.expect("E-Mail Address");
  ShowFamilyEmail(session, family);
  EXPECT_EQ(dialogs.shown.back().text(), "Practice Year families have no e-mail adresses.");
  dialogs.expect("Memo Problem");
  EXPECT_TRUE(RefuseFamilyMemoInPracticeYear(session));
  EXPECT_TRUE(dialogs.done());
  session.settings.yearName = "2026-27";
  EXPECT_FALSE(RefuseFamilyMemoInPracticeYear(session));
}

}  // namespace
}  // namespace pv::test
