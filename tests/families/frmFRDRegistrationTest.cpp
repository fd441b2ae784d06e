// Families registered and deleted, and members added and dropped, through the
// Family Record Display's own controls with a scripted person.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "FindControl.h"
#include "RecordDisplayFixture.h"
#include "StudentFileBytes.h"
#include "billing/LedgerFile.h"
#include "dataset/FolderCheck.h"
#include "dataset/NewDataFolder.h"
#include "families/FamilyFlags.h"
#include "families/frmFRD.h"
#include "records/FileNames.h"
#include "records/StudentLookup.h"

namespace pv::test {
namespace {

// Inherits session, dialogs, clock, folder and backToMain from RecordDisplayFixture and adds the
// window under test.
struct frmFRDRegistrationTest : RecordDisplayFixture {
  std::unique_ptr<frmFRD> window;
  // Student numbers the window hands to the student display, in the order they are handed.
  std::vector<std::int16_t> shownInStudentDisplay;

  // window is destroyed in the destructor body, before the base fixture's members that it uses go
  // away.
  ~frmFRDRegistrationTest() override { window.reset(); }

  std::filesystem::path File() const { return session.dataFolder / kFamilyFile.name; }
  FamilyRecord Family(std::int16_t number, const std::string& name, std::array<std::int16_t, 7> members = {}) {
    FamilyRecord f = NewFamilyRecord(name, number, session.settings);
    f.Members = members;
    return f;
  }
  StudentRecord Student(std::int16_t number, const std::string& name, std::int16_t family = 0) {
    StudentRecord s = NewStudentRecord(name, session.settings, clock.today());
    s.StudentNumber = number;
    s.FamilyNumber = family;
    return s;
  }
  // Family records are 460 bytes each and numbered from 1, so record 2 is bytes 460 to 919.
  FamilyRecord OnDisk(std::int64_t r) {
    return DecodeFamilyRecord(ReadBytes(File()).substr(static_cast<std::size_t>(r - 1) * 460, 460));
  }
  void Open(const std::vector<FamilyRecord>& families, const std::vector<StudentRecord>& students = {}) {
    std::string bytes;
    for (const FamilyRecord& f : families) {
      bytes += EncodeFamilyRecord(f);
      // Each family gets an empty ledger file so that Check() can come out empty.
      WriteBytes(LedgerPath(session, AccountKind::Family, f.FamilyNumber), "");
    }
    WriteBytes(File(), bytes);
    WriteStudents(session.dataFolder / kStudentsFile.name, students);
    // The second line, 50, is why the family registered in each test below gets number 51.
    WriteBytes(folder / kLastNumbersFile.name, "20\r\n50\r\n");
    LoadStudentTables(session);
    session.knownStudentCount = session.studentCount;
    WriteMissingDataFolderFiles(session);
    window = std::make_unique<frmFRD>(session, [this] { ++backToMain; });
    window->setMemberToStudentDisplay([this](std::int16_t n) { shownInStudentDisplay.push_back(n); });
    // load runs with the window hidden, as at start-up, and knownFamilyCount is taken from what it
    // read before the Main Window shows the window.
    window->load();
    session.knownFamilyCount = session.familyCount;
    window->showFromMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QString Name() { return FindControl<QComboBox>(window.get(), "cboName")->currentText(); }
  QAction* Command(const char* name) { return FindControl<QAction>(window.get(), name); }
  QPushButton* Button(const char* name) { return FindControl<QPushButton>(window.get(), name); }
  QListWidget* List(const char* name) { return FindControl<QListWidget>(window.get(), name); }
  QString Label(const char* name) { return FindControl<QLabel>(window.get(), name)->text(); }
  // Joins the lines CheckDataFolder reports, so an empty string means it reported none.
  std::string Check() {
    std::string all;
    for (const std::string& line : CheckDataFolder(session.dataFolder)) all += line + "\n";
    return all;
  }
};

TEST_F(frmFRDRegistrationTest, NewRegistersAndShowsTheFamilyWithItsLedger) {
  Open({Family(40, "Berg, Tom")});
  dialogs.expectInput("Okafor, Grace");
  // cmdMenu15 asks for the new family's name, then the family is shown under the next number with
  // its own ledger, and the folder check stays empty.
  Button("cmdMenu15")->click();
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(Name(), "Okafor, Grace");
  EXPECT_EQ(window->currentFamilyNumber(), 51);
  EXPECT_TRUE(std::filesystem::exists(LedgerPath(session, AccountKind::Family, 51)));
  EXPECT_EQ(Check(), "");
}

TEST_F(frmFRDRegistrationTest, EnteringTheNameBoxOfAnEmptyFileRegistersTheFirstFamily) {
  Open({});
  dialogs.expectInput("Okafor, Grace");
  auto* name = FindControl<QComboBox>(window.get(), "cboName");
  // The cursor is moved off the name box and back by Tab, because entering it with no families is
  // what asks to register one; qWait lets the focus events run.
  Button("cmdMenu8")->setFocus();
  name->setFocus(Qt::TabFocusReason);
  QTest::qWait(50);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(Name(), "Okafor, Grace");
  EXPECT_EQ(dialogs.inputsShown.at(0).title, "Register New Family No. 51");
}

TEST_F(frmFRDRegistrationTest, ThePickListAddsAStudentInNoFamily) {
  // Setting 0 makes Add show a pick list instead of asking for a number.
  session.settings.addStudentToFamily = 0;
  Open({Family(42, "Lane, Tom"), Family(9, "Zed, Bo", {0, 8, 0, 0, 0, 0, 0})},
       {Student(7, "Lane, Kim"), Student(8, "Berg, Al", 9)});
  Button("cmdAdd")->click();
  EXPECT_TRUE(window->adding());
  QListWidget* pick = List("lstStudents");
  EXPECT_TRUE(pick->isVisible());
  // Only Kim is offered, because Al already belongs to family 9; the item pads the name and shows
  // the number in five digits.
  ASSERT_EQ(pick->count(), 1);
  EXPECT_EQ(pick->item(0)->text(), "Lane, Kim              00007");
  EXPECT_EQ(Label("Label4"), "Select Student, then Click &+Add");
  EXPECT_TRUE(Button("cmdQuit")->isVisible());
  // While adding, the name box and the register button are off and Add takes the chosen student.
  EXPECT_FALSE(FindControl<QComboBox>(window.get(), "cboName")->isEnabled());
  EXPECT_FALSE(Button("cmdMenu15")->isEnabled());
  EXPECT_TRUE(Button("cmdAdd")->isEnabled());
  pick->setCurrentRow(0);
  dialogs.expect("Add this Student?", Answer::Yes);
  Button("cmdAdd")->click();
  EXPECT_TRUE(dialogs.done());
  EXPECT_FALSE(window->adding());
  EXPECT_FALSE(pick->isVisible());
  EXPECT_FALSE(Button("cmdQuit")->isVisible());
  EXPECT_TRUE(Button("cmdMenu15")->isEnabled());
  EXPECT_EQ(OnDisk(1).Members[1], 7);
  ASSERT_EQ(List("lstMembers")->count(), 1);
  // Delete is off once the family has a member.
  EXPECT_FALSE(Command("mnuDelete")->isEnabled());
  EXPECT_EQ(Check(), "");
}

TEST_F(frmFRDRegistrationTest, TheNumberIsAskedWhenTheSettingSaysSoAndQuitEndsAMode) {
  // Setting 1 makes Add ask for the student number instead of showing the list.
  session.settings.addStudentToFamily = 1;
  Open({Family(42, "Lane, Tom")}, {Student(7, "Lane, Kim")});
  dialogs.expectInput("7");
  dialogs.expect("Add this Student?", Answer::Yes);
  Button("cmdAdd")->click();
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.inputsShown.at(0).title, "Add A Family Member");
  EXPECT_EQ(OnDisk(1).Members[1], 7);

  // Drop mode shows a hint, and Quit ends it without dropping anyone.
  Button("cmdDrop")->click();
  EXPECT_TRUE(window->dropping());
  EXPECT_TRUE(FindControl<QLabel>(window.get(), "lblDropHint")->isVisible());
  Button("cmdQuit")->click();
  EXPECT_FALSE(window->dropping());
  EXPECT_FALSE(FindControl<QLabel>(window.get(), "lblDropHint")->isVisible());
  EXPECT_EQ(OnDisk(1).Members[1], 7);
}

TEST_F(frmFRDRegistrationTest, DropShowsTheMemberInTheStudentDisplayThenRemovesIt) {
  // Both students already name family 42 and sit in slots 1 and 2.
  Open({Family(42, "Lane, Tom", {0, 7, 8, 0, 0, 0, 0})}, {Student(7, "Lane, Kim", 42), Student(8, "Lane, Al", 42)});
  Button("cmdDrop")->click();
  QListWidget* members = List("lstMembers");
  ASSERT_EQ(members->count(), 2);
  dialogs.expect("Drop this Student?", Answer::Ok);
  dialogs.expect("Ok . . .");
  const QRect first = members->visualItemRect(members->item(0));
  // A click and then a double-click on the first member: Kim is handed to the student display once
  // and the drop is confirmed.
  QTest::mouseClick(members->viewport(), Qt::LeftButton, {}, first.center());
  QTest::mouseDClick(members->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(shownInStudentDisplay, std::vector<std::int16_t>{7});
  EXPECT_FALSE(window->dropping());
  // Al moves up from slot 2 to slot 1, so the members stay packed from slot 1.
  EXPECT_EQ(OnDisk(1).Members, (std::array<std::int16_t, 7>{0, 8, 0, 0, 0, 0, 0}));
  EXPECT_EQ(members->count(), 1);
  EXPECT_EQ(Check(), "");
}

TEST_F(frmFRDRegistrationTest, DeleteShowsTheFamilyNowInItsPlaceAndATemporarilyDeletedFamilyOnlyBeeps) {
  FamilyRecord away = Family(43, "Cole, Kit");
  // Cole, Kit gets flag 2 set, and once it is shown Add and Drop only beep.
  SetFamilyFlag(away, 2, '1');
  Open({Family(41, "Able, Ann"), Family(42, "Berg, Tom"), away});
  // Record 2, Berg, Tom, has no members and is the one deleted.
  Command("mnuNext")->trigger();
  ASSERT_EQ(window->currentRecordNum(), 2);
  dialogs.expect("*   *   *   Warning!   *   *   *", Answer::Ok);
  dialogs.expect("Ok . . .");
  Command("mnuDelete")->trigger();
  EXPECT_TRUE(dialogs.done());
  // After the delete Cole, Kit has moved into record 2 and is shown, and family 42's ledger is
  // gone.
  EXPECT_EQ(Name(), "Cole, Kit");
  EXPECT_EQ(window->currentRecordNum(), 2);
  EXPECT_FALSE(std::filesystem::exists(LedgerPath(session, AccountKind::Family, 42)));
  const int beeps = dialogs.beeps;
  Button("cmdAdd")->click();
  Button("cmdDrop")->click();
  // One beep each, and neither mode starts.
  EXPECT_EQ(dialogs.beeps, beeps + 2);
  EXPECT_FALSE(window->adding());
  EXPECT_FALSE(window->dropping());
  EXPECT_EQ(Check(), "");
}

}  // namespace
}  // namespace pv::test
