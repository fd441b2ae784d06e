// The Student Record Display driven through its controls, with a scripted person.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QPalette>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <set>

#include "StudentFileBytes.h"
#include "FindControl.h"
#include "Processes.h"
#include "RecordDisplayFixture.h"
#include "RecordingClipboard.h"
#include "RecordingHelp.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "TypeAndLeave.h"
#include "records/FileNames.h"
#include "students/frmSRD.h"

// Failures show the texts themselves.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace pv::test {
namespace {

// The fixture writes a student file, opens the display as start-up and the Main Window do, and
// finds the display's controls by object name.
struct frmSRDTest : RecordDisplayFixture {
  std::unique_ptr<frmSRD> window;

  ~frmSRDTest() override { window.reset(); }

  std::filesystem::path File() const { return session.dataFolder / kStudentsFile.name; }
  StudentRecord Student(std::int16_t number, const std::string& name) {
    StudentRecord s = NewStudentRecord(name, session.settings, clock.today());
    s.StudentNumber = number;
    return s;
  }
  StudentRecord OnDisk(std::int64_t r) { return StudentOnDisk(File(), r); }
  // Start-up's load of the window, then the Main Window's GoTo.
  void Open(const std::vector<StudentRecord>& students) {
    WriteStudents(File(), students);
    window = std::make_unique<frmSRD>(session, [this] { ++backToMain; });
    window->load();
    // Setting the known count to the count loaded leaves nothing to announce when the window is
    // shown.
    session.knownStudentCount = session.studentCount;
    window->showFromMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QLineEdit* Box(int entry) { return FindControl<QLineEdit>(window.get(), ("txtSRD" + std::to_string(entry)).c_str()); }
  QString Name() { return FindControl<QComboBox>(window.get(), "cboName")->currentText(); }
  QAction* Command(const char* name) { return FindControl<QAction>(window.get(), name); }
  QString Label(const char* name) { return FindControl<QLabel>(window.get(), name)->text(); }
  // This wraps the shared helper, passing the name box together with the field's box.
  void TypeAndLeave(int entry, const QString& text) {
    test::TypeAndLeave(FindControl<QComboBox>(window.get(), "cboName"), Box(entry), text);
  }
};

// The first student in the list is shown on opening. The next one shows 451000 as "45.10", its
// birth date as month, day and year, its codes and age. Its '+' category status captions the "$"
// button, and its credit card status shows the credit card label. Loading also writes a codes file
// to the data folder.
TEST_F(frmSRDTest, LoadsAndShowsTheFirstStudentInItsFields) {
  StudentRecord ada = Student(42, "Lane, Ada");
  ada.StudentTuition = Money{451000};
  ada.BirthDate = DayFromCivil({2012, 6, 15});
  ada.Age = "14";
  ada.Codes = "AB";
  ada.CreditCardStatus = "1";
  ada.CategoryStatus[3] = '+';
  Open({Student(7, "Berg, Tom"), ada});
  EXPECT_EQ(window->windowTitle(), "SRD - Student Record Display");
  EXPECT_EQ(Name(), "Berg, Tom");
  Command("mnuNext")->trigger();
  EXPECT_EQ(Name(), "Lane, Ada");
  EXPECT_EQ(Label("lblStudentNumber"), " Student Number 00042");
  EXPECT_EQ(Label("lblRecord"), "Record 2/2");
  EXPECT_EQ(Box(8)->text(), "45.10");
  EXPECT_EQ(Box(10)->text(), "Jun 15 2012");
  EXPECT_EQ(Box(12)->text(), "AB");
  EXPECT_EQ(Box(0)->maxLength(), 30);
  EXPECT_EQ(Box(13)->maxLength(), 64);
  EXPECT_EQ(Label("lblAge"), "14");
  EXPECT_EQ(FindControl<QPushButton>(window.get(), "cmdDollar")->text(), "$");
  EXPECT_TRUE(FindControl<QLabel>(window.get(), "lblCreditCard")->isVisible());
  EXPECT_EQ(Label("lblSummary"), "Schedule: No Classes!");
  EXPECT_EQ(Label("lblSRD12"), "Code(s)");
  EXPECT_EQ(std::filesystem::file_size(session.dataFolder / kCodesFile.name) > 10, true);
  EXPECT_EQ(window->codeTable().size(), 55u);
}

TEST_F(frmSRDTest, TheFieldsKeepTheWindowsTypeThroughEditsAndFromStudentToStudent) {
  StudentRecord ada = Student(42, "Lane, Ada");
  ada.CategoryStatus[3] = '+';
  Open({Student(7, "Berg, Tom"), ada});
  const QFont type = FindControl<QLabel>(window.get(), "lblSRD0")->font();
  auto expectWindowType = [&](const char* when) {
    // Fields 0 to 22 must all match the label's font, in both its description and its resolved
    // point size.
    for (int n = 0; n < 23; ++n) {
      EXPECT_EQ(Box(n)->font(), type) << when << ", field " << n;
      EXPECT_EQ(Box(n)->fontInfo().pointSizeF(), QFontInfo(type).pointSizeF()) << when << ", field " << n;
    }
  };
  expectWindowType("as loaded");
  TypeAndLeave(0, "12 Elm Street");
  ASSERT_TRUE(Box(1)->hasFocus());
  expectWindowType("after an edit, the next field entered");
  // The field entered next has a red background, and the field just edited turns its text dark
  // green.
  EXPECT_EQ(Box(1)->palette().color(QPalette::Base), QColor(Qt::red));
  EXPECT_EQ(Box(0)->palette().color(QPalette::Text), QColor(Qt::darkGreen));
  // The "$" button stands in the row with or without its caption (it opens
  // the ledger, or beeps); the "E" button opens the e-mail window, and says
  // "E" when an address is on file.
  auto* dollar = FindControl<QPushButton>(window.get(), "cmdDollar");
  auto* email = FindControl<QPushButton>(window.get(), "cmdEmail");
  EXPECT_TRUE(dollar->isVisible());
  // The first student has no '+' category status, so its "$" button has no caption; the next
  // student's has one.
  EXPECT_EQ(dollar->text(), "");
  EXPECT_TRUE(email->isVisible());
  EXPECT_EQ(email->text(), "");
  Command("mnuNext")->trigger();
  expectWindowType("on the next student");
  EXPECT_TRUE(dollar->isVisible());
  EXPECT_EQ(dollar->text(), "$");
  EXPECT_EQ(email->text(), "");
}

// Each typed amount that is not an amount shows a data entry problem and beeps. The box then shows
// the stored tuition again and the file is unchanged. "45" is then stored as 450000 and shown as
// "45.00"; an empty box stores zero and shows "0.00".
TEST_F(frmSRDTest, ATuitionThatIsNoAmountIsRefusedAndTheStoredTuitionStays) {
  StudentRecord ada = Student(7, "Lane, Ada");
  ada.StudentTuition = Money{451000};
  Open({ada});
  const std::string before = ReadBytes(File());
  for (const char* typed : {"abc", "/", "45a", "4/5", "12,50", "-"}) {
    SCOPED_TRACE(typed);
    dialogs.expect("Data Entry Problem");
    const int beeps = dialogs.beeps;
    TypeAndLeave(8, QString::fromLatin1(typed));
    EXPECT_TRUE(dialogs.done());
    // The sixth line of the message names the fault.
    EXPECT_EQ(dialogs.shown.back().lines.at(5), "You entered an incorrect amount.");
    EXPECT_GT(dialogs.beeps, beeps);
    EXPECT_EQ(Box(8)->text(), "45.10");
    EXPECT_EQ(ReadBytes(File()), before) << "STUDENTS.DAT byte for byte as before";
  }
  // Moving on and back shows the stored tuition still.
  Command("mnuNext")->trigger();
  EXPECT_EQ(Box(8)->text(), "45.10");

  TypeAndLeave(8, "45");
  EXPECT_EQ(Box(8)->text(), "45.00");
  EXPECT_EQ(OnDisk(1).StudentTuition, Money{450000});
  TypeAndLeave(8, "");
  EXPECT_EQ(Box(8)->text(), "0.00");
  EXPECT_EQ(OnDisk(1).StudentTuition, Money{});
  EXPECT_TRUE(dialogs.done());
}

// When a command is taken while a typo is still in its field, the save before Next drops the typo.
// No message is shown, no byte changes, and coming back shows the stored values.
TEST_F(frmSRDTest, ACommandTakenWithATypoStillInItsFieldSavesNothingOfIt) {
  StudentRecord ada = Student(7, "Lane, Ada");
  ada.StudentTuition = Money{451000};
  ada.BirthDate = DayFromCivil({2010, 3, 1});
  Open({ada, Student(8, "Lane, Bo")});
  const std::string before = ReadBytes(File());
  // Typed, but the cursor never left the field: Next saves the student first.
  for (int entry : {8, 10}) {
    SCOPED_TRACE(entry);
    Box(entry)->setFocus(Qt::TabFocusReason);
    Box(entry)->selectAll();
    QTest::keyClicks(Box(entry), entry == 8 ? "abc" : "31/02/20x6");
    Command("mnuNext")->trigger();
    EXPECT_EQ(ReadBytes(File()), before) << "STUDENTS.DAT byte for byte as before";
    Command("mnuPrevious")->trigger();
    EXPECT_EQ(Box(8)->text(), "45.10");
    EXPECT_EQ(Box(10)->text(), "Mar 01 2010");
  }
  // The refused typos raised no dialog at all.
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(frmSRDTest, ABirthDateThatIsNoDateIsRefusedAndTheStoredDateAndAgeStay) {
  StudentRecord ada = Student(7, "Lane, Ada");
  ada.BirthDate = DayFromCivil({2010, 3, 1});
  ada.Age = "16";
  Open({ada});
  const std::string before = ReadBytes(File());
  // A date of another country's order, a typo in the year, a day February
  // lacks, a valid date without two-digit month and day, a date to come.
  for (const char* typed : {"31/02/2026", "31/02/20x6", "02/31/2026", "6/1/2009", "12/13/2026"}) {
    SCOPED_TRACE(typed);
    dialogs.expect("Entering A Birth Date");
    const int beeps = dialogs.beeps;
    TypeAndLeave(10, QString::fromLatin1(typed));
    EXPECT_TRUE(dialogs.done());
    EXPECT_GT(dialogs.beeps, beeps);
    EXPECT_EQ(Box(10)->text(), "Mar 01 2010");
    EXPECT_EQ(Label("lblAge"), "16");
    EXPECT_EQ(ReadBytes(File()), before) << "STUDENTS.DAT byte for byte as before";
  }

  // A two-digit month and day before the year is accepted. The age is worked out again from the
  // new date and stored with it.
  TypeAndLeave(10, "06/15/2009");
  EXPECT_EQ(Box(10)->text(), "Jun 15 2009");
  EXPECT_EQ(Label("lblAge"), "17");
  EXPECT_EQ(OnDisk(1).BirthDate, DayFromCivil({2009, 6, 15}));
  EXPECT_EQ(OnDisk(1).Age, "17");
  // An emptied birth date is today, as the box says.
  TypeAndLeave(10, "");
  // The box shows the clock's day, and the age computed from it is "0".
  EXPECT_EQ(Box(10)->text(), "Dec 12 2026");
  EXPECT_EQ(OnDisk(1).BirthDate, clock.today());
  EXPECT_EQ(OnDisk(1).Age, "0");
}

// Emptied codes are stored as "%". A lowercase code beeps and leaves the stored codes as they
// were. The name box beeps once for every key typed.
TEST_F(frmSRDTest, CodesEmptiedStoreTheCodeOfAllStudentsAndRefusedKeysBeep) {
  StudentRecord ada = Student(7, "Lane, Ada");
  ada.Codes = "AB";
  Open({ada});
  TypeAndLeave(12, "");
  EXPECT_EQ(Box(12)->text(), "%");
  EXPECT_EQ(OnDisk(1).Codes, "%");

  const int beeps = dialogs.beeps;
  TypeAndLeave(12, "Ab");
  EXPECT_GT(dialogs.beeps, beeps) << "a lowercase code is refused";
  EXPECT_EQ(OnDisk(1).Codes, "%");

  // The name box takes no typing either.
  auto* name = FindControl<QComboBox>(window.get(), "cboName");
  name->setFocus();
  const int before = dialogs.beeps;
  QTest::keyClicks(name, "xy");
  EXPECT_EQ(dialogs.beeps, before + 2);
  EXPECT_EQ(Name(), "Lane, Ada");
}

// The list is in name order, and the first name is shown on opening. Previous on the first wraps
// to the last, and Next on the last wraps to the first. The Previous button acts as the menu
// command does.
TEST_F(frmSRDTest, NextAndPreviousWrapAround) {
  Open({Student(1, "Cole, Max"), Student(2, "Berg, Tom"), Student(3, "Lane, Ada")});
  struct Step {
    const char* command;
    const char* shown;
  } steps[] = {
      {"mnuPrevious", "Lane, Ada"}, {"mnuNext", "Berg, Tom"}, {"mnuNext", "Cole, Max"},
      {"mnuNext", "Lane, Ada"},     {"mnuNext", "Berg, Tom"},
  };
  EXPECT_EQ(Name(), "Berg, Tom");
  for (const Step& step : steps) {
    Command(step.command)->trigger();
    EXPECT_EQ(Name(), step.shown) << step.command;
  }
  FindControl<QPushButton>(window.get(), "cmdPrevious")->click();
  EXPECT_EQ(Name(), "Lane, Ada");
}

// A student with a family number shows that number and the label pointing to the family display.
// The Finances menu, the credit card command and all four money buttons are disabled for it, but
// stay enabled for a student with none.
TEST_F(frmSRDTest, AFamilyMemberHasNoMoneyCommandsOfItsOwn) {
  StudentRecord member = Student(2, "Berg, Tom");
  member.FamilyNumber = 12;
  Open({Student(1, "Alder, Sue"), member});
  auto* finances = FindControl<QMenu>(window.get(), "mnuFinances");
  EXPECT_TRUE(finances->isEnabled());
  EXPECT_TRUE(Command("mnuCreditCard")->isEnabled());
  EXPECT_FALSE(FindControl<QLabel>(window.get(), "lblClickForFRD")->isVisible());
  Command("mnuNext")->trigger();
  EXPECT_EQ(Label("lblFamilyNumber"), "12");
  EXPECT_TRUE(FindControl<QLabel>(window.get(), "lblClickForFRD")->isVisible());
  EXPECT_FALSE(finances->isEnabled());
  EXPECT_FALSE(Command("mnuCreditCard")->isEnabled());
  for (const char* name : {"cmdCharge", "cmdPay", "cmdAdjust", "cmdLedger"})
    EXPECT_FALSE(FindControl<QPushButton>(window.get(), name)->isEnabled()) << name;
}

// In read-only access, edits to address, tuition and codes, and a step to the next student, leave
// every byte as it was.
TEST_F(frmSRDTest, ReadOnlyAccessWritesNothing) {
  session.accessMode = AccessMode::ReadOnly;
  Open({Student(1, "Lane, Ada")});
  const std::string before = ReadBytes(File());
  TypeAndLeave(0, "12 Elm Street");
  TypeAndLeave(8, "45");
  TypeAndLeave(12, "");
  Command("mnuNext")->trigger();
  EXPECT_EQ(ReadBytes(File()), before);
}

// The name list puts "Ang, Alan" first, but typing 5 finds the student by number.
TEST_F(frmSRDTest, FindByNumberLandsOnThatStudentAmongNamesAlike) {
  Open({Student(5, "Ng, Al"), Student(9, "Ang, Alan")});
  EXPECT_EQ(Name(), "Ang, Alan");
  dialogs.expectInput("5");
  FindControl<QPushButton>(window.get(), "cmdFind")->click();
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(Name(), "Ng, Al");
  EXPECT_EQ(window->currentStudentNumber(), 5);
}

// Two students of one name bring a warning on loading. Each list entry carries its own student, so
// choosing the two entries shows both numbers. A set is compared because the order of equal names
// is not fixed.
TEST_F(frmSRDTest, ChoosingANameShowsTheStudentItCarriesAmongNamesAlike) {
  dialogs.expect("WARNING!  -  WARNING!  -  WARNING!", Answer::Ok);  // two students of one name
  Open({Student(5, "Ng, Al"), Student(9, "Ng, Al"), Student(2, "Berg, Tom")});
  auto* name = FindControl<QComboBox>(window.get(), "cboName");
  ASSERT_EQ(name->itemText(1), "Ng, Al");
  ASSERT_EQ(name->itemText(2), "Ng, Al");
  emit name->activated(2);
  const int second = window->currentStudentNumber();
  emit name->activated(1);
  const int first = window->currentStudentNumber();
  EXPECT_EQ((std::set<int>{first, second}), (std::set<int>{5, 9}));
}

// The other process changes the phone after the display loaded the student. The address edit keeps
// that new phone.
TEST_F(frmSRDTest, AnEditKeepsWhatAnotherWorkstationChangedMeanwhile) {
  Open({Student(7, "Lane, Ada")});
  {
    ChildProcess other({PAVOLISTRA_LOCKHOLDER, "student-phone", File().string(), "7", "555-0101"});
    ASSERT_EQ(other.wait(), 0);
  }
  TypeAndLeave(0, "12 Elm Street");
  EXPECT_EQ(OnDisk(1).Address, "12 Elm Street");
  EXPECT_EQ(OnDisk(1).Phone1, "555-0101");
}

// The shown student is deleted by another process. The edit cannot find it, shows two messages and
// writes nothing. The display then moves to the first student.
TEST_F(frmSRDTest, AStudentRemovedByAnotherWorkstationIsNotWrittenIntoAnother) {
  Open({Student(3, "Berg, Tom"), Student(5, "Cole, Max"), Student(7, "Lane, Ada")});
  Command("mnuNext")->trigger();
  ASSERT_EQ(Name(), "Cole, Max");
  {
    ChildProcess other({PAVOLISTRA_LOCKHOLDER, "student-delete", File().string(), "5"});
    ASSERT_EQ(other.wait(), 0);
  }
  const std::string afterDelete = ReadBytes(File());
  ASSERT_EQ(afterDelete.size(), 1200u);
  dialogs.expect("Data Entry Problem");  // the student cannot be found
  dialogs.expect("Network Notice");
  TypeAndLeave(0, "12 Elm Street");
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(File()), afterDelete);
  EXPECT_EQ(Name(), "Berg, Tom");
  EXPECT_EQ(window->currentStudentNumber(), 3);
}

// A record appended behind the display's back is announced. The step goes on from the student
// shown, and the next Next wraps to the new first name.
TEST_F(frmSRDTest, AStudentAddedByAnotherWorkstationIsAnnouncedAndTheStepGoesOnFromTheStudentShown) {
  Open({Student(3, "Berg, Tom"), Student(7, "Lane, Ada")});
  ASSERT_EQ(Name(), "Berg, Tom");
  WriteBytes(File(), ReadBytes(File()) + EncodeStudentRecord(Student(9, "Adams, Zoe")));
  dialogs.expect("Network Notice");
  Command("mnuNext")->trigger();
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(Name(), "Lane, Ada");
  Command("mnuNext")->trigger();
  EXPECT_EQ(Name(), "Adams, Zoe");
}

// The shortcut leaves focus in the city box, yet the command still saves the typed city before
// returning to the Main Window.
TEST_F(frmSRDTest, TheMainWindowCommandSavesAndLeaves) {
  Open({Student(7, "Lane, Ada")});
  QLineEdit* box = Box(1);
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
  QTest::keyClicks(box, "Springfield");
  Command("mnuMainWindow")->trigger();  // the shortcut leaves the cursor where it is
  EXPECT_EQ(backToMain, 1);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(OnDisk(1).City, "Springfield");
}

// Copy puts the name and address at the start of the clipboard text. Undo restores the field's
// stored text. Each information command shows its own message, and the refresh help opens one
// topic, recorded with its number and title.
TEST_F(frmSRDTest, CopyUndoAndTheInformationBoxes) {
  StudentRecord ada = Student(7, "Lane, Ada");
  ada.Address = "12 Elm Street";
  Open({ada});
  Command("mnuCopy")->trigger();
  EXPECT_EQ(clipboard.text.rfind("Lane, Ada,12 Elm Street", 0), 0u) << clipboard.text;

  QLineEdit* box = Box(0);
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
  QTest::keyClicks(box, "Oops");
  Command("mnuUndo")->trigger();
  EXPECT_EQ(box->text(), "12 Elm Street");

  dialogs.expect("Previous Statement");
  Command("mnuPreviousStatement")->trigger();
  dialogs.expect("Total Price of Classes");
  Command("mnuTotalPrice")->trigger();
  dialogs.expect("Network Version Unsupported Operation");
  Command("mnuAdjustGrade")->trigger();
  EXPECT_TRUE(dialogs.done());
  Command("mnuRefreshHelp")->trigger();
  ASSERT_EQ(help.shown.size(), 1u);
  EXPECT_EQ(help.shown[0].first, 963);
  EXPECT_EQ(help.shown[0].title, "Refreshing the SRD");
}

}  // namespace
}  // namespace pv::test
