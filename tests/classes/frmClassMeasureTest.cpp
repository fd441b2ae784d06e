// The class measurements window driven through its class list, grid and edit
// box, with the scripted person answering; and a second workstation changing
// and removing students while a grid is shown.
#include "classes/frmClassMeasure.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "ClassListsFixture.h"
#include "FindControl.h"
#include "Processes.h"
#include "StudentFileBytes.h"
#include "students/StudentRecord.h"

namespace pv::test {
namespace {

struct frmClassMeasureTest : ClassListsFixture {
  QWidget classesWindow;
  QPointer<frmClassMeasure> window;

  void SetUp() override { classesWindow.show(); }
  void TearDown() override {
    if (window) {
      // Leave without the save question.
      FindControl<QTableWidget>(window, "grdMeasure")->hide();
      FindControl<QListWidget>(window, "lstClasses")->hide();
      window->reject();
    }
    QApplication::processEvents();
  }

  StudentRecord Student(std::int16_t number, const char* name, std::vector<std::int16_t> classes) {
    StudentRecord s = NewStudentRecord(name, session.settings, clock.today());
    s.StudentNumber = number;
    s.classSlots[0] = static_cast<std::int16_t>(classes.size());
    for (std::size_t i = 0; i < classes.size(); ++i) s.classSlots[i + 1] = classes[i];
    s.Bust = "24";
    s.Waist = "20";
    return s;
  }
  std::filesystem::path StudentsFile() const { return session.dataFolder / kStudentsFile.name; }
  // Class 1 (3 students, Cole in it twice), class 2 empty, class 3 deleted.
  void Open(std::vector<StudentRecord> students = {}) {
    WriteClasses({Class(1, "Mon", "4:00P-5:00", "Tap", "Ann", "1", 3), Class(2, "Tue", "4:00P-5:00", "Jazz", "Bo", "1"),
                  Deleted(Class(3, "Wed", "4:00P-5:00", "Ballet", "Cy", "1"))});
    if (students.empty())
      students = {Student(7, "Cole, Cy", {1, 1}), Student(12, "Abelard-Montgomery, Christabel", {2, 1}),
                  Student(15, "Baker, Bo", {2}), Student(20, "Dee, Di", {1})};
    WriteStudents(StudentsFile(), students);
    window = ShowClassMeasure(session, &classesWindow);
    ASSERT_TRUE(window);
  }
  QListWidget* Classes() { return FindControl<QListWidget>(window, "lstClasses"); }
  QTableWidget* Grid() { return FindControl<QTableWidget>(window, "grdMeasure"); }
  QLineEdit* Edit() { return FindControl<QLineEdit>(window, "txtEdit"); }
  QPushButton* Button(const char* name) { return FindControl<QPushButton>(window, name); }
  void Choose(int entry) { emit Classes()->itemDoubleClicked(Classes()->item(entry)); }
  void Click(int row, int column) { emit Grid()->cellClicked(row, column); }
  void Type(const char* text) {
    QTest::keyClicks(Edit(), text);
    QTest::keyClick(Edit(), Qt::Key_Return);
  }
  QString Cell(int row, int column) { return Grid()->item(row, column)->text(); }
};

TEST_F(frmClassMeasureTest, TheClassListRefusesTheEmptyEntryAndAClassWithoutStudents) {
  Open();
  EXPECT_EQ(window->windowTitle(), "Class Measurements - Enter/Change");
  EXPECT_FALSE(classesWindow.isEnabled());
  ASSERT_EQ(Classes()->count(), 4);
  EXPECT_EQ(Classes()->item(0)->text(), "  ");
  EXPECT_EQ(Classes()->item(1)->text().toStdString(), "    1 Mon  4:00P-5:00   Tap           Ann               Studio 1 ");
  EXPECT_FALSE(Button("cmdSave")->isEnabled());
  EXPECT_FALSE(Button("cmdSelect")->isEnabled());

  struct Case {
    int entry;
    const char* text;
  } cases[] = {{0, "That is not a valid class."},
               {2, "There are no students in Class 2."},
               {3, "There are no students in Class 3."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    dialogs.expect("Data Entry Problem");
    Choose(c.entry);
    EXPECT_EQ(dialogs.shown.back().lines[5], c.text);
    EXPECT_TRUE(Classes()->isHidden());
    EXPECT_TRUE(Grid()->isHidden());
    EXPECT_FALSE(Button("cmdSelect")->isEnabled());
    Button("cmdSelect")->setEnabled(true);
    Button("cmdSelect")->click();  // no grid: no question
    EXPECT_FALSE(Classes()->isHidden());
  }
  QTest::keyClick(window, Qt::Key_Escape);  // the list is shown: the window empties
  EXPECT_TRUE(window && window->isVisible());
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(!window || !window->isVisible());
  EXPECT_TRUE(classesWindow.isEnabled());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmClassMeasureTest, TheGridHasOneRowAStudentAndSavesOnlyTheCellsTyped) {
  Open();
  Choose(1);
  ASSERT_FALSE(Grid()->isHidden());
  EXPECT_EQ(FindControl<QLabel>(window, "lblCaption")->text().toStdString(), "Mon   4:00P-5:00    Tap");
  ASSERT_EQ(Grid()->rowCount(), 4);
  ASSERT_EQ(Grid()->columnCount(), 10);
  EXPECT_EQ(Cell(0, 0), "    Student ");
  EXPECT_EQ(Cell(0, 9), "Misc");
  // In order of the name, cut at 22; Cole once though in two slots.
  EXPECT_EQ(Cell(1, 0), "Abelard-Montgomery, Ch     12");
  EXPECT_EQ(Cell(2, 0), "Cole, Cy                    7");
  EXPECT_EQ(Cell(3, 0), "Dee, Di                    20");
  EXPECT_EQ(Cell(1, 1), "24  ");
  EXPECT_TRUE(Button("cmdSave")->isEnabled());

  // The first click on a name shows the steps; the next one is refused.
  dialogs.expect("Measurement Entry Help");
  Click(1, 0);
  dialogs.expect("Grid Error!");
  Click(0, 3);
  EXPECT_EQ(dialogs.beeps, 2);
  EXPECT_EQ(Cell(0, 3), "Hips");

  Click(1, 1);
  EXPECT_FALSE(Edit()->isHidden());
  EXPECT_EQ(Edit()->text().toStdString(), "24  ");
  EXPECT_EQ(Edit()->maxLength(), 4);
  Type("25");  // Abelard's Bust
  EXPECT_EQ(window->editColumn(), 2);
  EXPECT_EQ(Edit()->text().toStdString(), "20  ");
  Click(3, 9);  // Dee's Misc
  Type("LONGER");
  EXPECT_EQ(window->editRow(), 1);  // after the last row, back to the first
  EXPECT_EQ(window->editColumn(), 1);
  Edit()->setText("XX");
  dialogs.expect("Grid Error!");
  Click(2, 0);  // a name: the box's text stays in its own cell, never the name's
  EXPECT_EQ(Cell(2, 0), "Cole, Cy                    7");
  EXPECT_EQ(Cell(1, 1), "XX");

  const std::string before = ReadBytes(StudentsFile());
  dialogs.expect("Ok . . .");
  Button("cmdSave")->click();
  const std::string after = ReadBytes(StudentsFile());
  // Abelard is record 2, Dee record 4: Bust at 319, Misc at 319 + 4 x 8.
  EXPECT_EQ(after.substr(600 + 319, 4), "XX  ");
  EXPECT_EQ(after.substr(1800 + 319 + 32, 4), "LONG");
  std::string expected = before;
  expected.replace(600 + 319, 4, "XX  ");
  expected.replace(1800 + 351, 4, "LONG");
  EXPECT_EQ(after, expected);  // nothing else changed
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmClassMeasureTest, TheSaveQuestionSavesOnYesAndASecondEscCloses) {
  Open();
  Choose(1);
  Click(2, 2);
  Edit()->setText("31");
  dialogs.expect("Class Measurement WARNING!", Answer::Yes);
  dialogs.expect("Ok . . .");
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_EQ(dialogs.shown[0].buttons, Buttons::YesNo);
  EXPECT_EQ(dialogs.shown[0].lines.back(), "Do you want to save the grid now?");
  EXPECT_EQ(StudentOnDisk(StudentsFile(), 1).Waist, "31");  // Cole
  EXPECT_TRUE(window && window->isVisible());
  EXPECT_TRUE(Grid()->isHidden());
  EXPECT_TRUE(Button("cmdSelect")->isEnabled());
  EXPECT_FALSE(Button("cmdSave")->isEnabled());
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(!window || !window->isVisible());
  EXPECT_TRUE(classesWindow.isEnabled());

  // No: nothing written, and Select Another Class shows the list again.
  window = ShowClassMeasure(session, &classesWindow);
  Choose(1);
  Click(2, 2);
  Edit()->setText("40");
  dialogs.expect("Class Measurement WARNING!", Answer::No);
  Button("cmdSelect")->click();
  EXPECT_EQ(StudentOnDisk(StudentsFile(), 1).Waist, "31");
  EXPECT_FALSE(Classes()->isHidden());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmClassMeasureTest, AnotherWorkstationsChangeIsKeptAndItsDeleteMovesNoRowIntoAnotherStudent) {
  Open();
  Choose(1);
  {  // B changes Cole's Waist while A's grid is shown.
    ChildProcess other({PAVOLISTRA_LOCKHOLDER, "student-waist", StudentsFile().string(), "7", "22"});
    ASSERT_EQ(other.wait(), 0);
  }
  Click(2, 1);
  Type("26");  // Cole's Bust
  dialogs.expect("Ok . . .");
  Button("cmdSave")->click();
  EXPECT_EQ(StudentOnDisk(StudentsFile(), 1).Bust, "26");
  EXPECT_EQ(StudentOnDisk(StudentsFile(), 1).Waist, "22");

  {  // B removes Cole (record 1): every later record moves up one.
    ChildProcess other({PAVOLISTRA_LOCKHOLDER, "student-delete", StudentsFile().string(), "7"});
    ASSERT_EQ(other.wait(), 0);
  }
  Click(1, 3);
  Type("33");  // Abelard's Hips
  Click(2, 3);
  Type("34");  // Cole's Hips: no record holds him
  Click(3, 3);
  Type("35");  // Dee's Hips
  dialogs.expect("Data Entry Problem");
  dialogs.expect("Ok . . .");
  Button("cmdSave")->click();
  EXPECT_EQ(dialogs.shown[dialogs.shown.size() - 2].lines[1], "Student 7");
  const StudentRecord abelard = StudentOnDisk(StudentsFile(), 1);
  const StudentRecord baker = StudentOnDisk(StudentsFile(), 2);
  const StudentRecord dee = StudentOnDisk(StudentsFile(), 3);
  EXPECT_EQ(abelard.StudentNumber, 12);
  EXPECT_EQ(abelard.Hips, "33");
  EXPECT_EQ(baker.Hips, "--");  // as registered
  EXPECT_EQ(dee.StudentNumber, 20);
  EXPECT_EQ(dee.Hips, "35");
  EXPECT_EQ(ReadBytes(StudentsFile()).size(), 3u * 600u);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmClassMeasureTest, HelpShowsItsTopic) {
  Open();
  Button("cmdHelp")->click();
  ASSERT_EQ(help.shown.size(), 1u);
  EXPECT_EQ(help.shown[0].first, 1379);
  EXPECT_EQ(help.shown[0].last, 1397);
  EXPECT_EQ(help.shown[0].title, "Entering Measurements for A Class");
}

}  // namespace
}  // namespace pv::test
