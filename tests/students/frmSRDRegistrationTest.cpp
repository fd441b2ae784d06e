// Students entering and leaving through the Student Record Display's own
// commands, with a scripted person.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "FindControl.h"
#include "RecordDisplayFixture.h"
#include "StudentFileBytes.h"
#include "TypeAndLeave.h"
#include "dataset/FolderCheck.h"
#include "dataset/NewDataFolder.h"
#include "records/FileNames.h"
#include "students/StudentDeletion.h"
#include "students/StudentRegistration.h"
#include "students/frmSRD.h"

namespace pv::test {
namespace {

// Each test writes the student file and the last-numbers file, fills in any missing data-folder
// files, and opens the display. Check gathers every line of the data folder check.
struct frmSRDRegistrationTest : RecordDisplayFixture {
  std::unique_ptr<frmSRD> window;

  ~frmSRDRegistrationTest() override { window.reset(); }

  std::filesystem::path File() const { return session.dataFolder / kStudentsFile.name; }
  StudentRecord Student(std::int16_t number, const std::string& name) {
    StudentRecord s = NewStudentRecord(name, session.settings, clock.today());
    s.StudentNumber = number;
    return s;
  }
  StudentRecord OnDisk(std::int64_t r) { return StudentOnDisk(File(), r); }
  // By the first test, a new student is numbered one past the 20 on the first line, so 21.
  void Open(const std::vector<StudentRecord>& students, const char* lastNumbers = "20\r\n0\r\n") {
    WriteStudents(File(), students);
    WriteBytes(folder / kLastNumbersFile.name, lastNumbers);
    WriteMissingDataFolderFiles(session);
    window = std::make_unique<frmSRD>(session, [this] { ++backToMain; });
    window->load();
    session.knownStudentCount = session.studentCount;
    window->showFromMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QLineEdit* Box(int entry) { return FindControl<QLineEdit>(window.get(), ("txtSRD" + std::to_string(entry)).c_str()); }
  QString Name() { return FindControl<QComboBox>(window.get(), "cboName")->currentText(); }
  QAction* Command(const char* name) { return FindControl<QAction>(window.get(), name); }
  QString Label(const char* name) { return FindControl<QLabel>(window.get(), name)->text(); }
  // An empty result means the folder check found no problem.
  std::string Check() {
    std::string all;
    for (const std::string& line : CheckDataFolder(session.dataFolder)) all += line + "\n";
    return all;
  }
};

// With no students, entering a field warns and then asks for a name. That name becomes record 1
// with number 21, and the field then shows "--".
TEST_F(frmSRDRegistrationTest, EnteringAFieldOfAnEmptyWindowRegistersTheFirstStudent) {
  Open({});
  dialogs.expect("Data Entry Problem");  // "Not available - you have NO STUDENTS"
  dialogs.expectInput("Lane, Ada");
  Box(0)->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(Name(), "Lane, Ada");
  EXPECT_EQ(Label("lblStudentNumber"), " Student Number 00021");
  EXPECT_EQ(Label("lblRecord"), "Record 1/1");
  EXPECT_EQ(Box(0)->text(), "--");
  EXPECT_EQ(OnDisk(1).StudentNumber, 21);
}

// New appends the student as record 3. The name list shows it at index 1, between the other two
// names, and Next then goes on in name order.
TEST_F(frmSRDRegistrationTest, NewShowsTheRegisteredStudentAtItsPlaceInTheList) {
  Open({Student(3, "Berg, Tom"), Student(5, "Lane, Ada")});
  dialogs.expectInput("Cole, Max");
  FindControl<QPushButton>(window.get(), "cmdNew")->click();
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(Name(), "Cole, Max");
  // List index and record number differ because the list goes by name and the records by file
  // order.
  EXPECT_EQ(window->currentListIndex(), 1);
  EXPECT_EQ(window->currentRecordNum(), 3);
  EXPECT_EQ(Label("lblRecord"), "Record 3/3");
  Command("mnuNext")->trigger();
  EXPECT_EQ(Name(), "Lane, Ada");
  EXPECT_EQ(Check(), "");
}

// The student's number, the year and the location are typed in turn, and two Yes answers lead to
// the closing notice. The transferred student arrives with its number and no classes, although it
// held one in the other year.
TEST_F(frmSRDRegistrationTest, TransferFromAnotherYearReloadsTheWindowWithTheStudent) {
  session.settings.yearNames[1] = "2007-08";
  session.settings.locationCount = 1;
  const std::filesystem::path other = OtherDataFolder(session, "2007-08", 1);
  std::filesystem::create_directories(other);
  StudentRecord kim = Student(77, "Park, Kim");
  // Slot 0 is the count, so the other year's student holds one class, class 2.
  kim.classSlots[0] = 1;
  kim.classSlots[1] = 2;
  WriteStudents(other / kStudentsFile.name, {kim});
  Open({Student(3, "Berg, Tom")});
  dialogs.expectInput("77");
  dialogs.expectInput("2007-08");
  dialogs.expectInput("1");
  dialogs.expect("Transfer A Student", Answer::Yes);
  dialogs.expect("Transfer A Student", Answer::Yes);
  dialogs.expect("Transfer A Student");
  Command("mnuTransfer")->trigger();
  EXPECT_TRUE(dialogs.done());
  // After the reload, the first name in the list is shown, so Next is needed to reach the
  // transferred student.
  Command("mnuNext")->trigger();
  EXPECT_EQ(Name(), "Park, Kim");
  EXPECT_EQ(Label("lblStudentNumber"), " Student Number 00077");
  EXPECT_EQ(Label("lblSummary"), "Schedule: No Classes!");
  EXPECT_EQ(Check(), "");
}

// Temporary delete stores Codes "t" and disables the fields and both delete commands, except the
// Codes box. Typing codes there reinstates the student, unless access is read-only.
TEST_F(frmSRDRegistrationTest, TemporaryDeleteLeavesOnlyCodesAndTypingCodesReinstates) {
  Open({Student(3, "Berg, Tom")});
  dialogs.expect("Temporarily Delete", Answer::Ok);
  Command("mnuTemporaryDelete")->trigger();
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(OnDisk(1).Codes, "t");
  EXPECT_EQ(Label("lblSummary"), "Temporarily Deleted");
  EXPECT_FALSE(Box(0)->isEnabled());
  EXPECT_TRUE(Box(12)->isEnabled());
  EXPECT_FALSE(Command("mnuPermanentDelete")->isEnabled());
  EXPECT_FALSE(Command("mnuTemporaryDelete")->isEnabled());

  // Read-only access reinstates nothing.
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  TypeAndLeave(FindControl<QComboBox>(window.get(), "cboName"), Box(12), "AB");
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(OnDisk(1).Codes, "t");
  // The refused codes are also taken back out of the box.
  EXPECT_EQ(Box(12)->text(), "t");
  session.accessMode = AccessMode::ReadWrite;

  TypeAndLeave(FindControl<QComboBox>(window.get(), "cboName"), Box(12), "AB");
  EXPECT_EQ(OnDisk(1).Codes, "AB");
  EXPECT_TRUE(Box(0)->isEnabled());
  EXPECT_TRUE(Command("mnuTemporaryDelete")->isEnabled());
}

// The student at record 3 is removed, and the records after it move up one. A line with name,
// number and the day of deletion goes to the deleted-students file, and the whole record goes to
// the friends file. The display shows the student now at record 3 of 4.
TEST_F(frmSRDRegistrationTest, PermanentDeleteOfRecordThreeOfFiveShowsTheStudentNowInItsPlace) {
  Open({Student(11, "Able, Ann"), Student(12, "Berg, Tom"), Student(13, "Cole, Kit"), Student(14, "Dunn, Eve"),
        Student(15, "Eads, Max")});
  Command("mnuNext")->trigger();
  Command("mnuNext")->trigger();
  ASSERT_EQ(window->currentRecordNum(), 3);
  dialogs.expect("Delete A Student - Options", Answer::Yes);
  dialogs.expect("*   *   *   Warning!   *   *   *", Answer::Ok);
  dialogs.expect("Done");
  Command("mnuPermanentDelete")->trigger();
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(Name(), "Dunn, Eve");
  EXPECT_EQ(Label("lblRecord"), "Record 3/4");
  EXPECT_EQ(OnDisk(3).StudentNumber, 14);
  EXPECT_EQ(OnDisk(4).StudentNumber, 15);
  EXPECT_EQ(ReadBytes(session.dataFolder / kDeletedStudentsFile.name), "\"Cole, Kit, No. 13, 12-12-2026\"\r\n");
  EXPECT_EQ(DecodeStudentRecord(ReadBytes(folder / kFriendsFolder / kFriendsFile.name)).StudentNumber, 13);
  EXPECT_EQ(Check(), "");
}

// The hidden access takes only a student the menu would: not a member of a
// family, whatever code is typed.
TEST_F(frmSRDRegistrationTest, TheBannersHiddenDeleteAsksTheCodeAndRefusesAFamilyMember) {
  StudentRecord member = Student(12, "Berg, Tom");
  member.FamilyNumber = 4;
  Open({Student(11, "Able, Ann"), member});
  QLabel* banner = FindControl<QLabel>(window.get(), "lblBanner");
  // A wrong code deletes nothing; the file still holds both records.
  dialogs.expectInput("1");
  QTest::mouseDClick(banner, Qt::LeftButton);
  EXPECT_EQ(ReadBytes(File()).size(), 2 * kStudentRecordLength);
  Command("mnuNext")->trigger();
  // The family member is refused with a data entry problem even with its own code.
  dialogs.expectInput(HiddenDeleteCode(12));
  dialogs.expect("Data Entry Problem");
  QTest::mouseDClick(banner, Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(File()).size(), 2 * kStudentRecordLength);
  Command("mnuPrevious")->trigger();
  dialogs.expectInput(HiddenDeleteCode(11));
  // The answer to Options here is No, yet the warning and Done follow and the record is removed.
  dialogs.expect("Delete A Student - Options", Answer::No);
  dialogs.expect("*   *   *   Warning!   *   *   *", Answer::Ok);
  dialogs.expect("Done");
  QTest::mouseDClick(banner, Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(File()).size(), kStudentRecordLength);
  // The one remaining student is shown.
  EXPECT_EQ(Name(), "Berg, Tom");
}

}  // namespace
}  // namespace pv::test
