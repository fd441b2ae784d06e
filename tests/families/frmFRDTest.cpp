// The Family Record Display driven through its controls, with a scripted person.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "StudentFileBytes.h"
#include "FindControl.h"
#include "HexBytes.h"
#include "Processes.h"
#include "RecordDisplayFixture.h"
#include "RecordingClipboard.h"
#include "RecordingHelp.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "TypeAndLeave.h"
#include "families/FamilyFlags.h"
#include "families/frmFRD.h"
#include "records/FileNames.h"
#include "records/StudentLookup.h"
#include "startup/QtStartupWindows.h"
#include "students/frmSRD.h"
#include "students/StudentRecord.h"

// Failures show the texts themselves.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace pv::test {
namespace {

// Opens the Family Record Display as start-up and the Main Window would, over files written for
// each test; session, dialogs, clock, clipboard, help and backToMain come from
// RecordDisplayFixture.
struct frmFRDTest : RecordDisplayFixture {
  std::unique_ptr<frmFRD> window;

  // window is destroyed in the destructor body, before the base fixture's members that it uses go
  // away.
  ~frmFRDTest() override { window.reset(); }

  std::filesystem::path File() const { return session.dataFolder / kFamilyFile.name; }
  FamilyRecord Family(std::int16_t number, const std::string& name, std::array<std::int16_t, 7> members = {}) {
    FamilyRecord f = NewFamilyRecord(name, number, session.settings);
    f.Members = members;
    return f;
  }
  // Classes fill classSlots from index 1 in the order given, which is the order the member list
  // prints them.
  StudentRecord Student(std::int16_t number, const std::string& name, std::vector<std::int16_t> classes = {}) {
    StudentRecord s = NewStudentRecord(name, session.settings, clock.today());
    s.StudentNumber = number;
    for (std::size_t i = 0; i < classes.size(); ++i) s.classSlots[i + 1] = classes[i];
    RecountClasses(s);
    return s;
  }
  // Family records are 460 bytes each and numbered from 1, so record r starts at (r - 1) * 460.
  FamilyRecord OnDisk(std::int64_t r) {
    return DecodeFamilyRecord(ReadBytes(File()).substr(static_cast<std::size_t>(r - 1) * 460, 460));
  }
  void WriteFiles(const std::vector<FamilyRecord>& families, const std::vector<StudentRecord>& students) {
    std::string bytes;
    for (const FamilyRecord& f : families) bytes += EncodeFamilyRecord(f);
    WriteBytes(File(), bytes);
    WriteStudents(session.dataFolder / kStudentsFile.name, students);
  }
  // Start-up's load of the window (after the student display built the
  // student tables), then the Main Window's GoTo.
  void Open(const std::vector<FamilyRecord>& families, const std::vector<StudentRecord>& students = {}) {
    WriteFiles(families, students);
    LoadStudentTables(session);
    session.knownStudentCount = session.studentCount;
    window = std::make_unique<frmFRD>(session, [this] { ++backToMain; });
    window->load();
    session.knownFamilyCount = session.familyCount;
    window->showFromMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // Fields are the line edits txtFRD0 to txtFRD9; in these tests entry 0 is the address, 1 the
  // city, 4 the mailing name and 8 the tuition.
  QLineEdit* Box(int entry) { return FindControl<QLineEdit>(window.get(), ("txtFRD" + std::to_string(entry)).c_str()); }
  QString Name() { return FindControl<QComboBox>(window.get(), "cboName")->currentText(); }
  QAction* Command(const char* name) { return FindControl<QAction>(window.get(), name); }
  QString Label(const char* name) { return FindControl<QLabel>(window.get(), name)->text(); }
  bool Shown(const char* name) { return FindControl<QLabel>(window.get(), name)->isVisible(); }
  // Types into a field and moves the cursor out, passing the name box along with it; leaving the
  // field is what checks the text and saves it.
  void TypeAndLeave(int entry, const QString& text) {
    test::TypeAndLeave(FindControl<QComboBox>(window.get(), "cboName"), Box(entry), text);
  }
};

TEST_F(frmFRDTest, LoadsAndShowsAFamilyWithItsMembers) {
  // Lane carries tuition, class totals, a set first flag and an owing status so that its labels
  // can be checked once it is reached; Berg, record 1, is shown first and has no members.
  FamilyRecord lane = Family(42, "Lane, Ada", {0, 123, 0, 7, 0, 0, 0});
  lane.FamilyTuition = Money::FromCents(4510);
  lane.FamilyClasses = 4;
  lane.FamilyMinutes = 210;
  lane.FamilyFlags = "1      ";
  lane.CategoryStatus[3] = '+';
  Open({Family(40, "Berg, Tom"), lane},
       {Student(7, "Lane, Kim", {3}), Student(123, "Lane, Ann", {12, 15, 20})});
  EXPECT_EQ(window->windowTitle(), "FRD - Family Record Display");
  EXPECT_EQ(Name(), "Berg, Tom");
  EXPECT_TRUE(Shown("lblWarning2")) << "no members";
  EXPECT_FALSE(Shown("lblWarning"));
  EXPECT_TRUE(Command("mnuTemporaryDelete")->isEnabled());

  Command("mnuNext")->trigger();
  EXPECT_EQ(Name(), "Lane, Ada");
  // The family number shows in five digits and the record as position/count.
  EXPECT_EQ(Label("lblFamNum"), " Family Number 00042");
  EXPECT_EQ(Label("lblRecordNum"), "Record  2/2");
  EXPECT_EQ(Box(8)->text(), "45.10");
  // An empty address shows as "--".
  EXPECT_EQ(Box(0)->text(), "--");
  EXPECT_EQ(Box(4)->maxLength(), 30);
  EXPECT_EQ(Box(9)->maxLength(), 62);
  // FamilyClasses 4 and FamilyMinutes 210 give "4 Classes - 3.5 hrs", since 210 / 60 = 3.5.
  EXPECT_EQ(Label("Label4"), "4 Classes - 3.5 hrs");
  EXPECT_EQ(Label("lblTotalFamilyMinutes"), "210");
  auto* members = FindControl<QListWidget>(window.get(), "lstMembers");
  ASSERT_EQ(members->count(), 2);
  // Members are listed in slot order, slot 1's 123 before slot 3's 7, with the name turned to
  // first name then last name and each class followed by a space.
  EXPECT_EQ(members->item(0)->text(), "00123 Ann Lane: 12 15 20 ");
  EXPECT_EQ(members->item(1)->text(), "00007 Kim Lane: 3 ");
  // familyClassList joins the members' classes in that same order.
  EXPECT_EQ(window->familyClassList(), (std::vector<int>{12, 15, 20, 3}));
  EXPECT_EQ(FindControl<QPushButton>(window.get(), "cmdOwes")->text(), "$");
  EXPECT_TRUE(Shown("lblCreditCard"));
  EXPECT_FALSE(Shown("lblWarning2"));
  EXPECT_FALSE(Shown("lblTempDeleted"));
  EXPECT_EQ(Label("lblFYandStudio"), "2008-09  |  Studio 1  |  Dec 12 2026  |  9:00a");
  EXPECT_FALSE(Command("mnuDelete")->isEnabled()) << "a family with members cannot be deleted";
  for (const char* money : {"mnuPayment", "mnuAdjustment"}) EXPECT_TRUE(Command(money)->isEnabled()) << money;
}

TEST_F(frmFRDTest, TheFieldsKeepTheirRulesAsTheCursorLeaves) {
  struct Case {
    int entry;
    const char* typed;
    const char* shown;
    bool beeps;
  } cases[] = {
      {8, "45", "45.00", false},
      {8, "", "0.00", false},
      {0, "", "--", false},
      {0, "12 Elm Street", "12 Elm Street", false},
  };
  FamilyRecord lane = Family(42, "Lane, Ada");
  lane.FamilyTuition = Money::FromCents(1000);
  Open({lane});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const int beeps = dialogs.beeps;
    TypeAndLeave(c.entry, QString::fromLatin1(c.typed));
    EXPECT_EQ(Box(c.entry)->text(), c.shown);
    EXPECT_EQ(dialogs.beeps > beeps, c.beeps);
  }
  // The last tuition typed was empty, so zero is stored, and the address was saved when the cursor
  // left it.
  EXPECT_EQ(OnDisk(1).FamilyTuition, Money{});
  EXPECT_EQ(OnDisk(1).Address, "12 Elm Street");
  // Emptying the address stores "--" itself, not an empty field.
  TypeAndLeave(0, "");
  EXPECT_EQ(OnDisk(1).Address, "--");
}

TEST_F(frmFRDTest, ATuitionThatIsNoAmountIsRefusedAndTheStoredTuitionStays) {
  FamilyRecord lane = Family(42, "Lane, Ada");
  // Money's raw value counts ten-thousandths here: 451000 shows as 45.10, and 500000 below is
  // 50.00.
  lane.FamilyTuition = Money{451000};
  Open({lane});
  const std::string before = ReadBytes(File());
  // A comma, a slash, letters, a sign or a second dot each bring a Data Entry Problem box and a
  // beep, put back 45.10 and write nothing.
  for (const char* typed : {"abc", "/", "45a", "1,200", "-5", "1.2.3"}) {
    SCOPED_TRACE(typed);
    dialogs.expect("Data Entry Problem");
    const int beeps = dialogs.beeps;
    TypeAndLeave(8, QString::fromLatin1(typed));
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(dialogs.shown.back().lines.at(5), "You entered an incorrect amount.");
    EXPECT_GT(dialogs.beeps, beeps);
    EXPECT_EQ(Box(8)->text(), "45.10");
    EXPECT_EQ(ReadBytes(File()), before) << "FAMILY.DAT byte for byte as before";
  }
  TypeAndLeave(8, "50");
  EXPECT_EQ(Box(8)->text(), "50.00");
  EXPECT_EQ(OnDisk(1).FamilyTuition, Money{500000});
}

TEST_F(frmFRDTest, AnAddressEditKeepsWhatTheWindowDidNotEdit) {
  FamilyRecord lane = Family(42, "Lane, Ada");
  // 35 characters go into a field that holds 30.
  lane.MailingName = "The Abercrombie-Fitzgerald Family!!";  // 35 characters
  lane.PrevStatementDate = DayFromCivil({2026, 11, 30});
  lane.PrevStatementBalance = Money::FromCents(12050);
  lane.CategoryBalance[3] = Money::FromCents(12050);
  lane.CategoryStatus[3] = '+';
  Open({lane});
  EXPECT_EQ(Box(4)->text(), "The Abercrombie-Fitzgerald Fam") << "the window shows 30 characters of it";
  TypeAndLeave(0, "12 Elm Street");
  FamilyRecord expected = lane;
  expected.Address = "12 Elm Street";
  // Only the address differs from the record as written: the mailing name's last five characters
  // and the statement and category fields come through the save unchanged.
  EXPECT_EQ(Hex(ReadBytes(File())), Hex(EncodeFamilyRecord(expected)));
}

TEST_F(frmFRDTest, AnEditKeepsWhatAnotherWorkstationChangedMeanwhile) {
  Open({Family(42, "Lane, Ada")});
  {
    // A separate process changes family 42's home phone in the file while the window has the
    // family open; the block ends once that process has exited with 0.
    ChildProcess other({PAVOLISTRA_LOCKHOLDER, "family-phone", File().string(), "42", "555-0101"});
    ASSERT_EQ(other.wait(), 0);
  }
  // The save keeps the phone written meanwhile, so it does not write the window's older copy of
  // the record whole.
  TypeAndLeave(0, "12 Elm Street");
  EXPECT_EQ(OnDisk(1).Address, "12 Elm Street");
  EXPECT_EQ(OnDisk(1).HomePhone, "555-0101");
}

TEST_F(frmFRDTest, AFamilyWhoseMemberIsMissingIsRepairedOnYes) {
  WriteFiles({}, {});
  // The three boxes are queued before Open because the check runs while the window is shown: a
  // problem notice, the repair offer answered Yes, and its confirmation.
  dialogs.expect("Data Entry Problem");
  dialogs.expect("Serious Family Problem", Answer::Yes);
  dialogs.expect("Serious Family Problem");  // fixed
  // Student 99 exists in no file, so slot 3 is the damaged one; student 7 stays.
  Open({Family(42, "Lane, Ada", {0, 7, 0, 99, 0, 0, 0})}, {Student(7, "Lane, Kim")});
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(OnDisk(1).Members, (std::array<std::int16_t, 7>{0, 7, 0, 0, 0, 0, 0}));
  EXPECT_EQ(FindControl<QListWidget>(window.get(), "lstMembers")->count(), 1);
  EXPECT_TRUE(Shown("lblWarning"));
}

TEST_F(frmFRDTest, OnNoTheSecondFamilyIsShownOrNoneWhenThereIsNoOther) {
  const FamilyRecord damaged = Family(40, "Berg, Tom", {0, 99, 0, 0, 0, 0, 0});
  const std::vector<StudentRecord> students{Student(7, "Lane, Kim")};
  dialogs.expect("Data Entry Problem");
  // No leaves the damaged family untouched on disk and goes on to the next family, Lane, Ada.
  dialogs.expect("Serious Family Problem", Answer::No);
  Open({damaged, Family(42, "Lane, Ada")}, students);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(Name(), "Lane, Ada");
  EXPECT_EQ(window->currentFamilyNumber(), 42);
  EXPECT_EQ(OnDisk(1), damaged) << "nothing written";

  // Two damaged families: each offered once, then none shown.
  window.reset();
  dialogs.expect("Data Entry Problem");
  dialogs.expect("Serious Family Problem", Answer::No);
  dialogs.expect("Data Entry Problem");
  dialogs.expect("Serious Family Problem", Answer::No);
  // With both families damaged and both offers refused, no family is left to show, so the family
  // number reads 0.
  Open({damaged, Family(42, "Lane, Ada", {0, 98, 0, 0, 0, 0, 0})}, students);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(window->currentFamilyNumber(), 0);
  EXPECT_EQ(OnDisk(1), damaged);
}

// The repair is offered only to a user who sees the family, in write access,
// over a student file that is whole and holds records: never while the window
// loads hidden at start, and never because the student file was emptied or
// damaged (emptying the slots would lose every family's members for good).
TEST_F(frmFRDTest, TheRepairIsNeverOfferedHiddenInReadAccessOrOverAnEmptyOrDamagedStudentFile) {
  // Slot 3 holds 99, a student who does not exist, so in each case below the family has a slot the
  // repair would empty.
  const FamilyRecord berg = Family(40, "Berg, Tom", {0, 7, 0, 99, 0, 0, 0});
  struct Case {
    const char* name;
    std::string students;  // STUDENTS.DAT as it stands
    AccessMode access;
  };
  const std::string kim = EncodeStudentRecord(Student(7, "Lane, Kim"));
  const Case cases[] = {
      {"emptied", "", AccessMode::ReadWrite},
      {"100 bytes cut off", kim + EncodeStudentRecord(Student(8, "Moss, Lee")).substr(0, 500), AccessMode::ReadWrite},
      {"350 bytes appended", kim + std::string(350, 'x'), AccessMode::ReadWrite},
      {"whole, in read access", kim, AccessMode::ReadOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.reset();
    session.accessMode = c.access;
    WriteFiles({berg, Family(42, "Lane, Ada")}, {});
    WriteBytes(session.dataFolder / kStudentsFile.name, c.students);
    const std::string families = ReadBytes(File());
    LoadStudentTables(session);
    session.knownStudentCount = session.studentCount;
    window = std::make_unique<frmFRD>(session, [] {});
    window->load();  // hidden, as at start
    session.knownFamilyCount = session.familyCount;
    window->showFromMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // No box comes up at all, neither the notice nor the offer; front() names the first one if
    // this fails.
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().title;
    // Neither file is written, and family 40 is still shown with the members that were found.
    EXPECT_EQ(ReadBytes(File()), families);
    EXPECT_EQ(ReadBytes(session.dataFolder / kStudentsFile.name), c.students);
    EXPECT_EQ(window->currentFamilyNumber(), 40) << "the family is shown, with the members found";
  }

  // Whole, in write access, but loaded hidden: nothing asked until it is shown.
  window.reset();
  session.accessMode = AccessMode::ReadWrite;
  WriteBytes(session.dataFolder / kStudentsFile.name, kim);
  LoadStudentTables(session);
  session.knownStudentCount = session.studentCount;
  window = std::make_unique<frmFRD>(session, [] {});
  // Loaded hidden with a whole student file in write access, the check waits until the window is
  // shown.
  window->load();
  session.knownFamilyCount = session.familyCount;
  EXPECT_TRUE(dialogs.shown.empty());
  dialogs.expect("Data Entry Problem");
  dialogs.expect("Serious Family Problem", Answer::No);
  window->showFromMainWindow();
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmFRDTest, TheHiddenDeleteRefusesAFamilyWithMembers) {
  Open({Family(42, "Lane, Ada", {0, 7, 0, 0, 0, 0, 0})}, {Student(7, "Lane, Kim")});
  const std::string before = ReadBytes(File());
  // The code to type is the family number plus kHiddenDeleteOffset; double-clicking the
  // fiscal-year label asks for it in a box with no prompt text.
  dialogs.expectInput(std::to_string(42 + kHiddenDeleteOffset));
  const int beeps = dialogs.beeps;
  QTest::mouseDClick(FindControl<QLabel>(window.get(), "lblFYandStudio"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  ASSERT_EQ(dialogs.inputsShown.size(), 1u);
  EXPECT_EQ(dialogs.inputsShown[0].title, "Pavolistra");
  EXPECT_EQ(dialogs.inputsShown[0].prompt, "");
  EXPECT_GE(dialogs.beeps, beeps + 2) << "the code's beep, then the refusal's";
  // Family 42 has a member, so the delete is refused and the file is unchanged.
  EXPECT_EQ(ReadBytes(File()), before);
}

TEST_F(frmFRDTest, ReadOnlyAccessWritesNothing) {
  FamilyRecord lane = Family(42, "Lane, Ada");
  // Lane's second flag is set, so the temporarily deleted label shows once Lane is reached.
  lane.FamilyFlags = " 1     ";
  session.accessMode = AccessMode::ReadOnly;
  Open({Family(40, "Berg, Tom"), lane});
  const std::string before = ReadBytes(File());
  // Edits on Berg, Tom in read access leave the file as it was.
  TypeAndLeave(0, "12 Elm Street");
  TypeAndLeave(8, "45");
  Command("mnuNext")->trigger();
  ASSERT_EQ(Name(), "Lane, Ada");
  EXPECT_TRUE(Shown("lblTempDeleted"));
  EXPECT_FALSE(Box(0)->isEnabled());
  // Double-clicking the temporarily deleted label brings only an Access Problem box in read
  // access.
  dialogs.expect("Access Problem");
  QTest::mouseDClick(FindControl<QLabel>(window.get(), "lblTempDeleted"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(File()), before);
}

TEST_F(frmFRDTest, TemporaryDeleteAndReinstateKeepTheOtherFlags) {
  FamilyRecord lane = Family(42, "Lane, Ada");
  lane.FamilyFlags = "1      ";
  Open({lane});
  dialogs.expect("Temporarily Delete", Answer::Ok);
  Command("mnuTemporaryDelete")->trigger();
  EXPECT_TRUE(dialogs.done());
  // Temporary delete sets the second flag character to '1' and leaves the first as it was.
  EXPECT_EQ(OnDisk(1).FamilyFlags, "11     ");
  EXPECT_TRUE(Shown("lblTempDeleted"));
  // Changing the name is off while the family is temporarily deleted.
  EXPECT_FALSE(Command("mnuChangeName")->isEnabled());
  dialogs.expect("Re-instate?", Answer::Yes);
  QTest::mouseDClick(FindControl<QLabel>(window.get(), "lblTempDeleted"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  // Reinstating writes '0' into the second flag character, not a blank.
  EXPECT_EQ(OnDisk(1).FamilyFlags, "10     ");
  EXPECT_FALSE(Shown("lblTempDeleted"));
}

TEST_F(frmFRDTest, NextAndPreviousWrapAround) {
  // Record order is Cole, Berg, Lane, but the window opens at Berg and the steps follow name
  // order: Berg, Cole, Lane, then back to Berg; Previous from Berg wraps to Lane.
  Open({Family(1, "Cole, Max"), Family(2, "Berg, Tom"), Family(3, "Lane, Ada")});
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
  FindControl<QPushButton>(window.get(), "cmdMenu11")->click();
  EXPECT_EQ(Name(), "Lane, Ada");

  // The name box takes no typing.
  auto* name = FindControl<QComboBox>(window.get(), "cboName");
  name->setFocus();
  const int beeps = dialogs.beeps;
  // Each key typed into the name box beeps and changes nothing: two keys, two beeps.
  QTest::keyClicks(name, "xy");
  EXPECT_EQ(dialogs.beeps, beeps + 2);
  EXPECT_EQ(Name(), "Lane, Ada");
}

TEST_F(frmFRDTest, RenameRebuildsTheListAndShowsTheFirstFamily) {
  Open({Family(1, "Cole, Max"), Family(2, "Berg, Tom")});
  // Cole, Max is record 1.
  Command("mnuNext")->trigger();
  ASSERT_EQ(Name(), "Cole, Max");
  dialogs.expectInput("Adams, Max");
  Command("mnuChangeName")->trigger();
  EXPECT_TRUE(dialogs.done());
  // The rename is written to record 1, and the rebuilt list puts Adams first and Berg second.
  EXPECT_EQ(OnDisk(1).FamilyName, "Adams, Max");
  EXPECT_EQ(Name(), "Adams, Max");
  EXPECT_EQ(FindControl<QComboBox>(window.get(), "cboName")->itemText(1), "Berg, Tom");
}

TEST_F(frmFRDTest, CopyUndoHelpAndTheUnsupportedBoxes) {
  FamilyRecord lane = Family(42, "Lane, Ada", {0, 7, 0, 0, 0, 0, 0});
  lane.Address = "12 Elm Street";
  Open({lane}, {Student(7, "Lane, Kim", {3})});
  Command("mnuCopy")->trigger();
  // rfind(..., 0) == 0 checks that the clipboard text starts with the name line and the address
  // line, each ending in CRLF.
  EXPECT_EQ(clipboard.text.rfind("Lane, Ada\r\n12 Elm Street\r\n", 0), 0u) << clipboard.text;

  QLineEdit* box = Box(0);
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
  QTest::keyClicks(box, "Oops");
  // Undo puts the field's saved text back over the typing.
  Command("mnuUndo")->trigger();
  EXPECT_EQ(box->text(), "12 Elm Street");

  // The label click records the tuition help topic, and the Help command then records 1785.
  QTest::mouseClick(FindControl<QLabel>(window.get(), "lblFRD8"), Qt::LeftButton);
  Command("mnuHelp")->trigger();
  ASSERT_EQ(help.shown.size(), 2u);
  EXPECT_EQ(help.shown[0].title, "About Family Tuition");
  EXPECT_EQ(help.shown[1].first, 1785);

  dialogs.expect("Network WARNING!");
  // recital and creditCard each show a network notice and do nothing else, and the recital command
  // is disabled.
  window->recital();
  dialogs.expect("Network Version Unsupported Operation");
  window->creditCard();
  EXPECT_TRUE(dialogs.done());
  EXPECT_FALSE(Command("mnuRecital")->isEnabled());
}

TEST_F(frmFRDTest, UndoPutsBackTheFieldLastEnteredUntilTheNameBoxTakesTheCursor) {
  FamilyRecord lane = Family(42, "Lane, Ada");
  lane.Address = "12 Elm Street";
  Open({lane});
  // Types into the address and moves the cursor to the member list, which saves the address.
  auto typeAndClickAway = [&](const QString& text) {
    Box(0)->setFocus(Qt::TabFocusReason);
    Box(0)->selectAll();
    QTest::keyClicks(Box(0), text);
    FindControl<QListWidget>(window.get(), "lstMembers")->setFocus(Qt::MouseFocusReason);
  };
  typeAndClickAway("Oops");
  // Leaving has already saved Oops, and Undo still puts back the text before it.
  ASSERT_EQ(OnDisk(1).Address, "Oops");
  Command("mnuUndo")->trigger();
  EXPECT_EQ(Box(0)->text(), "12 Elm Street");

  typeAndClickAway("Oops again");
  // Once the name box takes the cursor, Undo has nothing to put back.
  FindControl<QComboBox>(window.get(), "cboName")->setFocus(Qt::MouseFocusReason);
  Command("mnuUndo")->trigger();
  EXPECT_EQ(Box(0)->text(), "Oops again");
}

TEST_F(frmFRDTest, TheFieldsKeepTheWindowsTypeThroughEditsAndFromFamilyToFamily) {
  FamilyRecord owes = Family(2, "Lane, Ada");
  owes.CategoryStatus[3] = '+';
  Open({Family(1, "Berg, Tom"), owes});
  // Every field has to match lblFRD0's font, both as set and as resolved to a point size.
  const QFont type = FindControl<QLabel>(window.get(), "lblFRD0")->font();
  auto expectWindowType = [&](const char* when) {
    for (int n = 0; n < 10; ++n) {
      EXPECT_EQ(Box(n)->font(), type) << when << ", field " << n;
      EXPECT_EQ(Box(n)->fontInfo().pointSizeF(), QFontInfo(type).pointSizeF()) << when << ", field " << n;
    }
  };
  expectWindowType("as loaded");
  TypeAndLeave(0, "12 Elm Street");
  // Leaving the address moves the cursor to field 1.
  ASSERT_TRUE(Box(1)->hasFocus());
  expectWindowType("after an edit, the next field entered");
  // Button 5 has neither caption nor command; "$" stands with or without its
  // caption (it opens the ledger, or beeps).
  EXPECT_FALSE(FindControl<QPushButton>(window.get(), "cmdMenu5")->isVisible());
  auto* owesButton = FindControl<QPushButton>(window.get(), "cmdOwes");
  EXPECT_TRUE(owesButton->isVisible());
  // Berg has no '+' status, so the button stands blank, while Lane's '+' gives it "$".
  EXPECT_EQ(owesButton->text(), "");
  Command("mnuNext")->trigger();
  expectWindowType("on the next family");
  EXPECT_TRUE(owesButton->isVisible());
  EXPECT_EQ(owesButton->text(), "$");
}

TEST_F(frmFRDTest, TheMainWindowCommandSavesAndLeaves) {
  Open({Family(42, "Lane, Ada")});
  // City is typed but never left; the Main Window command still saves it and hides the display.
  QLineEdit* box = Box(1);
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
  QTest::keyClicks(box, "Springfield");
  Command("mnuMainWindow")->trigger();
  EXPECT_EQ(backToMain, 1);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(OnDisk(1).City, "Springfield");
}

TEST_F(frmFRDTest, TheDisplaysLeadToEachOtherAtTheFamilyAndStudentShownAmongNamesAlike) {
  // Two students and two families share the name Ng, Al: student 9 belongs to family 40 and
  // student 5 to family 41.
  StudentRecord five = Student(5, "Ng, Al");
  five.FamilyNumber = 41;
  StudentRecord nine = Student(9, "Ng, Al");
  nine.FamilyNumber = 40;
  WriteFiles({Family(40, "Ng, Al", {0, 9, 0, 0, 0, 0, 0}), Family(41, "Ng, Al", {0, 5, 0, 0, 0, 0, 0})},
             {five, nine, Student(2, "Berg, Tom")});
  // Loading the student display warns about the two students with one name.
  dialogs.expect("WARNING!  -  WARNING!  -  WARNING!", Answer::Ok);  // two students of one name
  // Both displays are loaded as start-up does, the family display hidden.
  QtStartupWindows windows;
  windows.loadStudentDisplay(session);
  session.knownStudentCount = session.studentCount;
  windows.loadFamilyDisplay(session);
  session.knownFamilyCount = session.familyCount;
  frmSRD* srd = windows.studentDisplay();
  frmFRD* frd = windows.familyDisplay();
  ASSERT_TRUE(srd && frd);
  EXPECT_FALSE(frd->isVisible()) << "loaded hidden";
  srd->showFromMainWindow();

  for (const std::int16_t student : {9, 5}) {
    SCOPED_TRACE(student);
    const std::int16_t family = student == 9 ? 40 : 41;
    dialogs.expectInput(std::to_string(student));
    FindControl<QPushButton>(srd, "cmdFind")->click();
    ASSERT_EQ(srd->currentStudentNumber(), student);

    // Clicking the family number shows the FRD at that student's family and disables the SRD.
    QTest::mouseClick(FindControl<QLabel>(srd, "lblFamilyNumber"), Qt::LeftButton);
    EXPECT_TRUE(frd->isVisible());
    EXPECT_TRUE(frd->isEnabled());
    EXPECT_FALSE(srd->isEnabled());
    EXPECT_EQ(frd->currentFamilyNumber(), family);

    auto* members = FindControl<QListWidget>(frd, "lstMembers");
    ASSERT_EQ(members->count(), 1);
    FindControl<QAction>(srd, "mnuNext")->trigger();  // the SRD moves on while the FRD is in front
    // The SRD has moved to another student meanwhile; clicking the member brings the SRD back at
    // that member's number and disables the FRD.
    emit members->itemClicked(members->item(0));
    EXPECT_TRUE(srd->isEnabled());
    EXPECT_FALSE(frd->isEnabled());
    EXPECT_EQ(srd->currentStudentNumber(), student);
  }
  EXPECT_TRUE(dialogs.done());

  // F6 and the "FRD" button show the family display at the family it shows,
  // whichever student the SRD shows: only the family number leads to the
  // student's own family.
  dialogs.expectInput("9");
  FindControl<QPushButton>(srd, "cmdFind")->click();
  ASSERT_EQ(srd->currentStudentNumber(), 9);
  FindControl<QAction>(srd, "mnuFRD")->trigger();
  // The FRD keeps showing family 41 from the last pass, though the SRD shows student 9 of family
  // 40.
  EXPECT_EQ(frd->currentFamilyNumber(), 41);
  FindControl<QAction>(frd, "mnuSRD")->trigger();
  FindControl<QPushButton>(srd, "cmdFRD")->click();
  EXPECT_EQ(frd->currentFamilyNumber(), 41);
  FindControl<QAction>(frd, "mnuSRD")->trigger();
  EXPECT_EQ(srd->currentStudentNumber(), 9);
  dialogs.expectInput("5");
  FindControl<QPushButton>(srd, "cmdFind")->click();
  EXPECT_TRUE(dialogs.done());

  // A posting date set in one display shows in both.
  dialogs.expectInput("12/01/2026");
  // The income date entered in the FRD shows in both windows.
  FindControl<QAction>(frd, "mnuIncomeDate")->trigger();
  EXPECT_EQ(FindControl<QLabel>(frd, "lblIncDate")->text(), "Income Date = Dec 01 2026");
  EXPECT_EQ(FindControl<QLabel>(srd, "lblIncomeDate")->text(), "Income Date = Dec 01 2026");

  // F5 in the FRD shows the SRD at its own student; leaving hides both.
  FindControl<QAction>(srd, "mnuNext")->trigger();
  const std::int16_t shown = srd->currentStudentNumber();
  QTest::mouseClick(FindControl<QLabel>(srd, "lblFamilyNumber"), Qt::LeftButton);
  ASSERT_TRUE(frd->isEnabled());
  FindControl<QAction>(frd, "mnuSRD")->trigger();
  // mnuSRD brings back the SRD at the student it last showed, not at a member of the family.
  EXPECT_EQ(srd->currentStudentNumber(), shown);
  // Going back to the Main Window hides both displays.
  FindControl<QAction>(frd, "mnuMainWindow")->trigger();
  EXPECT_FALSE(frd->isVisible());
  EXPECT_FALSE(srd->isVisible());
}

}  // namespace
}  // namespace pv::test
