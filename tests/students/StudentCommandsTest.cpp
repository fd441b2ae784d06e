// The name change, the registration date and the small information boxes of
// the Student Record Display.
#include <gtest/gtest.h>

#include "ProgramFolderTest.h"
#include "RecordingHelp.h"
#include "records/FileNames.h"
#include "records/EmailRecord.h"
#include "records/RegistrationRecord.h"
#include "startup/SettingsFile.h"
#include "students/ClassListOrder.h"
#include "students/RegistrationDate.h"
#include "students/StudentEmail.h"
#include "students/StudentInfoBoxes.h"
#include "students/StudentName.h"
#include "students/StudentPicture.h"

namespace pv::test {
namespace {

// Title shared by the data entry boxes; the caller's own sentence sits at line index 5 of such a
// box.
constexpr const char* kProblem = "Data Entry Problem";

using StudentNameTest = ProgramFolderTest;

TEST_F(StudentNameTest, TheTypedNameIsCheckedBeforeItIsAccepted) {
  struct Case {
    std::optional<std::string> typed;
    std::optional<std::string> accepted;
    std::string problem;  // the caller's sentence in the box, if any
  };
  // A good name comes back unchanged. A cancel or an empty answer returns nothing without a box. A
  // missing space after the comma or a leading space returns nothing and explains why.
  const std::vector<Case> cases = {
      {"Okafor, Daniel", "Okafor, Daniel", ""},
      {std::nullopt, std::nullopt, ""},
      {"", std::nullopt, ""},
      {"Okafor,Daniel", std::nullopt, "You must have a comma and space\r\nafter the last name."},
      {" Okafor, Daniel", std::nullopt, "You can't have a space before the last name.\r\nSee the examples in the Input Box."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.value_or("(cancel)"));
    dialogs.shown.clear();
    dialogs.expectInput(c.typed);
    if (!c.problem.empty()) dialogs.expect(kProblem);
    EXPECT_EQ(AskNewStudentName(session), c.accepted);
    EXPECT_TRUE(dialogs.done());
    if (!c.problem.empty()) {
      EXPECT_EQ(dialogs.shown.at(0).lines.at(5), c.problem);
    }
  }
  const InputBox& box = dialogs.inputsShown.at(0);
  EXPECT_EQ(box.title, "Change A Student Name");
  std::vector<std::string> lines;
  // Splits the prompt on CRLF; on the last piece find returns npos, and substr with that length
  // takes the rest of the text.
  for (std::size_t start = 0;;) {
    const std::size_t end = box.prompt.find("\r\n", start);
    lines.push_back(box.prompt.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  // The prompt has five fixed lines and then three examples. Each example is indented exactly four
  // spaces and is written as last name, comma and space, then first name.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
            (std::vector<std::string>{"Enter the NEW name for this student:", "",
                                      "LAST NAME - COMMA - FIRST NAME (MIDDLE NAME)", "", "EXAMPLES:"}));
  for (std::size_t i = 5; i < 8; ++i) {
    EXPECT_EQ(lines[i].substr(0, 4), "    ");
    EXPECT_NE(lines[i][4], ' ');
    EXPECT_NE(lines[i].find(", "), std::string::npos) << "an example in the asked form";
  }
}

TEST_F(StudentNameTest, ReadOnlyAccessOrNoStudentsRefuseTheChange) {
  // Read-only access refuses with an Access Problem box.
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  EXPECT_TRUE(RefuseNameChange(session));
  session.accessMode = AccessMode::ReadWrite;
  // Read-write access with no students also refuses, but with a single beep instead of a box.
  EXPECT_TRUE(RefuseNameChange(session));
  EXPECT_EQ(dialogs.beeps, 1);
  session.studentCount = 1;
  session.studentTables.nameList = {{"Adams, Ann", 1}};
  // With one student and a name in the list, the change may go ahead.
  EXPECT_FALSE(RefuseNameChange(session));
  EXPECT_TRUE(dialogs.done());
}

struct RegistrationDateTest : ProgramFolderTest {
  // Records help requests, so the "help" answer below can be checked.
  RecordingHelp help;
  StudentRecord student = NewStudentRecord("Okafor, Daniel James", Settings{}, 0);
  std::filesystem::path path() const { return folder / kStudentRegistrationFile.name; }

  RegistrationDateTest() {
    session.help = &help;
    // The registration file is searched for this number.
    student.StudentNumber = 42;
  }
  // Encodes one registration record with its student number, date and old e-mail field.
  static std::string Record(std::int16_t number, DayNumber date, const std::string& email = "") {
    RegistrationRecord record;
    record.number = number;
    record.registrationDate = date;
    record.oldEmail = email;
    return EncodeRegistrationRecord(record);
  }
  // Not on file; Yes to the offer and `typed` into the input box.
  void Enter(std::optional<std::string> typed) {
    // The offer box comes first and the date input after it, so they are queued in that order.
    dialogs.expect("Student Registration Date", Answer::Yes);
    dialogs.expectInput(std::move(typed));
  }
};

TEST_F(RegistrationDateTest, ADateOnFileIsShown) {
  const DayNumber june15 = DayFromCivil({2009, 6, 15});
  // The other record's different date is ignored. The stored "Last, First Middle" name is shown as
  // the first and middle names followed by the last name.
  WriteBytes(path(), Record(7, june15 - 3) + Record(42, june15));
  dialogs.expect("Student Registration Date");
  ShowRegistrationDate(session, student);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown[0].text(),
            "When you register a student, Pavolistra automatically records the\r\nRegistration Date.\r\n\r\n"
            "The Registration Date for Daniel James Okafor is Jun 15 2009.");
  EXPECT_EQ(dialogs.beeps, 0);
}

// With no record on file, the display beeps once and offers a Yes/No box. A typed mm/dd/yyyy date
// becomes a new record after the existing ones.
TEST_F(RegistrationDateTest, ATypedDateIsAppendedAfterTheRecordsOnFile) {
  const std::string before = Record(7, 100);
  WriteBytes(path(), before);
  Enter("06/15/2009");
  ShowRegistrationDate(session, student);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown[0].text(),
            "When you register a student, Pavolistra\r\nautomatically records the Registration Date.\r\n\r\n"
            "Sorry, there is no Registration Date available\r\nfor Daniel James Okafor.\r\n\r\n"
            "Would you like to enter one?");
  EXPECT_EQ(dialogs.shown[0].buttons, Buttons::YesNo);
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(ReadBytes(path()), before + Record(42, DayFromCivil({2009, 6, 15})))
      << "a new record with an empty e-mail";
}

// A record already on file with date 0 gets the date in place, keeps its old e-mail and stays
// ahead of the other record. The year-first form with hyphens is accepted too.
TEST_F(RegistrationDateTest, AStudentRecordWithoutADateReceivesTheDate) {
  WriteBytes(path(), Record(42, 0, "old@example.org") + Record(7, 100));
  Enter("2009-06-15");
  ShowRegistrationDate(session, student);
  EXPECT_EQ(ReadBytes(path()), Record(42, DayFromCivil({2009, 6, 15}), "old@example.org") + Record(7, 100));
}

TEST_F(RegistrationDateTest, WrongAnswersChangeNothing) {
  struct Case {
    std::optional<std::string> typed;
    std::string problem;  // empty: no box
  };
  // Short fields and empty text give one sentence and impossible month or day values give another.
  // A cancel shows no box, and "help" opens help instead of a box.
  const std::vector<Case> cases = {
      {"6/15/2009", "You entered an incorrect date."},
      {"", "You entered an incorrect date."},
      {"13/45/2009", "You entered an incorrect date format."},
      {std::nullopt, ""},
      {"help", ""},
  };
  WriteBytes(path(), Record(7, 100));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.value_or("(cancel)"));
    dialogs.shown.clear();
    Enter(c.typed);
    if (!c.problem.empty()) dialogs.expect(kProblem);
    ShowRegistrationDate(session, student);
    EXPECT_TRUE(dialogs.done());
    if (!c.problem.empty()) {
      // shown[0] is the offer box, so the problem box is at index 1.
      EXPECT_EQ(dialogs.shown.at(1).lines.at(5), c.problem);
    }
    EXPECT_EQ(ReadBytes(path()), Record(7, 100));
  }
  // Only the "help" answer opened help, and it shows the posting date topic.
  ASSERT_EQ(help.shown.size(), 1u);
  EXPECT_EQ(help.shown[0].first, 1013);
  EXPECT_EQ(help.shown[0].last, 1040);
  EXPECT_EQ(help.shown[0].title, "Income Posting Date");
  EXPECT_EQ(dialogs.inputsShown.at(0).title, "Enter Registration Date");
}

TEST_F(RegistrationDateTest, NoAndReadOnlyAccessAskForNothing) {
  // With No, nothing is asked and nothing is written.
  dialogs.expect("Student Registration Date", Answer::No);
  ShowRegistrationDate(session, student);
  session.accessMode = AccessMode::ReadOnly;
  // In read-only access, Yes leads to an Access Problem box instead of the input box.
  dialogs.expect("Student Registration Date", Answer::Yes);
  dialogs.expect("Access Problem");
  ShowRegistrationDate(session, student);
  EXPECT_TRUE(dialogs.done());
  EXPECT_TRUE(dialogs.inputsShown.empty());
  EXPECT_EQ(ReadBytes(path()), "");
}

using StudentEmailTest = ProgramFolderTest;

TEST_F(StudentEmailTest, OnlyAnAddressWithAnAtCounts) {
  auto record = [](std::int16_t number, const char* first) { return EncodeEmailRecord({number, first, ""}); };
  // Number 5 has two records, neither holding an at sign, and number 8 has none.
  WriteBytes(folder / kStudentEmailFile.name,
             record(5, "no address here") + record(6, "ann@example.org") + record(5, "") + record(7, "x"));
  EXPECT_TRUE(StudentHasEmail(session, 6));
  EXPECT_FALSE(StudentHasEmail(session, 5));
  EXPECT_FALSE(StudentHasEmail(session, 8));
}

struct InfoBoxTest : ProgramFolderTest {
  // The first box shown, for tests that show one box.
  const MessageBox& Shown() const { return dialogs.shown.at(0); }
};

TEST_F(InfoBoxTest, PreviousStatement) {
  StudentRecord student;
  dialogs.expect("Previous Statement");
  ShowPreviousStatement(session, student);
  // A default record has no statement date, so the box says there is none.
  EXPECT_EQ(Shown().text(), "There is no available record of a previous statement.");
  student.PrevStatementDate = DayFromCivil({2009, 6, 15});
  // A negative balance is shown in parentheses.
  student.PrevStatementBalance = Money::FromCents(-1200);
  dialogs.expect("Previous Statement");
  ShowPreviousStatement(session, student);
  EXPECT_EQ(dialogs.shown.at(1).text(),
            "The last time a statement was sent to this student was Jun 15 2009.\r\nThe amount was ($12.00).");
}

TEST_F(InfoBoxTest, TotalPrice) {
  dialogs.expect("Total Price of Classes");
  // Cents are shown as dollars with a thousands separator.
  ShowTotalPrice(session, Money::FromCents(123450));
  EXPECT_EQ(Shown().text(),
            "The total price of this student's classes is $1,234.50.\r\n\r\n"
            "This is a total of the prices for all of the classes the student is taking,\r\n"
            "provided that you entered Class Prices when creating classes.");
}

TEST_F(InfoBoxTest, CodeDefinitionsOfTheStudent) {
  CodeTable codes = DefaultCodeTable();
  // Each code's entry goes in the slot given by its character minus 37, the index CodeEntry is
  // built with.
  codes['A' - 37] = CodeEntry('A' - 37, "Adult class");
  codes['B' - 37] = CodeEntry('B' - 37, "Boys' class");
  codes['Z' - 37] = CodeEntry('Z' - 37, "Exempt");
  struct Case {
    const char* codes;
    std::vector<std::string> lines;
    int beeps;
  };
  // Definitions are listed in code list order, not typed order. A lone percent sign or empty text
  // means no codes and beeps. A lower-case t gives the deleted message in place of the A
  // definition.
  const std::vector<Case> cases = {
      {"ZA", {"Adult class", "Exempt"}, 0},  // in code list order
      {"%", {"Student has no defined code(s)."}, 1},
      {"", {"Student has no defined code(s)."}, 1},
      {"tA", {"Student is Temporarily Deleted."}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    dialogs.shown.clear();
    dialogs.beeps = 0;
    dialogs.expect("Student's Code Definitions");
    ShowStudentCodeDefinitions(session, codes, c.codes);
    EXPECT_EQ(Shown().lines, c.lines);
    EXPECT_EQ(dialogs.beeps, c.beeps);
  }
  // The list holds slot 0 followed by the three entries set here, in slot order.
  EXPECT_EQ(CodeDefinitionListLines(codes),
            (std::vector<std::string>{codes[0], codes['A' - 37], codes['B' - 37], codes['Z' - 37]}));
}

TEST_F(InfoBoxTest, ClassListOrderSwitchesAndIsWrittenToTheSettingsFile) {
  session.settingsPath = folder / kSettingsFile.name;
  session.settings = NewInstallationSettings(folder.path().string());
  dialogs.expect("Class List Configuration", Answer::No);
  // No keeps the order and writes no settings file.
  EXPECT_FALSE(AskClassListOrderChange(session));
  EXPECT_EQ(Shown().text(), "The list is now in Numerical Order.\r\n\r\nDo you want to change it to Chronological Order?");
  EXPECT_FALSE(std::filesystem::exists(session.settingsPath));

  dialogs.expect("Class List Configuration", Answer::Yes);
  // Yes switches to order 1 and saves it.
  EXPECT_TRUE(AskClassListOrderChange(session));
  EXPECT_EQ(session.settings.classListOrder, 1);
  session.settings.classListOrder = 0;
  // Resetting in memory and reading the settings file back proves the switch was written.
  GetIni(session);
  EXPECT_EQ(session.settings.classListOrder, 1) << "read back from the file";
  dialogs.expect("Class List Configuration", Answer::No);
  AskClassListOrderChange(session);
  // The next question names the new order.
  EXPECT_EQ(dialogs.shown.back().lines.at(0), "The list is now in Chronological Order.");
}

TEST_F(InfoBoxTest, UnsupportedCommands) {
  EXPECT_EQ(GradeAdjustmentUnsupportedBox().title, "Network Version Unsupported Operation");
  EXPECT_EQ(CreditCardUnsupportedBox().lines.at(0),
            "The Network version of Pavolistra does not support Credit Card file sharing functions.");
  // The title is pinned as a single double-quote character.
  EXPECT_EQ(AddClassMethodUnsupportedBox().title, "\"");
}

TEST_F(InfoBoxTest, PicturesAreFoundInThePictureFolder) {
  session.settings.picturePath = (folder / "Pictures").string();
  // Pictures are named Pic plus the student number in the picture folder.
  EXPECT_EQ(StudentPicturePath(session, 42), folder / "Pictures" / "Pic42.bmp");
  dialogs.expect(kProblem);
  // A missing picture folder gives one sentence; once the folder exists, a missing file gives
  // another.
  MsgPictureProblem(session, StudentPicturePath(session, 42));
  EXPECT_EQ(Shown().lines.at(5), "Pavolistra can't access your pictures.\r\nCheck the picture drive and the path.")
      << "the folder itself is missing";
  std::filesystem::create_directories(folder / "Pictures");
  dialogs.expect(kProblem);
  MsgPictureProblem(session, StudentPicturePath(session, 42));
  EXPECT_EQ(dialogs.shown.at(1).lines.at(5), "Pavolistra can not find a picture for this student.");
}

}  // namespace
}  // namespace pv::test
