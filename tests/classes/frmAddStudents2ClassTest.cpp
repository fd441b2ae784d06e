// The Add Students To A Class window driven through its lists.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QPointer>
#include <QTest>

#include "StudentFileBytes.h"
#include "EnrolmentFolderCheck.h"
#include "FindControl.h"
#include "Processes.h"
#include "RecordDisplayFixture.h"
#include "classes/ClassEntry.h"
#include "classes/ClassFile.h"
#include "classes/ManyStudentsLists.h"
#include "classes/frmAddStudents2Class.h"
#include "records/FileNames.h"
#include "records/QtPlacement.h"
#include "records/StudentLookup.h"
#include "startup/Startup.h"

// Failures show the texts themselves.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace pv::test {
namespace {

using Slots = std::array<std::int16_t, kClassSlots>;

// The window disables the opener while it is open. The QPointer turns null if the window is
// destroyed first, and deleting a null pointer does nothing.
struct frmAddStudents2ClassTest : RecordDisplayFixture {
  QWidget opener;
  QPointer<frmAddStudents2Class> window;
  ~frmAddStudents2ClassTest() override { delete window.data(); }

  std::filesystem::path File() const { return session.dataFolder / kStudentsFile.name; }
  StudentRecord Student(std::int16_t number, const std::string& name, Slots held) {
    StudentRecord s = NewStudentRecord(name, session.settings, clock.today());
    s.StudentNumber = number;
    s.classSlots = held;
    return s;
  }
  void Write(const std::vector<StudentRecord>& students) { WriteStudents(File(), students); }
  StudentRecord OnDisk(std::int64_t r) { return StudentOnDisk(File(), r); }
  int Enrolled(int c) { return ReadAllClasses(session, "test")[static_cast<std::size_t>(c - 1)].EnrolledCount; }
  void Open() {
    std::string classes;
    // Three classes, each counted at 1: class 2 falls on Tuesday and class 3 is closed.
    for (int c = 1; c <= 3; ++c)
      classes += EncodeClassRecord(BuildClassRecord(c, {c == 2 ? "Tue" : "Mon", "4:00P-5:00", "Tap", "Ann", "1", "45", ""},
                                                    1, c == 3 ? 'X' : '\0'));
    WriteBytes(session.dataFolder / kClassFile.name, classes);
    // Cole's slot 0 is 15, with class 1 in each of slots 1 to 15.
    Slots fifteen{15};
    for (int s = 1; s <= 15; ++s) fifteen[s] = 1;
    // Lane holds class 3; Abel's {2, 0, 1} leaves a gap in slot 1 before class 1 in slot 2.
    Write({Student(7, "Berg, Tom", {}), Student(42, "Lane, Ada", {1, 3}), Student(9, "Cole, Max", fifteen),
           Student(11, "Abel, Kim", {2, 0, 1})});
    LoadStudentTables(session);
    window = ShowAddStudents2Class(session, &opener);
    ASSERT_TRUE(window);
  }
  QListWidget* List(const char* name) { return FindControl<QListWidget>(window.data(), name); }
  QStringList Texts(const char* name) {
    QStringList texts;
    for (int row = 0; row < List(name)->count(); ++row) texts << List(name)->item(row)->text();
    return texts;
  }
  // Emits the double-click signal directly, so the window's handler runs without any mouse event.
  void DoubleClick(const char* name, int row) { emit List(name)->itemDoubleClicked(List(name)->item(row)); }
};

TEST_F(frmAddStudents2ClassTest, ListsTheClassThenEnrolsTheStudentsDoubleClicked) {
  // Order 1 sorts classes by day and time, so both Monday classes come before Tuesday's class 2.
  session.settings.classListOrder = 1;
  Open();
  EXPECT_FALSE(opener.isEnabled());
  const QStringList classes = Texts("lstClasses");
  ASSERT_EQ(classes.size(), 3);
  EXPECT_TRUE(classes[0].startsWith("  1 Mon "));
  EXPECT_TRUE(classes[1].startsWith("  3 Mon "));
  EXPECT_TRUE(classes[1].endsWith(" 1*"));
  EXPECT_TRUE(classes[2].startsWith("  2 Tue "));
  const int dpiX = window->logicalDpiX();
  const int dpiY = window->logicalDpiY();
  // Sizes are given in twips and converted at the window's own DPI.
  EXPECT_EQ(window->height(), TwipsToPixels(6200, dpiY));
  EXPECT_EQ(List("lstClasses")->x(), TwipsToPixels(1800, dpiX));
  EXPECT_EQ(List("lstClasses")->height(), TwipsToPixels(5070, dpiY));
  EXPECT_GE(List("lstClasses")->width(), TwipsToPixels(3855, dpiX));  // or what a whole entry needs

  DoubleClick("lstClasses", 1);  // closed classes are accepted here
  EXPECT_EQ(window->chosenClass(), 3);
  EXPECT_FALSE(List("lstClasses")->isVisible());
  EXPECT_EQ(FindControl<QLabel>(window.data(), "Label1")->text(), ClassHeading(classes[1].toStdString()).c_str());
  // The in-class list shows names without numbers, while the pick list appends each student's
  // number; Lane is already in class 3, and Cole does not appear in the pick list.
  EXPECT_EQ(Texts("lstInTheClass"), QStringList{"Lane, Ada              "});
  EXPECT_EQ(Texts("lstStudents"), (QStringList{"Abel, Kim              11", "Berg, Tom              7"}));

  DoubleClick("lstStudents", 0);
  // Abel's {2, 0, 1} becomes {3, 3, 1}: class 3 fills the gap and the count rises.
  EXPECT_EQ(OnDisk(4).classSlots, (Slots{3, 3, 1}));  // into the gap
  EXPECT_EQ(OnDisk(4).weeklyMinutes, 0);  // minutes follow at the next Refresh
  EXPECT_EQ(Enrolled(3), 2);
  EXPECT_EQ(Texts("lstInTheClass").size(), 2);
  EXPECT_EQ(Texts("lstStudents"), QStringList{"Berg, Tom              7"});

  // Exiting hands control back by re-enabling the opener.
  FindControl<QAction>(window.data(), "mnuExit")->trigger();
  EXPECT_TRUE(opener.isEnabled());
}

TEST_F(frmAddStudents2ClassTest, FindsTheStudentAgainAfterAnotherWorkstationsDelete) {
  Open();
  DoubleClick("lstClasses", 1);  // class 2
  {
    // Another process deletes student 7, which is record 1, so each later record moves up one and
    // Ada becomes record 1.
    ChildProcess other({PAVOLISTRA_LOCKHOLDER, "student-delete", File().string(), "7"});
    ASSERT_EQ(other.wait(), 0);
  }
  // Tom was record 1: Ada moved up to it, and is still the one enrolled.
  const int adaRow = static_cast<int>(Texts("lstStudents").indexOf(QStringLiteral("Lane, Ada              42")));
  ASSERT_GE(adaRow, 0);
  // The enrolment lands on the record that holds student 42 now, not on the record the row had
  // when it was listed.
  DoubleClick("lstStudents", adaRow);
  EXPECT_EQ(OnDisk(1).StudentNumber, 42);
  // Ada's {1, 3} becomes {2, 3, 2}, with class 2 added after class 3.
  EXPECT_EQ(OnDisk(1).classSlots, (Slots{2, 3, 2}));
  EXPECT_EQ(Enrolled(2), 2);
}

TEST_F(frmAddStudents2ClassTest, ReadOnlyAccessIsRefused) {
  // A read-only session gets the Access Problem dialog and no window, and the opener stays
  // enabled.
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  EXPECT_EQ(ShowAddStudents2Class(session, &opener), nullptr);
  EXPECT_TRUE(opener.isEnabled());
}

TEST_F(frmAddStudents2ClassTest, TheMenuAndTheHelpPictureShowItsTopic) {
  Open();
  // The menu and the picture button each show the same help topic, adding one entry apiece to
  // help.shown.
  FindControl<QAction>(window.data(), "mnuHelp")->trigger();
  QPushButton* picture = FindControl<QPushButton>(window.data(), "picHelp");
  EXPECT_TRUE(picture->isVisible());
  EXPECT_FALSE(picture->icon().isNull());
  picture->click();
  ASSERT_EQ(help.shown.size(), 2u);
  EXPECT_EQ(help.shown[0].title, "Adding Many Students to A Class At One Time");
  EXPECT_EQ(help.shown[1].title, "Adding Many Students to A Class At One Time");
}

TEST_F(frmAddStudents2ClassTest, ListsNamesRegardlessOfCaseAndAddsTheStudentOfTheEntry) {
  // Class 1 holds two students; the 20 characters shown of the last name
  // reach its number's column.
  std::string classes;
  // Class 1 counts 2 students and class 2 none.
  for (int c = 1; c <= 2; ++c)
    classes += EncodeClassRecord(BuildClassRecord(c, {"Mon", "4:00P-5:00", "Tap", "Ann", "1", "45", ""},
                                                  c == 1 ? 2 : 0, '\0'));
  WriteBytes(session.dataFolder / kClassFile.name, classes);
  auto inClassOne = [&](std::int16_t number, const std::string& name) {
    StudentRecord s = Student(number, name, {1, 1});
    s.weeklyMinutes = 45;
    return s;
  };
  Write({Student(3, "Young, Tim", {}), Student(4, "van Dyke, Ann", {}), inClassOne(6, "Evans, Bo"),
         inClassOne(8, "de Vries, Jan"), Student(5, "Zimmerman-Whitfield, Al", {}), Student(11, "Abel, Kim", {})});
  CompleteDataFolder(session, 2);
  LoadStudentTables(session);
  window = ShowAddStudents2Class(session, &opener);
  ASSERT_TRUE(window);
  DoubleClick("lstClasses", 0);
  ASSERT_EQ(window->chosenClass(), 1);
  // Names sort without regard to case, so "van Dyke" falls between Abel and Young and "de Vries"
  // comes before Evans. Each name is cut to 20 characters and padded to 23 before the number,
  // which leaves "Zimmerman-Whitfield," and three spaces.
  EXPECT_EQ(Texts("lstStudents"), (QStringList{"Abel, Kim              11", "van Dyke, Ann          4",
                                               "Young, Tim             3", "Zimmerman-Whitfield,   5"}));
  EXPECT_EQ(Texts("lstInTheClass"), (QStringList{"de Vries, Jan          ", "Evans, Bo              "}));

  const int row = static_cast<int>(Texts("lstStudents").indexOf(QStringLiteral("Zimmerman-Whitfield,   5")));
  ASSERT_GE(row, 0);
  DoubleClick("lstStudents", row);
  // Record 5 is the fifth student written, Zimmerman, whose empty slots become {1, 1}.
  EXPECT_EQ(OnDisk(5).classSlots, (Slots{1, 1}));
  EXPECT_EQ(Enrolled(1), 3);
  EXPECT_EQ(Texts("lstStudents").size(), 3);
  EXPECT_TRUE(dialogs.done());
  // The minutes follow at the office's next Refresh.
  RecalculateTuition(session);
  // Once tuition is recalculated, the enrolment check finds no problems in the folder.
  EXPECT_EQ(EnrolmentFolderProblems(session.dataFolder), std::vector<std::string>{});
}

}  // namespace
}  // namespace pv::test
