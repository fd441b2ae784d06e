// Enrolment in the Student Record Display, driven through its buttons and
// lists with a scripted person.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "EnrolmentFolderCheck.h"
#include "FindControl.h"
#include "RecordDisplayFixture.h"
#include "classes/ClassEntry.h"
#include "classes/ClassFile.h"
#include "families/FamilyRecord.h"
#include "records/FileNames.h"
#include "students/frmSRD.h"

namespace pv::test {
namespace {

using Slots = std::array<std::int16_t, kClassSlots>;

// Each test writes thirty classes, one student and that student's family. It then opens the
// display and checks the bytes left in the student, class and family files.
struct frmSRDEnrolmentTest : RecordDisplayFixture {
  std::unique_ptr<frmSRD> window;
  ~frmSRDEnrolmentTest() override { window.reset(); }

  std::filesystem::path File() const { return session.dataFolder / kStudentsFile.name; }
  // The file holds one student, so its first 600 bytes are that record.
  StudentRecord OnDisk() { return DecodeStudentRecord(ReadBytes(File()).substr(0, 600)); }
  // Class numbers start at 1 and the list at index 0, hence c - 1.
  int Enrolled(int c) { return ReadAllClasses(session, "test")[static_cast<std::size_t>(c - 1)].EnrolledCount; }

  // Classes 1 to 30, 45 minutes each; class 4 closed, class 5 deleted. One
  // student, in family 9, holding `slots`.
  void Open(Slots held, const std::function<void(StudentRecord&)>& adjust = {}) {
    std::string classes;
    for (int c = 1; c <= 30; ++c) {
      // Every class is built alike. Only class 4 passes 'X', which the comment above calls closed;
      // the rest pass '\0'.
      ClassRecord record = BuildClassRecord(c, {"Mon", "4:00P-5:00", "Tap", "Ann", "1", "45", ""}, 0, c == 4 ? 'X' : '\0');
      if (c == 5) MarkClassDeleted(record);
      classes += EncodeClassRecord(record);
    }
    WriteBytes(session.dataFolder / kClassFile.name, classes);
    StudentRecord ada = NewStudentRecord("Lane, Ada", session.settings, clock.today());
    ada.StudentNumber = 42;
    ada.FamilyNumber = 9;
    ada.classSlots = held;
    // Weekly minutes are 45 for each class held. The family totals below copy them, so the window
    // starts with matching counts.
    ada.weeklyMinutes = static_cast<std::int16_t>(45 * ClassCount(ada));
    // adjust runs after the defaults and slots, so a test can override any of them.
    if (adjust) adjust(ada);
    WriteBytes(File(), EncodeStudentRecord(ada));
    FamilyRecord family = NewFamilyRecord("Lane", 9, session.settings);
    // The student is the family's only member, so the family totals equal the student's.
    family.FamilyClasses = ClassCount(ada);
    family.FamilyMinutes = ada.weeklyMinutes;
    WriteBytes(session.dataFolder / kFamilyFile.name, EncodeFamilyRecord(family));
    session.tuitionScale[0] = Money{400000};  // S1 40.00
    session.tuitionScale[1] = Money{350000};  // S2 35.00
    window = std::make_unique<frmSRD>(session, [this] { ++backToMain; });
    window->load();
    session.knownStudentCount = session.studentCount;
    // One family was written, so the known family count is 1.
    session.knownFamilyCount = 1;
    window->showFromMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QPushButton* Button(const char* name) { return FindControl<QPushButton>(window.get(), name); }
  QListWidget* List(const char* name) { return FindControl<QListWidget>(window.get(), name); }
  // A row's first three characters carry its class number. -1 means the class is not listed.
  int PickerRow(int classNumber) {
    QListWidget* list = List("lstClasses");
    for (int row = 0; row < list->count(); ++row)
      if (list->item(row)->text().left(3).trimmed().toInt() == classNumber) return row;
    return -1;
  }
  // Emitting the signal for the row's item stands in for a double-click without placing the mouse.
  void DoubleClick(QListWidget* list, int row) { emit list->itemDoubleClicked(list->item(row)); }
  FamilyRecord Family() { return DecodeFamilyRecord(ReadBytes(session.dataFolder / kFamilyFile.name)); }
};

TEST_F(frmSRDEnrolmentTest, PickingAClassEnrolsAtOnceAndAsksForAnother) {
  // The first slot holds the count and the class numbers follow, so {1, 7} is one class, class 7.
  Open({1, 7});
  Button("cmdAdd")->click();
  ASSERT_TRUE(List("lstClasses")->isVisible());
  EXPECT_TRUE(Button("cmdCancel")->isVisible());
  EXPECT_FALSE(FindControl<QComboBox>(window.get(), "cboName")->isEnabled());
  EXPECT_FALSE(Button("cmdDrop")->isEnabled());
  // The menus' keys do nothing while a class is being picked.
  QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(backToMain, 0);
  dialogs.expect("Add Another Class?", Answer::Yes);
  DoubleClick(List("lstClasses"), PickerRow(9));
  EXPECT_EQ(dialogs.shown.back().lines.at(1), "has been added to Ada Lane's schedule.");
  EXPECT_EQ(OnDisk().classSlots, (Slots{2, 7, 9}));
  // Two classes of 45 minutes make 90. The class's count and the family's totals rise with the
  // student's.
  EXPECT_EQ(OnDisk().weeklyMinutes, 90);
  EXPECT_EQ(OnDisk().StudentTuition, Money{700000});
  EXPECT_EQ(Enrolled(9), 1);
  EXPECT_EQ(Family().FamilyClasses, 2);
  EXPECT_EQ(Family().FamilyMinutes, 90);
  // Answering Yes to "Add Another Class?" keeps the picker open for the next choice.
  EXPECT_TRUE(List("lstClasses")->isVisible());

  // Closed, deleted and already held classes are refused; the picker stays.
  struct Case {
    int classNumber;
    std::string text;
  } refusals[] = {{4, "Sorry, this Class is CLOSED."}, {9, "Ada Lane\r\nis already in Class 9."}};
  for (const Case& c : refusals) {
    dialogs.expect("Class Selection Problem");
    DoubleClick(List("lstClasses"), PickerRow(c.classNumber));
    EXPECT_EQ(dialogs.shown.back().text(), c.text);
  }
  EXPECT_EQ(PickerRow(5), -1);  // deleted classes are not listed

  dialogs.expect("Add Another Class?", Answer::No);
  // Answering No closes the picker and enables Drop again.
  DoubleClick(List("lstClasses"), PickerRow(12));
  EXPECT_FALSE(List("lstClasses")->isVisible());
  EXPECT_TRUE(Button("cmdDrop")->isEnabled());
  EXPECT_EQ(OnDisk().classSlots, (Slots{3, 7, 9, 12}));
  // The schedule list has one line per class held, three here.
  EXPECT_EQ(List("lstSchedule")->count(), 3);
  EXPECT_TRUE(dialogs.done());
  QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(backToMain, 1);
}

TEST_F(frmSRDEnrolmentTest, TheTwentyFifthClassIsTheLast) {
  // The braces set only the first slot, the count, to 25. The loop then fills slots 1 to 25 with
  // classes 6 to 30.
  Slots full{25};
  for (int s = 1; s <= 25; ++s) full[s] = static_cast<std::int16_t>(s + 5);
  Open(full);
  dialogs.expect("Adding A Class Problem");
  // At the maximum, Add refuses at once and never shows the picker.
  Button("cmdAdd")->click();
  EXPECT_EQ(dialogs.shown.back().text(), "Ada Lane\r\nis in the maximum 25 classes.");
  EXPECT_FALSE(List("lstClasses")->isVisible());
}

// With addStudentToClass at 1, Add asks for class numbers typed with colons between them and adds
// them in order until one is refused. Here 16 is added, closed class 4 stops the run, and 26 after
// it is never enrolled.
TEST_F(frmSRDEnrolmentTest, TypedNumbersAddInOrderUntilARefusal) {
  session.settings.addStudentToClass = 1;
  Open({1, 7});
  dialogs.expectInput("16:4:26");
  dialogs.expect("Class Selection Problem");
  Button("cmdAdd")->click();
  EXPECT_EQ(dialogs.shown.back().text(), "Sorry, Class  4 is CLOSED.");
  EXPECT_EQ(OnDisk().classSlots, (Slots{2, 7, 16}));
  EXPECT_EQ(Enrolled(26), 0);

  struct Case {
    std::string typed;
    std::string problem;
  } problems[] = {{"31", "You entered a class that does not exist."},
                  {"0", "You entered a class that does not exist."},
                  {"1:2:3:4:5:6:7:8:9:10:11:12:13:14", "Students can be in no more than 15 classes."}};
  for (const Case& c : problems) {
    SCOPED_TRACE(c.typed);
    dialogs.expectInput(c.typed);
    dialogs.expect("Data Entry Problem");
    Button("cmdAdd")->click();
    EXPECT_NE(dialogs.shown.back().text().find(c.problem), std::string::npos);
  }
  // The slots are unchanged after all three: even the long list, whose first numbers are valid
  // classes, adds none of them.
  EXPECT_EQ(OnDisk().classSlots, (Slots{2, 7, 16}));
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmSRDEnrolmentTest, DroppingOneClosesTheGapAndAllEmptiesEverySlot) {
  // A count of 0 means the student starts with no classes.
  Open({0, 0, 0, 0});
  // Enrol through the window so the counts start right.
  session.settings.addStudentToClass = 1;
  dialogs.expectInput("6:8:9");
  Button("cmdAdd")->click();
  ASSERT_EQ(OnDisk().classSlots, (Slots{3, 6, 8, 9}));
  // Drop enters drop mode and shows All. Double-clicking schedule row 0 drops class 6, and classes
  // 8 and 9 close the gap. The minutes fall to 90 and the counts follow. Drop mode ends after that
  // one drop.
  Button("cmdDrop")->click();
  EXPECT_TRUE(window->dropping());
  EXPECT_TRUE(Button("cmdAll")->isVisible());
  DoubleClick(List("lstSchedule"), 0);
  EXPECT_EQ(OnDisk().classSlots, (Slots{2, 8, 9}));
  EXPECT_EQ(OnDisk().weeklyMinutes, 90);
  EXPECT_EQ(Enrolled(6), 0);
  EXPECT_EQ(Family().FamilyClasses, 2);
  EXPECT_FALSE(window->dropping());

  // A double-click outside drop mode drops nothing.
  DoubleClick(List("lstSchedule"), 0);
  EXPECT_EQ(OnDisk().classSlots, (Slots{2, 8, 9}));

  Button("cmdDrop")->click();
  dialogs.expect("Drop All Classes?", Answer::Yes);
  // After Yes, All empties every slot. It also zeroes the minutes, the tuition, each class's count
  // and the family totals, and hides All again.
  Button("cmdAll")->click();
  EXPECT_EQ(OnDisk().classSlots, Slots{});
  EXPECT_EQ(OnDisk().weeklyMinutes, 0);
  EXPECT_EQ(OnDisk().StudentTuition, Money{});
  EXPECT_EQ(Enrolled(8), 0);
  EXPECT_EQ(Enrolled(9), 0);
  EXPECT_EQ(Family().FamilyClasses, 0);
  EXPECT_EQ(Family().FamilyMinutes, 0);
  EXPECT_FALSE(Button("cmdAll")->isVisible());
  EXPECT_TRUE(dialogs.done());
}

// In both cases the tuition was typed, 55.00, and adding classes keeps it. Dropping all the
// classes still leaves it zero: one student has an exempting code, and for the other no tuition
// scale is in use.
TEST_F(frmSRDEnrolmentTest, DropAllLeavesNoMinutesAndNoTuitionEvenOutOfTheScales) {
  struct Case {
    const char* name;
    const char* codes;
    bool scaleInUse;
  } cases[] = {{"exempt by its code", "Z", true}, {"no scale in use", "%", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open({}, [&](StudentRecord& s) {
      // Family number 0 keeps the family file out of this test.
      s.FamilyNumber = 0;
      s.Codes = c.codes;
      s.StudentTuition = Money{550000};  // typed: 55.00
    });
    // Zeroing every entry of the scale is what leaves no scale in use.
    if (!c.scaleInUse) session.tuitionScale.fill(Money{});
    // The data folder is completed before enrolment, and the check at the end must find no problem
    // in it.
    CompleteDataFolder(session, 30);
    session.settings.addStudentToClass = 1;
    dialogs.expectInput("6:8");
    Button("cmdAdd")->click();
    ASSERT_EQ(OnDisk().classSlots, (Slots{2, 6, 8}));
    EXPECT_EQ(OnDisk().StudentTuition, Money{550000});

    Button("cmdDrop")->click();
    dialogs.expect("Drop All Classes?", Answer::Yes);
    Button("cmdAll")->click();
    EXPECT_EQ(OnDisk().classSlots, Slots{});
    EXPECT_EQ(OnDisk().weeklyMinutes, 0);
    EXPECT_EQ(OnDisk().StudentTuition, Money{});
    // The tuition box shows the zero amount as well as the file.
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("txtSRD8"))->text(), "0.00");
    EXPECT_EQ(Enrolled(6), 0);
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(EnrolmentFolderProblems(session.dataFolder), std::vector<std::string>{});
    // The window is destroyed each time, so the next Open builds a new one over the rewritten
    // files.
    window.reset();
  }
}

// The close box first only ends the picking and stays on the display. The second close, with no
// pick list showing, leaves for the Main Window.
TEST_F(frmSRDEnrolmentTest, ClosingTheWindowWhilePickingEndsThePickingAndStays) {
  Open({1, 7});
  Button("cmdAdd")->click();
  ASSERT_TRUE(window->picking());
  window->close();
  EXPECT_FALSE(window->picking());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(backToMain, 0);
  EXPECT_FALSE(List("lstClasses")->isVisible());
  EXPECT_TRUE(Button("cmdAdd")->isEnabled());
  EXPECT_TRUE(window->findChild<QLineEdit*>(QStringLiteral("txtSRD0"))->isEnabled());
  // Without the pick list the close box leaves for the Main Window.
  window->close();
  EXPECT_EQ(backToMain, 1);
  EXPECT_FALSE(window->isVisible());
}

// Both answers run the refresh. Each time, the minutes that were zeroed on disk come back as 45
// for the one class held.
TEST_F(frmSRDEnrolmentTest, ClassListConfigurationRefreshesWhateverTheAnswer) {
  // The settings file path is set inside the test folder before the window opens.
  session.settingsPath = folder.path() / "PVWSTUD.INI";
  Open({1, 7});
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
    // Minutes gone stale on disk: the recalculation of Refresh puts them right.
    StudentRecord stale = OnDisk();
    stale.weeklyMinutes = 0;
    WriteBytes(File(), EncodeStudentRecord(stale));
    dialogs.expect("Class List Configuration", answer);
    window->findChild<QAction*>(QStringLiteral("mnuClassListConfig"))->trigger();
    EXPECT_EQ(OnDisk().weeklyMinutes, 45);
  }
  // After the No and then the Yes, the stored class-list order is 1.
  EXPECT_EQ(session.settings.classListOrder, 1);
  EXPECT_TRUE(dialogs.done());
}

// Class 40 is beyond the thirty in the file, so its schedule line is empty. Dropping it reports a
// data file problem, changes no slot and ends drop mode.
TEST_F(frmSRDEnrolmentTest, AScheduleLineNotInTheSlotsIsADataFileProblem) {
  Open({1, 40});  // class 40 is beyond the file: its schedule line is empty
  Button("cmdDrop")->click();
  dialogs.expect("Data File Problem");
  DoubleClick(List("lstSchedule"), 0);
  EXPECT_EQ(OnDisk().classSlots, (Slots{1, 40}));
  EXPECT_FALSE(window->dropping());
  EXPECT_TRUE(dialogs.done());
}

// In read-only access, Add and Drop each show an access problem and enter neither mode.
TEST_F(frmSRDEnrolmentTest, ReadOnlyAccessRefusesAddAndDrop) {
  Open({1, 7});
  session.accessMode = AccessMode::ReadOnly;
  for (const char* name : {"cmdAdd", "cmdDrop"}) {
    dialogs.expect("Access Problem");
    Button(name)->click();
  }
  EXPECT_FALSE(window->picking() || window->dropping());
  EXPECT_EQ(OnDisk().classSlots, (Slots{1, 7}));
  EXPECT_TRUE(dialogs.done());
}

}  // namespace
}  // namespace pv::test
