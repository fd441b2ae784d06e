// The Lists window driven through its menus, frame, grid and picker, with the
// scripted person answering its boxes.
#include "reports/frmLists.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "FindControl.h"
#include "ListsFixture.h"
#include "Processes.h"
#include "records/QtPlacement.h"
#include "records/StudentLookup.h"
#include "records/TextRecords.h"

#include <QMenuBar>

namespace pv::test {
namespace {

// Right-fills text with spaces up to width; a width smaller than the text would underflow the
// unsigned subtraction.
std::string Pad(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }

struct frmListsTest : ListsFixture {
  // studentDoors records each student number handed to the student-opening callback. familyDoors
  // and mainDoors count calls to the other two callbacks.
  std::vector<std::int16_t> studentDoors;
  int familyDoors = 0;
  int mainDoors = 0;
  std::unique_ptr<frmLists> window;

  // The school and Dee (20, "A"), the tables built as start-up builds them.
  void Open(std::vector<StudentRecord> students = {}) {
    // The default is the shared school plus Dee as student 20 with code "A".
    if (students.empty()) {
      students = School();
      students.push_back(Student(20, "Dee, Di", "A"));
    }
    Write(students);
    LoadStudentTables(session);
    session.knownStudentCount = session.studentCount;
    window = std::make_unique<frmLists>(
        session, ListsDoors{[this](std::int16_t n) { studentDoors.push_back(n); }, [this] { ++familyDoors; },
                            [this] { ++mainDoors; }});
    window->open('M');
  }
  QAction* Action(const char* name) { return FindControl<QAction>(window.get(), name); }
  QMenu* Menu(const char* name) { return FindControl<QMenu>(window.get(), name); }
  QTableView* Grid() { return FindControl<QTableView>(window.get(), "ListViewStudents"); }
  QListWidget* List(const char* name) { return FindControl<QListWidget>(window.get(), name); }
  QLabel* Label1() { return FindControl<QLabel>(window.get(), "Label1"); }
  // Reads the model's rows in their current order, so it reflects any sort done by the header.
  std::vector<std::string> Column(int column) {
    std::vector<std::string> cells;
    const auto* model = Grid()->model();
    for (int row = 0; row < model->rowCount(); ++row)
      cells.push_back(model->index(row, column).data().toString().toStdString());
    return cells;
  }
  // Emitting aboutToShow does what opening that menu title does, without showing the menu.
  void Title(const char* name) { emit Menu(name)->aboutToShow(); }
  void SelectCodes(bool useOr, const std::array<const char*, 4>& boxes) {
    for (int i = 0; i < 4; ++i) {
      const std::string name = "txtCodes" + std::to_string(i + 1);
      // Boxes are filled in order txtCodes1 to txtCodes4. A box left "" takes part in the And/Or
      // test as an empty code.
      FindControl<QLineEdit>(window.get(), name.c_str())->setText(QString::fromLatin1(boxes[static_cast<std::size_t>(i)]));
    }
    FindControl<QRadioButton>(window.get(), useOr ? "optOr" : "optAnd")->setChecked(true);
    FindControl<QPushButton>(window.get(), "cmdOk")->click();
  }
  void ClickHeader(int section) {
    QHeaderView* header = Grid()->horizontalHeader();
    // A real click 5 pixels inside the section, through the header viewport, so the sort runs
    // through the header's own mouse handling.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
  }
  int PickerRow(int classNumber) {
    for (int row = 0; row < List("lst1")->count(); ++row)
      if (WholeValue(List("lst1")->item(row)->text().toStdString()) == classNumber) return row;
    // A missing class records a test failure and returns -1 rather than aborting the test.
    ADD_FAILURE() << "class " << classNumber << " not in the picker";
    return -1;
  }
};

TEST_F(frmListsTest, OpensOnEveryStudentAndSortsByTheHeaderClicked) {
  Open();
  EXPECT_EQ(window->windowTitle(), "Lists");
  EXPECT_TRUE(Grid()->isVisible());
  // Numbers are zero-padded to five digits. The grid shows only active students, and the family
  // column shows 0 for non-family students.
  EXPECT_EQ(Column(0), (std::vector<std::string>{"00007", "00012", "00020"}));  // Cole is temporarily deleted
  EXPECT_EQ(Column(1), (std::vector<std::string>{"Abel, Ann", "baker, Bo", "Dee, Di"}));
  EXPECT_EQ(Column(2), (std::vector<std::string>{"3", "0", "0"}));
  EXPECT_EQ(Column(3), (std::vector<std::string>{"AB", "B", "A"}));
  EXPECT_EQ(Grid()->model()->headerData(2, Qt::Horizontal).toString(), "Fam No.");
  EXPECT_TRUE(Action("mnuPrintToFile")->isEnabled());

  // The first click on a column sorts it ascending and the second descending.
  ClickHeader(3);
  EXPECT_EQ(Column(3), (std::vector<std::string>{"A", "AB", "B"}));
  ClickHeader(3);
  EXPECT_EQ(Column(3), (std::vector<std::string>{"B", "AB", "A"}));
  ClickHeader(1);
  // Names sort by plain character codes, so uppercase "Dee" comes before lowercase "baker".
  EXPECT_EQ(Column(1), (std::vector<std::string>{"Abel, Ann", "Dee, Di", "baker, Bo"}));  // text order

  // Clicking the Master Student Lists title hides the grid.
  Title("mnuMaster");
  EXPECT_FALSE(Grid()->isVisible());
  EXPECT_FALSE(Action("mnuPrintToFile")->isEnabled());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(frmListsTest, ADoubleClickOrEnterOpensTheStudentAndAVanishedOneIsNotFound) {
  Open();
  // Opening a student calls the student door with the row's number and hides the Lists window.
  emit Grid()->doubleClicked(Grid()->model()->index(1, 0));
  EXPECT_EQ(studentDoors, std::vector<std::int16_t>{12});
  EXPECT_FALSE(window->isVisible());

  window->open('S');
  Grid()->setCurrentIndex(Grid()->model()->index(2, 1));
  QTest::keyClick(Grid(), Qt::Key_Return);
  EXPECT_EQ(studentDoors, (std::vector<std::int16_t>{12, 20}));

  window->open('M');
  {
    // A separate process deletes student 7 from the shared file, standing in for another
    // workstation.
    ChildProcess other({PAVOLISTRA_LOCKHOLDER, "student-delete", (session.dataFolder / kStudentsFile.name).string(), "7"});
    ASSERT_EQ(other.wait(), 0);
  }
  dialogs.expect("Network Notice");
  dialogs.expect("Data Entry Problem");
  // The window notices the changed file, reports that student 7 cannot be found, calls no door and
  // stays visible.
  emit Grid()->doubleClicked(Grid()->model()->index(0, 0));
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown.back().lines[0], "Pavolistra can't find Student 7.");
  EXPECT_EQ(studentDoors.size(), 2u);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(frmListsTest, CodeSelectionsListTheStudentsTheyPick) {
  Open();
  struct Case {
    const char* name;
    bool useOr;
    std::array<const char*, 4> boxes;
    std::vector<std::string> numbers;
  } cases[] = {
      {"And A B", false, {"A", "B", "", ""}, {"00007"}},
      {"Or A B", true, {"A", "", "B", ""}, {"00007", "00012", "00015", "00020"}},
      {"And, all empty: everybody, temporarily deleted too", false, {"", "", "", ""},
       {"00007", "00012", "00015", "00020"}},
      {"Or, all empty: nobody", true, {"", "", "", ""}, {}},
      {"only t", false, {"", "t", "", ""}, {"00015"}},
      {"case counts", true, {"a", "b", "", ""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Action("mnuDisplayByCode")->trigger();
    EXPECT_TRUE(FindControl<QWidget>(window.get(), "fraCodes")->isVisible());
    // While the code frame is up, the menus are disabled and the grid is hidden. Confirming
    // reverses both.
    EXPECT_FALSE(Menu("mnuMaster")->menuAction()->isEnabled());  // the menus are off meanwhile
    EXPECT_FALSE(Grid()->isVisible());
    SelectCodes(c.useOr, c.boxes);
    EXPECT_FALSE(FindControl<QWidget>(window.get(), "fraCodes")->isVisible());
    EXPECT_TRUE(Menu("mnuMaster")->menuAction()->isEnabled());
    EXPECT_TRUE(Grid()->isVisible());
    EXPECT_EQ(Column(0), c.numbers);
  }
  Action("mnuDisplayByCode")->trigger();
  // Cancel closes the frame and re-enables the menus without showing any box.
  FindControl<QPushButton>(window.get(), "cmdCancel")->click();
  EXPECT_FALSE(FindControl<QWidget>(window.get(), "fraCodes")->isVisible());
  EXPECT_TRUE(Menu("mnuRosters")->menuAction()->isEnabled());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(frmListsTest, EachCopyPutsItsExactTextOnTheClipboard) {
  Open();
  dialogs.expect("ClipBoard Confirmation");
  Action("mnuCopyAll")->trigger();
  // Each grid row becomes "First Last, number, family, codes" followed by CRLF. Copying leaves the
  // grid unchanged.
  EXPECT_EQ(clipboard.text, "Ann Abel, 7, 3, AB\r\nBo baker, 12, 0, B\r\nDi Dee, 20, 0, A\r\n");
  EXPECT_EQ(dialogs.shown.back().lines, std::vector<std::string>{"This grid has been sent to Windows ClipBoard."});
  EXPECT_EQ(Column(0).size(), 3u);

  dialogs.expect("ClipBoard Confirmation");
  Action("mnuCopyByCode")->trigger();
  EXPECT_EQ(clipboard.text, "");  // cleared first
  // The clipboard is filled only after the code frame is confirmed. A code selection includes
  // temporarily deleted students, so Cole ("tA") is copied.
  SelectCodes(false, {"A", "", "", ""});
  EXPECT_EQ(clipboard.text, "Ann Abel, 7, 3, AB\r\nCy Cole, 15, 0, tA\r\nDi Dee, 20, 0, A\r\n");

  // Abel's all-info line has tab-separated fields, fixed widths and labels, ending in CRLF.
  const std::string abel =
      Pad("Abel, Ann", 30) + "\t    7\tFamily:     3\t" + Pad("1 Elm St", 30) + "\t" + Pad("Springfield", 15) +
      "\tIL  \t62701     \t  Year: 2008\t" + Pad("Mary Abel", 30) +
      "\t555-0101    \t555-0102    \t555-0103    \tBirthDate: Jun 05 2001\tAge: 8\tGrade: 3\tTuition: $10.00"
      "\tCode: AB\tBst: 24   Wst: 20   Hps: 26   Insm: 22   Outsm: 30   Grth: 50   Hght: 48    Sz: 8   \tMsc: " +
      Pad("Loves tap", 64) + "\t 12 5\r\n";
  // "ALL" and an unknown number both start at the first student. The progress history ends at 4,
  // one step per student record including Cole.
  for (const char* start : {"ALL", "999"}) {  // a number nobody has starts with the first
    SCOPED_TRACE(start);
    dialogs.expectInput(start);
    dialogs.expect("Ok . . .");
    Action("mnuAllInfoClipBoard")->trigger();
    EXPECT_EQ(dialogs.inputsShown.back().title, "Master List 4 - All Info");
    ASSERT_EQ(clipboard.text.substr(0, abel.size()), abel);
    EXPECT_NE(clipboard.text.find("\r\nbaker, Bo"), std::string::npos);
    EXPECT_EQ(clipboard.text.find("Cole, Cy"), std::string::npos);  // temporarily deleted
    EXPECT_EQ(dialogs.recordingProgress().history.back(), 4);
  }
  // Starting at 20 leaves only Dee, the last student, so the clipboard holds a single line.
  dialogs.expectInput("20");
  dialogs.expect("Ok . . .");
  Action("mnuAllInfoClipBoard")->trigger();
  EXPECT_EQ(clipboard.text.rfind(Pad("Dee, Di", 30) + "\t   20\t", 0), 0u);
  EXPECT_EQ(std::count(clipboard.text.begin(), clipboard.text.end(), '\n'), 1);
  // An empty answer stops before the "Ok . . ." box and leaves the clipboard cleared.
  dialogs.expectInput("");
  Action("mnuAllInfoClipBoard")->trigger();  // an empty answer stops
  EXPECT_EQ(clipboard.text, "");
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmListsTest, AStudentAddedByAnotherWorkstationShowsAfterTheNextMenuTitle) {
  Open();
  const std::filesystem::path added = folder / "added.bin";
  WriteBytes(added, EncodeStudentRecord(Student(30, "Aaron, Al", "C")));
  {
    // Appending a record from another process grows the shared student file behind the window's
    // back.
    ChildProcess other({"/bin/sh", "-c", "cat '" + added.string() + "' >> '" +
                                             (session.dataFolder / kStudentsFile.name).string() + "'"});
    ASSERT_EQ(other.wait(), 0);
  }
  dialogs.expect("Network Notice");
  // The next menu title reports the change and rebuilds the tables. Display All then puts the new
  // student first by name, and a double-click finds him.
  Title("mnuMaster");
  EXPECT_TRUE(dialogs.done());
  Action("mnuDisplayAll")->trigger();
  EXPECT_EQ(Column(1).front(), "Aaron, Al");
  EXPECT_EQ(Column(0).size(), 4u);
  emit Grid()->doubleClicked(Grid()->model()->index(0, 0));  // found in the rebuilt tables
  EXPECT_EQ(studentDoors, std::vector<std::int16_t>{30});
}

TEST_F(frmListsTest, PrintToFileWritesTheGridInItsOrder) {
  Open();
  // Two clicks on the number column sort it descending, and the file keeps that order.
  ClickHeader(0);
  ClickHeader(0);  // numbers downwards
  const std::filesystem::path file = session.dataFolder / "AllStudents.TXT";
  dialogs.expect("Create An ASCII File", Answer::Yes);
  dialogs.expect("Create An ASCII File", Answer::Cancel);
  // Yes to the first box, then Cancel on the second, which shows the path as its second line: no
  // file is written.
  Action("mnuPrintToFile")->trigger();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(dialogs.shown.back().lines.at(1), file.string());

  dialogs.expect("Create An ASCII File", Answer::Yes);
  dialogs.expect("Create An ASCII File", Answer::Ok);
  dialogs.expect("Ok . . .");
  Action("mnuPrintToFile")->trigger();
  // Each student is the number on a line of its own, followed by one indented line per grid
  // column, giving the column heading and the value.
  EXPECT_EQ(ReadBytes(file),
            "00020\r\n     Name    Dee, Di\r\n     Fam No.    0\r\n     Code(s)    A\r\n"
            "00012\r\n     Name    baker, Bo\r\n     Fam No.    0\r\n     Code(s)    B\r\n"
            "00007\r\n     Name    Abel, Ann\r\n     Fam No.    3\r\n     Code(s)    AB\r\n");

  dialogs.expect("Create An ASCII File", Answer::No);
  // No to the first box disables Print to File.
  Action("mnuPrintToFile")->trigger();
  EXPECT_FALSE(Action("mnuPrintToFile")->isEnabled());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmListsTest, PrintedListsAskTheirQuestionsAndPrintACodeSelection) {
  Open();
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Master Student List", Answer::Yes);
  // The first run has no remembered font, so it asks Font Selection. Answering Yes to the list's
  // Selected Codes question opens the code frame.
  Action("mnuPrint5")->trigger();
  EXPECT_EQ(dialogs.shown.back().lines, std::vector<std::string>{"Selected Codes only?"});
  EXPECT_EQ(dialogs.shown.back().buttons, Buttons::YesNoCancel);
  EXPECT_TRUE(FindControl<QWidget>(window.get(), "fraCodes")->isVisible());
  dialogs.expect("Print Blank Line?", Answer::No);
  dialogs.expect("Ok . . .");
  // Code B with And picks Abel (AB) and baker (B), giving 8 printed texts. The summary reports 2
  // students and $30.00 tuition, and the grid stays hidden.
  SelectCodes(false, {"B", "", "", ""});
  const std::vector<std::string> texts = Texts(printer.texts);
  ASSERT_EQ(texts.size(), 2u + 1u + 1u + 2u + 1u + 1u);
  EXPECT_EQ(texts[3], "(Selected List by Code: B and   and   and  .)");
  EXPECT_EQ(texts[6], "2 students; $30.00 total tuition.");
  EXPECT_FALSE(Grid()->isVisible());

  printer.texts.clear();
  // With a font now remembered, the window asks to confirm it and whether to keep reminding.
  // Cancel on the list question prints nothing.
  dialogs.expect("Confirm Previous Font/Font Size", Answer::Yes);
  dialogs.expect("Previous Font/Font Size - Continue to Remind You?", Answer::Yes);
  dialogs.expect("Master Student List", Answer::Cancel);
  Action("mnuPrint5")->trigger();
  EXPECT_TRUE(printer.texts.empty());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmListsTest, DisplaysAClassRosterAndWritesItsFile) {
  WriteClasses({Class(1, "Tue", "9:00A-10:00", 2), Class(2, "Mon", "4:00P-5:00", 1, true)});
  std::vector<StudentRecord> students = School();
  students[1].Phone1 = "555-0199";
  students[1].Age = "7";
  // Abel and baker both take classes 1 and 2.
  students[1].classSlots = {1, 2};
  students[2].classSlots = {1, 2};
  Open(students);
  Action("mnuDisplayRoster")->trigger();
  EXPECT_EQ(Label1()->text(), "Double Click to Select A Class Roster");
  EXPECT_EQ(List("lst1")->toolTip(), " Double-Click The Class ");
  EXPECT_TRUE(List("lst1")->hasFocus() || !window->isActiveWindow());
  ASSERT_EQ(List("lst1")->count(), 2);
  const QString line = List("lst1")->item(PickerRow(2))->text();
  EXPECT_TRUE(line.endsWith(" 1*"));

  dialogs.expect("Create A Class Roster ASCII File", Answer::Yes);
  dialogs.expect("Create A Class Roster ASCII File", Answer::Ok);
  // Double-clicking a class asks whether to write a file, defaulting to No. Yes then Ok writes
  // CLASS<n>.TXT in the data folder.
  emit List("lst1")->itemDoubleClicked(List("lst1")->item(PickerRow(2)));
  EXPECT_EQ(dialogs.shown.at(0).defaultButton, Answer::No);
  EXPECT_EQ(dialogs.shown.at(0).lines, std::vector<std::string>{"Do you want to send this Class Roster to a File?"});
  EXPECT_FALSE(List("lst1")->isVisible());
  // The label repeats the picker line after two spaces, and that label text heads the file,
  // followed by a " " line and one line per roster row.
  EXPECT_EQ(Label1()->text(), "  " + line);
  ASSERT_EQ(List("lstRoster")->count(), 2);
  const std::string abel = Pad("Abel, Ann", 28) + "    7     3 555-0101     555-0102     555-0103      Age 8";
  // Empty phones appear as "--", each padded to the same width as a real phone.
  const std::string baker = Pad("baker, Bo", 28) + "   12     0 555-0199     --           --            Age 7";
  EXPECT_EQ(List("lstRoster")->item(0)->text().toStdString(), abel);
  EXPECT_EQ(ReadBytes(session.dataFolder / "CLASS2.TXT"),
            "  " + line.toStdString() + "\r\n \r\n" + abel + "\r\n" + baker + "\r\n");
  EXPECT_EQ(List("lstRoster")->font().pointSizeF(), 8.25);
  EXPECT_TRUE(dialogs.done());

  // Esc closes the roster first, then leaves to the window the user came from.
  FindControl<QPushButton>(window.get(), "btnEsc")->click();
  EXPECT_FALSE(List("lstRoster")->isVisible());
  EXPECT_EQ(mainDoors, 0);
  FindControl<QPushButton>(window.get(), "btnEsc")->click();
  EXPECT_EQ(mainDoors, 1);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(frmListsTest, PrintsTheHighlightedClassesOneJobEachFromTheInstructionLine) {
  WriteClasses({Class(1, "Tue", "9:00A-10:00", 2), Class(2, "Mon", "4:00P-5:00", 1, true),
                Class(3, "Mon", "9:00A-10:00", 0), Class(4, "Wed", "9:00A-10:00", 1)});
  std::vector<StudentRecord> students = School();
  // Cole takes classes 1 and 4.
  students[0].classSlots = {1, 4};  // Cole in class 4
  Open(students);
  dialogs.expect("Font Selection", Answer::Yes);
  Action("mnuRoster1")->trigger();
  EXPECT_EQ(Label1()->text(), "Highlight the class or classes to print, then click HERE.");
  EXPECT_EQ(List("lst1")->toolTip(), " To Print Only ONE Class, Double-click The Class ");
  for (int c : {1, 2, 3, 4}) List("lst1")->item(PickerRow(c))->setSelected(true);
  dialogs.expect("Print Blank Line?", Answer::No);
  dialogs.expect("Ok . . .");
  // Clicking the instruction label prints one job per highlighted class that has students, and
  // then hides the picker.
  QTest::mouseClick(Label1(), Qt::LeftButton);
  EXPECT_EQ(printer.jobsEnded, 3);  // class 3 has nobody
  EXPECT_FALSE(List("lst1")->isVisible());

  // Enter on a picker line prints that class alone.
  printer.jobsEnded = 0;
  dialogs.expect("Confirm Previous Font/Font Size", Answer::Yes);
  dialogs.expect("Previous Font/Font Size - Continue to Remind You?", Answer::Yes);
  Action("mnuRoster1")->trigger();
  dialogs.expect("Print Blank Line?", Answer::No);
  dialogs.expect("Ok . . .");
  // Setting only the current row, with no selection, shows that Enter prints the current line's
  // class alone.
  List("lst1")->setCurrentRow(PickerRow(4), QItemSelectionModel::NoUpdate);
  QTest::keyClick(List("lst1"), Qt::Key_Return);
  EXPECT_EQ(printer.jobsEnded, 1);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmListsTest, MenusInTheirOrderWithEveryOtherListCarriedOut) {
  Open();
  QStringList titles;
  for (QAction* action : window->menuBar()->actions()) titles << action->text();
  EXPECT_EQ(titles, (QStringList{"&Master Student Lists", "&Rosters", "&Other Lists", "&GoTo", "&Print to File"}));
  for (const char* name : {"mnuBirthdaysDisplay", "mnuFamilies", "mnuASCII1", "mnuWhosNotHere", "mnuSRC", "mnuSSC"})
    EXPECT_TRUE(Action(name)->isEnabled()) << name;
  EXPECT_EQ(Action("mnuCodeList")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(Action("mnuFonts")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));

  // The code definition list shows the defined codes only.
  Action("mnuCodeList")->trigger();
  EXPECT_TRUE(List("lstCodes")->isVisible());
  EXPECT_EQ(List("lstCodes")->width(), TwipsToPixels(3000, window->logicalDpiX()));
  Action("mnuCodeList")->trigger();
  EXPECT_FALSE(List("lstCodes")->isVisible());

  Action("mnuDisplayHelp")->trigger();
  Action("mnuCopyHelp")->trigger();
  Action("mnuRostersHelp")->trigger();
  // Each help entry records one request. The test checks the first request's starting topic, the
  // second's title and the third's last topic.
  ASSERT_EQ(help.shown.size(), 3u);
  EXPECT_EQ(help.shown[0].first, 697);
  EXPECT_EQ(help.shown[1].title, "Exporting the Student Data To ClipBoard");
  EXPECT_EQ(help.shown[2].last, 1621);

  Action("mnuFRD")->trigger();
  EXPECT_EQ(familyDoors, 1);
  // Reopened in 'F' mode, the student action calls the student door with 0 rather than a student
  // number.
  window->open('F');
  Action("mnuSRD")->trigger();
  EXPECT_EQ(studentDoors, std::vector<std::int16_t>{0});
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

TEST_F(frmListsTest, RosterAttendanceSheetOpensAttendanceSelections) {
  Open();
  QAction* entry = Action("mnuRosterAttendance");
  EXPECT_TRUE(entry->isEnabled());
  entry->trigger();
  QWidget* selections = nullptr;
  // The attendance selections window is a separate top-level widget, found by its object name
  // among the visible ones.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmAttendRoster" && w->isVisible()) selections = w;
  ASSERT_NE(selections, nullptr);
  EXPECT_EQ(selections->windowTitle(), "Attendance Selections");
  // While it is open, its menu entry and the Lists window are disabled. Its Cancel enables both
  // again.
  EXPECT_FALSE(entry->isEnabled());
  EXPECT_FALSE(window->isEnabled());
  FindControl<QPushButton>(selections, "cmdCancel")->click();
  EXPECT_TRUE(entry->isEnabled());
  EXPECT_TRUE(window->isEnabled());
}

}  // namespace
}  // namespace pv::test
