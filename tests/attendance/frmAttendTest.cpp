// The attendance window, driven through its controls by a scripted person.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "AttendanceSchool.h"
#include "FindControl.h"
#include "attendance/frmAttend.h"
#include "records/RecordFields.h"
#include "records/TextRecords.h"

namespace pv::test {
namespace {

// Writes three students, three classes and sheets for classes 1 and 2, then builds the window with
// three exits. Each exit stores its letter in leftTo, so a test sees which way the window left.
struct frmAttendTest : AttendanceSchool {
  std::unique_ptr<frmAttend> window;
  char leftTo = 0;

  void SetUp() override {
    WriteStudentFile({Student(7, "Cole, Cy", {1, 2}), Student(12, "Abel, Ann", {1, 2}), Student(15, "Baker, Bo", {1})});
    session.studentCount = 3;
    WriteClasses({Class(1, "Mon", 3), Class(2, "Tue", 2), Class(3, "Wed", 0)});
    AttendanceSheet one = SheetOf({12, 15, 7}, 3);
    AttendanceSheet two = SheetOf({12, 7}, 2);
    // Student 12's first mark in class 2 is P. The another-class test later finds it at Cell(0,0).
    two.Marks[0][0] = "P ";
    WriteSheets({one, two});
    // Esc leaves through the exit that matches the letter the window was opened with. For example,
    // open('F') followed by Esc sets leftTo to 'F', and open('S', 12) sets 'S'.
    window = std::make_unique<frmAttend>(session, AttendanceDoors{[this] { leftTo = 'S'; }, [this] { leftTo = 'F'; },
                                                                  [this] { leftTo = 'M'; }});
  }
  void TearDown() override {
    EXPECT_TRUE(dialogs.done());
    window.reset();
  }

  QTableWidget* Grid() { return FindControl<QTableWidget>(window.get(), "Grid1"); }
  QLineEdit* Editor() { return FindControl<QLineEdit>(window.get(), "Text1"); }
  QPushButton* Button(int i) { return FindControl<QPushButton>(window.get(), ("cmdButton" + std::to_string(i)).c_str()); }
  QAction* Action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
  QString Cell(int row, int column) { return Grid()->item(row, column)->text(); }

  void Open(char from, std::int16_t student = 0) {
    // The window is made active after opening so shortcuts such as Ctrl+X reach it.
    window->open(from, student);
    QApplication::setActiveWindow(window.get());
  }
  // Opens with 'M', then answers the Another Class prompt with n. The grid becoming visible shows
  // that the class loaded.
  void OpenAtClass(int n) {
    Open('M');
    dialogs.expectInput(std::to_string(n));
    Action("mnuAnotherClass")->trigger();
    ASSERT_TRUE(Grid()->isVisible());
  }
  // Keys go where the cursor is: the grid, or the editor once a cell was entered.
  QWidget* Focus() { return Editor()->isVisible() ? static_cast<QWidget*>(Editor()) : Grid(); }
  // One press, delivered to the widget with the cursor alone.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    // A press without a release: each call is a single keystroke, sent synchronously to whichever
    // widget Focus picks.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(Focus(), &press);
  }
  void TypeText(const char* text) {
    for (const char* c = text; *c; ++c) {
      const QChar ch = QChar::fromLatin1(*c);
      // The key code is the upper-case letter, as a keyboard sends it, while the event text keeps
      // the typed case.
      Key(static_cast<Qt::Key>(ch.toUpper().unicode()), Qt::NoModifier, QString(ch));
    }
  }
  void Esc() { FindControl<QPushButton>(window.get(), "cmdEsc")->click(); }
};

TEST_F(frmAttendTest, OpensEmptyHoldingItsFilesAndLeavesToItsOpener) {
  // Opening with 'F' shows no class yet, yet the files are already held and the student file is
  // locked until Esc.
  Open('F');
  EXPECT_EQ(window->windowTitle(), "Pavolistra Student Attendance Records");
  // The time and date come from the fixed clock, so the label is the same on every run.
  EXPECT_EQ(FindControl<QLabel>(window.get(), "Label1")->text(), "9:00a | Dec 12 2026");
  EXPECT_FALSE(Grid()->isVisible());
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(Button(i)->isVisible()) << i;
  EXPECT_TRUE(window->files().held());
  EXPECT_TRUE(session.StudentFileLocked());
  EXPECT_EQ(session.classCount, 3);
  EXPECT_EQ(Action("mnuNextClass")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_EQ(Action("mnuHelp")->shortcut(), QKeySequence(Qt::Key_F1));
  Action("mnuHelp")->trigger();
  ASSERT_EQ(help.shown.size(), 1u);
  EXPECT_EQ(help.shown[0].first, 193);
  EXPECT_EQ(help.shown[0].last, 229);
  EXPECT_EQ(help.shown[0].title, "Marking Class Attendance");

  // Esc releases the held files and the student-file lock, then takes the 'F' exit.
  Esc();
  EXPECT_EQ(leftTo, 'F');
  EXPECT_FALSE(window->files().held());
  EXPECT_FALSE(session.StudentFileLocked());
}

TEST_F(frmAttendTest, TypedMarksAreSavedAgainstTheirStudentsAndDates) {
  OpenAtClass(1);
  EXPECT_EQ(FindControl<QLabel>(window.get(), "Label1")->text(),
            QString::fromLatin1(("Class 1, Mon  4:00P-5:00   Tap           ")));
  // Row 0 is Abel (12) because sheet one lists 12 first, not because of the name order. The number
  // follows the padded name.
  EXPECT_EQ(Grid()->verticalHeaderItem(0)->text(), "Abel, Ann              12");
  EXPECT_EQ(Grid()->horizontalHeaderItem(3)->text(), "00/00");
  EXPECT_FALSE(Editor()->isVisible());  // until a cell is entered
  // p fills (0,0), and Right moves to (0,1), where a is typed.
  TypeText("p");
  Key(Qt::Key_Right);
  TypeText("a");
  EXPECT_EQ(Cell(0, 1), "A");
  TypeText("bc");  // a third letter leaves two
  EXPECT_EQ(Cell(0, 1), "AB");
  // Backspace empties the whole cell rather than one letter. Retyping a therefore leaves A, not
  // AA.
  Key(Qt::Key_Backspace);
  TypeText("a");
  EXPECT_TRUE(window->unsavedChanges());
  // "7" is no mark: the box, and the cell as it was.
  dialogs.expect("Attendance Entry Error");
  TypeText("7");
  EXPECT_EQ(dialogs.shown.back().text(), "Please re-enter this attendance mark.  You can only type letters (A-Z or a-z).");
  EXPECT_EQ(Cell(0, 1), "A");

  // Button 0 saves: unsavedChanges clears and the sheet on disk now holds P and A, with the
  // untouched cell still blank.
  Button(0)->click();
  EXPECT_FALSE(window->unsavedChanges());
  const std::string sheet = SheetAt(1);
  EXPECT_EQ(sheet.substr(385, 2), "P ");
  EXPECT_EQ(sheet.substr(385 + 2 * 55, 2), "A ");
  EXPECT_EQ(sheet.substr(387, 2), "  ");
}

TEST_F(frmAttendTest, ARowKeepsItsSlotAndAnErasureAsksToBeSaved) {
  // Written elsewhere with a gap: slot 2 is free, slot 3 holds student 7.
  AttendanceSheet gap = SheetOf({12, 0, 7}, 3);
  gap.Marks[0][2] = "A ";
  WriteSheets({gap});
  OpenAtClass(1);
  // The empty slot gets no row, so Cole, from slot 3, is shown in row 1.
  ASSERT_EQ(Grid()->rowCount(), 2);
  EXPECT_EQ(Grid()->verticalHeaderItem(1)->text(), "Cole, Cy                7");
  EXPECT_EQ(Cell(1, 0), "A");
  // Down then Right puts the cursor on Cole's second column.
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  TypeText("p");
  Button(0)->click();
  // The P is written to Cole's slot in the file, and the free slot stays blank.
  EXPECT_EQ(SheetAt(1).substr(MarkOffset(2, 1), 2), "P ");
  EXPECT_EQ(SheetAt(1).substr(MarkOffset(1, 1), 2), "  ");
  EXPECT_EQ(GetInt16(SheetAt(1), 277), 0);

  // Backspace alone is a change: leaving asks, and Yes saves the erasure.
  Key(Qt::Key_Backspace);
  EXPECT_TRUE(window->unsavedChanges());
  // Leaving with an unsaved change asks first, and Yes saves the emptied cell before leaving.
  dialogs.expect("Attendance WARNING!", Answer::Yes);
  Esc();
  EXPECT_EQ(SheetAt(1).substr(MarkOffset(2, 1), 2), "  ");
}

TEST_F(frmAttendTest, EnterOnTheLastRowGoesToTheNextColumnAndUndatedColumnsRefuse) {
  OpenAtClass(1);
  // Enter moves down a row. On the last of the three rows it wraps to row 0 of the next column.
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  EXPECT_EQ(Grid()->currentRow(), 2);
  Key(Qt::Key_Return);
  EXPECT_EQ(Grid()->currentRow(), 0);
  EXPECT_EQ(Grid()->currentColumn(), 1);
  Key(Qt::Key_Right);
  EXPECT_EQ(Grid()->currentColumn(), 2);
  // Column 4 is "00/00": no mark is kept there.
  dialogs.expect("Mark Attendance Problem");
  Key(Qt::Key_Right);
  EXPECT_EQ(dialogs.shown.back().text(), "You must have a Class Date in the column before marking attendance.");
  EXPECT_FALSE(Editor()->isVisible());
  EXPECT_EQ(Cell(0, 3), "");

  // A fixed cell: the box, and back to row 1, column 1.
  dialogs.expect("Grid Error!");
  emit Grid()->verticalHeader()->sectionPressed(1);
  EXPECT_EQ(dialogs.shown.back().text(), "Please, select only data cells.");
  EXPECT_EQ(Grid()->currentRow(), 0);
  EXPECT_EQ(Grid()->currentColumn(), 0);
}

TEST_F(frmAttendTest, TheSaveQuestionComesBeforeAnotherClass) {
  OpenAtClass(1);
  // t leaves class 1 with an unsaved change, so moving on must ask first.
  TypeText("t");
  // Ctrl+X works while the editor has the cursor.
  dialogs.expect("Attendance WARNING!", Answer::No);
  QTest::keyClick(Focus(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(window->shownClass(), 2);
  EXPECT_EQ(SheetAt(1).substr(385, 2), "  ");
  EXPECT_EQ(Cell(0, 0), "P");

  // Typing into a cell that holds P appends. Yes saves the mark as PA before going back to class
  // 1.
  TypeText("a");
  dialogs.expect("Attendance WARNING!", Answer::Yes);
  Action("mnuPreviousClass")->trigger();
  EXPECT_EQ(SheetAt(2).substr(385, 2), "PA");
  EXPECT_EQ(window->shownClass(), 1);

  // A class without students stays where it was.
  dialogs.expectInput("3");
  dialogs.expect("Data Entry Problem");
  Action("mnuAnotherClass")->trigger();
  EXPECT_NE(dialogs.shown.back().text().find("There are no students in the Class 3\r\nAttendance File."), std::string::npos);
  EXPECT_EQ(window->shownClass(), 1);
  // 4 is past the three classes, so the number itself is refused.
  dialogs.expectInput("4");
  dialogs.expect("Data Entry Problem");
  Action("mnuAnotherClass")->trigger();
  EXPECT_NE(dialogs.shown.back().text().find("That is not a valid Class Number."), std::string::npos);
}

TEST_F(frmAttendTest, GlobalDatesWorkThroughTheWindowsOpenFiles) {
  Open('M');
  dialogs.expect("HELP!  Globally Enter Class Dates");
  // Global dates opens as its own top-level window and disables this one. The loop finds it by
  // object name among the visible top-level widgets.
  Action("mnuGlobal")->trigger();
  QWidget* dates = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmGlobalDates" && w->isVisible()) dates = w;
  ASSERT_NE(dates, nullptr);
  EXPECT_FALSE(window->isEnabled());
  // The maximum shown matches the three classes written in SetUp.
  EXPECT_EQ(FindControl<QLabel>(dates, "Label4")->text(), "(Max = 3)");
  FindControl<QLineEdit>(dates, "txtFrom")->setText("1");
  FindControl<QLineEdit>(dates, "txtTo")->setText("2");
  FindControl<QListWidget>(dates, "lstMonths")->item(8)->setSelected(true);
  // A second lock of a file the window holds would show the file-in-use box here.
  dialogs.expect("Ok . . .");
  FindControl<QPushButton>(dates, "cmdPrint")->click();
  EXPECT_TRUE(window->isEnabled());
  EXPECT_TRUE(window->files().held());
  EXPECT_EQ(Sheet(1).ClassDates[3], "09/07");  // after its three dates, the Mondays of September 2026
  // Class 2 was written with two dates, so its first added date lands at index 2.
  EXPECT_EQ(Sheet(2).ClassDates[2], "09/01");
}

TEST_F(frmAttendTest, NextFromTheEmptyWindowShowsClassTwo) {
  Open('M');
  // With no class shown yet, Next lands on class 2, and button 7 becomes visible.
  Action("mnuNextClass")->trigger();
  EXPECT_EQ(window->shownClass(), 2);
  EXPECT_TRUE(Button(7)->isVisible());
}

TEST_F(frmAttendTest, ReadOnlyAccessRefusesEveryChange) {
  OpenAtClass(1);
  // Read-only is switched on after opening, so each button press must check it itself. The
  // attendance bytes must end unchanged.
  session.accessMode = AccessMode::ReadOnly;
  const std::string before = AttendBytes();
  for (int i : {0, 2, 3, 4, 5}) {
    dialogs.expect("Access Problem");
    Button(i)->click();
  }
  dialogs.expect("Access Problem");
  Action("mnuInitialize")->trigger();
  EXPECT_EQ(AttendBytes(), before);
}

TEST_F(frmAttendTest, ADeletedStudentShowsWithAStar) {
  // Student 40 is listed only in the deleted-students file, so the row shows with a star and a box
  // explains the star.
  WriteBytes(session.dataFolder / kDeletedStudentsFile.name, "\"Gone, Gail, No. 40, 05-01-2008\"\r\n");
  WriteSheets({SheetOf({12, 40}, 3)});
  window->open('M');
  dialogs.expectInput("1");
  dialogs.expect("Class 1 Attendance");
  Action("mnuAnotherClass")->trigger();
  EXPECT_EQ(dialogs.shown.back().text(), "The * means that student\r\nhas been deleted from your school.");
  EXPECT_EQ(Grid()->verticalHeaderItem(1)->text(), "* Gone, Gail, No. 40");

  // Student 41 is in neither file: two Data Entry Problem boxes come first, then the star note.
  WriteSheets({SheetOf({12, 41}, 3)});
  dialogs.expectInput("1");
  dialogs.expect("Data Entry Problem");
  dialogs.expect("Data Entry Problem");
  dialogs.expect("Class 1 Attendance");
  Action("mnuAnotherClass")->trigger();
  // With three boxes shown, the entry three from the end is the first of them.
  EXPECT_NE(dialogs.shown[dialogs.shown.size() - 3].text().find("Can't find Student 41"), std::string::npos);
  EXPECT_EQ(Grid()->verticalHeaderItem(1)->text(), "* No Such Student 41");
}

TEST_F(frmAttendTest, FromTheSrdItsStudentsRecordShows) {
  AttendanceSheet one = SheetOf({12, 15, 7}, 3);
  // Marks is indexed by date first and slot second. This P is student 12's mark on the second
  // date, and the report shows it as 09/02:P.
  one.Marks[1][0] = "P ";
  WriteSheets({one, SheetOf({12, 7}, 2)});
  // Opened with 'S' and a student number, the window shows a text report of that student's classes
  // instead of the grid.
  Open('S', 12);
  auto* text = FindControl<QPlainTextEdit>(window.get(), "txtReport");
  ASSERT_TRUE(text->isVisible());
  const QStringList lines = text->toPlainText().split('\n');
  EXPECT_EQ(lines[0], " 12  Abel, Ann                     ");
  EXPECT_EQ(lines[3], " Class 1, Mon  4:00P-5:00 Tap");
  EXPECT_EQ(lines[4], "  09/01:    09/02:P   09/03:    ");
  EXPECT_EQ(lines[7], " Class 2, Tue  4:00P-5:00 Tap");
  Esc();
  EXPECT_EQ(leftTo, 'S');
}

}  // namespace
}  // namespace pv::test
