// The class list window driven through its menus and picker, with the
// scripted person answering and a recording printer; and the Classes
// window's doors to it and to the measurements.
#include "classes/frmClassList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ClassListsFixture.h"
#include "FindControl.h"
#include "Processes.h"
#include "classes/ClassLines.h"
#include "classes/ClassListPrint.h"
#include "classes/ClassListing.h"
#include "classes/WeeklySchedule.h"
#include "classes/frmClasses.h"
#include "records/QtPrinter.h"
#include "records/TextRecords.h"

namespace pv::test {
namespace {

// Returns the first visible top-level widget with this object name, or null if there is none.
// Hidden windows are skipped, so a window closed earlier in a test is not returned in place of one
// opened later.
QWidget* TopLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
  return nullptr;
}

// Five classes, the fourth deleted. The picker tests rely on the studios "1", "12" and "2" sorting
// as text, and on the teachers "Ann" and "ann" differing only in case.
struct frmClassListTest : ClassListsFixture {
  // The parent passed to ShowClassList, shown in SetUp so the tests can check that it is disabled
  // while the class list window is open.
  QWidget classesWindow;
  // QPointer turns null if the window is deleted once closed, so TearDown and the close checks
  // test for null before using it.
  QPointer<frmClassList> window;
  std::vector<ClassRecord> classes{
      Class(1, "Tue", "4:00P-5:00", "Tap", "Ann", "1", 7),
      Class(2, "Mon", "4:30P-5:30", "TAP I", "Ann Marie", "12", 4, true),
      Class(3, "Mon", "9:00A-10:00", "Adult tap", "Bo", "2", 0),
      Deleted(Class(4, "Mon", "8:00A-9:00", "Jazz", "Cy", "1", 0)),
      Class(5, "Wed", "6:00P-7:00", "Jazz", "ann", "1", 9),
  };

  void SetUp() override { classesWindow.show(); }
  // Accepts a window that is still open, then processes events so that work deferred by the close
  // finishes before the next test.
  void TearDown() override {
    if (window) window->accept();
    QApplication::processEvents();
  }
  // Every opening of the window shows an Information box, so it is scripted here before
  // ShowClassList runs.
  void Open() {
    WriteClasses(classes);
    dialogs.expect("Information");
    window = ShowClassList(session, &classesWindow);
    ASSERT_TRUE(window);
  }
  // Finds the menu action by object name and triggers it, as choosing the entry would.
  void Trigger(const char* name) { FindControl<QAction>(window, name)->trigger(); }
  QListWidget* List(const char* name) { return FindControl<QListWidget>(window, name); }
  // A hidden list reads as empty, so "nothing shown" passes whether the list was hidden or
  // emptied.
  std::vector<std::string> Shown() {
    std::vector<std::string> lines;
    QListWidget* list = List("lstResult");
    if (list->isHidden()) return lines;
    for (int row = 0; row < list->count(); ++row) lines.push_back(list->item(row)->text().toStdString());
    return lines;
  }
  // Reduces each shown line to its WholeValue, so tests can compare the order of the classes as a
  // list of numbers.
  std::vector<int> ShownNumbers() {
    std::vector<int> numbers;
    for (const std::string& line : Shown()) numbers.push_back(WholeValue(line));
    return numbers;
  }
  std::vector<std::string> Picker() {
    std::vector<std::string> values;
    for (int row = 0; row < List("lstPicker")->count(); ++row)
      values.push_back(List("lstPicker")->item(row)->text().toStdString());
    return values;
  }
  // Requires exactly one exact match, then emits the double click that the window reacts to.
  void Pick(const char* value) {
    const QList<QListWidgetItem*> found = List("lstPicker")->findItems(QString::fromLatin1(value), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << value;
    emit List("lstPicker")->itemDoubleClicked(found[0]);
  }
  // Another workstation's try of the class file's lock: true when it got it.
  bool OtherWorkstationGetsTheLock() {
    // Runs the lock-holder helper in "try" mode on the class file; an exit code of 0 means it got
    // the lock.
    ChildProcess other({PAVOLISTRA_LOCKHOLDER, "try", (session.dataFolder / kClassFile.name).string()});
    return other.wait() == 0;
  }
};

TEST_F(frmClassListTest, HoldsTheClassFileAsTheMenusOpenAndEscGoesInTwoSteps) {
  Open();
  EXPECT_EQ(window->windowTitle(), "Display / Print Class Lists");
  EXPECT_FALSE(classesWindow.isEnabled());
  // The window opens with an Information box and then holds the class file, so another workstation
  // cannot lock it.
  EXPECT_EQ(dialogs.shown.back().icon, Icon::Information);
  EXPECT_TRUE(window->holdsClassFile());
  EXPECT_FALSE(OtherWorkstationGetsTheLock());
  EXPECT_TRUE(List("lstResult")->isHidden());

  Trigger("mnuDsplyNum");  // reads through the held file, then lets it go
  // Numerical order; the deleted fourth record's line reads as 0.
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{1, 2, 3, 0, 5}));
  EXPECT_EQ(Shown()[0], ClassLine(ClassLineForm::Display, classes[0], 1));
  EXPECT_FALSE(window->holdsClassFile());
  EXPECT_TRUE(OtherWorkstationGetsTheLock());

  // Emitting aboutToShow acts as opening the Print menu, which takes the lock again.
  emit FindControl<QMenu>(window, "mnuPrint")->aboutToShow();
  EXPECT_TRUE(window->holdsClassFile());
  emit FindControl<QMenu>(window, "mnuDisplay")->aboutToShow();  // held once, not twice
  Trigger("mnuDsplyChrono");
  // Chronological order goes by day, then by time: Mon 8:00A (4), Mon 9:00A (3), Mon 4:30P (2),
  // Tue (1), Wed (5).
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{4, 3, 2, 1, 5}));
  EXPECT_EQ(Shown()[1], ClassLine(ClassLineForm::Chronological, classes[2], 3));

  QTest::keyClick(window, Qt::Key_Escape);  // hides the list only
  EXPECT_TRUE(window && window->isVisible());
  EXPECT_TRUE(List("lstResult")->isHidden());
  EXPECT_FALSE(classesWindow.isEnabled());
  // With the list already hidden, Esc closes the window, enables the Classes window again and lets
  // go of the lock.
  FindControl<QPushButton>(window, "cmdEscape")->click();
  EXPECT_TRUE(!window || !window->isVisible());
  EXPECT_TRUE(classesWindow.isEnabled());
  EXPECT_TRUE(OtherWorkstationGetsTheLock());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmClassListTest, TheSearchesAndPickersShowTheirLists) {
  Open();
  // The answer matches descriptions whatever their case: "Tap", "TAP I" and "Adult tap" are shown,
  // but neither Jazz class is.
  dialogs.expectInput("tap");
  Trigger("mnuDsplyDesc");
  EXPECT_EQ(dialogs.inputsShown.back().title, "What Type of Classes?");
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{1, 2, 3}));

  dialogs.expectInput("");  // an empty answer shows nothing
  Trigger("mnuDsplyDesc");
  EXPECT_TRUE(Shown().empty());
  // A cancelled input box also shows nothing, and the lock is still let go.
  dialogs.expectInput(std::nullopt);
  Trigger("mnuDsplyDesc");
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(window->holdsClassFile());

  Trigger("mnuDsplyStudio");
  // Each studio appears once, sorted as text, so "12" comes before "2".
  EXPECT_EQ(Picker(), (std::vector<std::string>{"Studio 1", "Studio 12", "Studio 2"}));
  EXPECT_FALSE(List("lstPicker")->isHidden());
  Pick("Studio 1");
  EXPECT_TRUE(List("lstPicker")->isHidden());
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(Shown()[1], ClassLine(ClassLineForm::Studio, classes[1], 2));

  Trigger("mnuDsplyTeacher");
  // Teachers are listed once each and sorted with capitals first. "ann" stays apart from "Ann",
  // and "Cy", who has only the deleted class, is left out.
  EXPECT_EQ(Picker(), (std::vector<std::string>{"Ann", "Ann Marie", "Bo", "ann"}));
  EXPECT_TRUE(window->holdsClassFile());  // until the teacher's list is made
  // Picking a teacher also shows a summary box titled with that teacher's name.
  dialogs.expect("Ann");
  Pick("Ann");
  EXPECT_FALSE(window->holdsClassFile());
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(Shown()[0], ClassLine(ClassLineForm::Teacher, classes[0], 1));
  // Classes 1 and 2 hold 7 + 4 = 11 students, so the average is 11 / 2 = 5.50.
  EXPECT_EQ(dialogs.shown.back().lines, (std::vector<std::string>{"Number of Classes = 2", "", "Total Students = 11",
                                                                  "", "Average Class Size = 5.50"}));
  EXPECT_TRUE(printer.texts.empty());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmClassListTest, EveryListPrints) {
  Open();
  // A cancelled font prints nothing.
  for (const char* entry : {"mnuPrntNum", "mnuPrntChrono"}) {
    // Cancelling the font box leads to a Print Problem box, which is cancelled as well, and
    // nothing is printed.
    dialogs.expect("Font Selection", Answer::Cancel);
    dialogs.expect("Print Problem", Answer::Cancel);
    Trigger(entry);
  }
  dialogs.expectInput("jazz");
  dialogs.expect("Font Selection", Answer::Cancel);
  dialogs.expect("Print Problem", Answer::Cancel);
  Trigger("mnuPrntDesc");
  // The list is still displayed even though the print was cancelled.
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{5}));  // shown, not printed
  EXPECT_TRUE(printer.texts.empty());
  EXPECT_TRUE(dialogs.done());
  session.print.chosenFontSize = 10;

  // Each print entry with its optional description answer, its optional picker value, the expected
  // title, the Tab column its lines start at, and the class numbers expected in that column.
  struct Case {
    const char* name;
    const char* entry;
    std::optional<std::string> answer;  // the description asked for
    const char* pick;
    const char* title;
    int column;  // the lines' Tab column
    std::vector<int> numbers;
  } cases[] = {
      {"numerical", "mnuPrntNum", {}, nullptr, "List of Classes - Numerical Order", 10, {1, 2, 3, 5}},
      {"chronological", "mnuPrntChrono", {}, nullptr, "List of Classes - Chronological Order", 13, {3, 2, 1, 5}},
      {"by description", "mnuPrntDesc", "tap", nullptr, "List of tap Classes", 11, {1, 2, 3}},
      {"by studio", "mnuPrntStudio", {}, "Studio 1", "List of Classes - Studio 1", 11, {1, 2, 5}},
      {"by teacher", "mnuPrntTeacher", {}, "Ann", "List of Classes - Instructor: Ann", 11, {1, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The number of jobs ended before this print is also the index of this print's job.
    const int job = printer.jobsEnded;
    if (c.answer) dialogs.expectInput(*c.answer);
    dialogs.expect("Font Selection", Answer::Yes);
    dialogs.expect("Ok . . .");
    // Only the teacher print shows the summary box named after the teacher.
    if (std::string(c.name) == "by teacher") dialogs.expect("Ann");
    Trigger(c.entry);
    if (c.pick) Pick(c.pick);
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(printer.jobsEnded, job + 1);
    // The second printed text of the job is the title, framed by "* * ".
    EXPECT_EQ(Job(job)[1].text, "* * " + std::string(c.title) + " * *");
    std::vector<int> numbers;
    // The first four characters of each line at the Tab column are read as the class number; the
    // printed lists leave out the deleted class.
    for (const std::string& line : AtColumn(job, c.column)) numbers.push_back(WholeValue(line.substr(0, 4)));
    EXPECT_EQ(numbers, c.numbers);  // the teacher's ends with the totals line
    EXPECT_FALSE(window->holdsClassFile());
  }
  // Job 4 is the fifth case, the teacher's list; its last line holds the totals.
  EXPECT_EQ(AtColumn(4, 11).back(), "Total Students =  11  -  Average Class Size = 5.50");
  EXPECT_EQ(session.print.printJobNumber, 5);

  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmClassListTest, SeventyClassesGoOnToPageTwo) {
  classes.clear();
  // Seventy classes alike, with the tenth deleted, so 69 lines are printed.
  for (int n = 1; n <= 70; ++n) classes.push_back(Class(n, "Mon", "4:00P-5:00", "Tap", "Ann", "1", 2));
  classes[9] = Deleted(classes[9]);
  Open();
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  Trigger("mnuPrntNum");
  EXPECT_EQ(AtColumn(0, 10).size(), 69u);
  std::vector<std::string> pageTwo;
  // Page two's only bold text is the repeated title with its page number, and there is no third
  // page.
  for (const PrintedText& t : printer.onPage(2))
    if (t.bold) pageTwo.push_back(t.text);
  EXPECT_EQ(pageTwo, std::vector<std::string>{"List of Classes - Numerical Order - Page 2"});
  EXPECT_EQ(printer.onPage(3).size(), 0u);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmClassListTest, TheWeeklyScheduleOfAStudio) {
  Open();
  // No CALENDAR.DAT: a box naming it, and no picker.
  dialogs.expect("Weekly Schedule");
  Trigger("mnuPrntSchedule");
  EXPECT_TRUE(List("lstPicker")->isHidden());
  EXPECT_FALSE(window->holdsClassFile());

  InstallCalendarFile(session);
  session.print.chosenFontSize = 8;
  Trigger("mnuPrntSchedule");
  EXPECT_EQ(Picker(), (std::vector<std::string>{"Studio 1", "Studio 12", "Studio 2"}));
  // The font and Ok boxes come only after a studio is picked, so they are scripted between the
  // trigger and the pick.
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  Pick("Studio 1");
  EXPECT_EQ(session.print.printJobNumber, kWeeklyScheduleJob);
  EXPECT_EQ(session.print.recommendedFont, "Courier New  or  Condensed");
  EXPECT_TRUE(List("lstPicker")->isHidden());
  EXPECT_EQ(printer.onPage(1)[0].text, "Main Street, Studio 1 ");
  // Tuesday 4:00P-5:00 in Studio 1; Studio 12's Monday class is not there.
  bool tuesday = false;
  // Every row starting " 4:00P" overwrites the flag, so the last such row on page one must have
  // Tap in the Tuesday column alone.
  for (const PrintedText& t : printer.onPage(1)) {
    if (t.text.rfind(" 4:00P", 0) != 0) continue;
    tuesday = t.text == " 4:00P |              | Tap          |              |              |              |"
                        "              |             ";
  }
  EXPECT_TRUE(tuesday);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmClassListTest, PrinterAdjustmentDisablesTheWindowWhileOpen) {
  Open();
  // The printer adjustment window opens as its own top-level window, and the class list window
  // stays disabled until it is accepted.
  Trigger("mnuNudge");
  QWidget* nudge = TopLevel("frmNudge");
  ASSERT_TRUE(nudge);
  EXPECT_FALSE(window->isEnabled());
  static_cast<QDialog*>(nudge)->accept();
  EXPECT_TRUE(window->isEnabled());
  EXPECT_TRUE(dialogs.done());
}

// One word from pdftotext's bounding-box output. Pages count from 1, and the coordinates are in
// points from the page's top left corner.
struct PdfWord {
  int page;
  double xMin, yMin;
  std::string text;
};

// Every word of a PDF file with its page and top left corner, in points.
std::vector<PdfWord> WordsOf(const std::filesystem::path& pdf) {
  // The output of pdftotext is read in full through a pipe. If popen fails, the text is empty and
  // no words are returned.
  const std::string command = "pdftotext -bbox '" + pdf.string() + "' -";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  std::string html;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe)) html += buffer;
  if (pipe) ::pclose(pipe);
  std::vector<PdfWord> words;
  // Either a page tag, which has no captures, or a word with its xMin, its yMin and its text.
  const std::regex tag(R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)"[^>]*>([^<]*)</word>)re");
  int page = 0;
  for (std::sregex_iterator i(html.begin(), html.end(), tag), end; i != end; ++i) {
    // An empty first capture can only come from the page branch. Page starts at 0, so the first
    // page's words get 1.
    if ((*i)[1].length() == 0) {
      ++page;
      continue;
    }
    words.push_back({page, std::stod((*i)[1]), std::stod((*i)[2]), (*i)[3]});
  }
  return words;
}

// The chronological list and a studio's weekly schedule printed through the Qt
// printer into PDF files (kept in the folder PAVOLISTRA_CLASS_PDF names, to be
// looked at): the day headings stand over their columns, every row's bars
// line up, and the second page holds the evening.
TEST_F(frmClassListTest, TheScheduleAndTheChronologicalListPrintToPdf) {
  // A late Sunday class that must fall on page two, and a Friday class that must sit in the Friday
  // column.
  classes.push_back(Class(6, "Sun", "11:00P-12:00", "Late Jazz", "Flo", "1", 3));
  classes.push_back(Class(7, "Fri", "9:30A-11:00", "Ballet II", "Gus", "1", 12));
  Open();
  InstallCalendarFile(session);
  const char* kept = std::getenv("PAVOLISTRA_CLASS_PDF");
  // The PDFs go to the temporary folder unless the environment variable names another folder.
  const std::filesystem::path out = kept ? std::filesystem::path(kept) : folder.path();
  QtPrinter pdfPrinter;
  // The session prints through a real QtPrinter with that printer's fonts. The recording printer
  // is put back once the schedule is printed.
  session.printer = &pdfPrinter;
  session.print.printerFonts = pdfPrinter.fonts();

  pdfPrinter.setPdfPath(QString::fromStdString((out / "chronological.pdf").string()));
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  Trigger("mnuPrntChrono");
  const std::vector<PdfWord> list = WordsOf(out / "chronological.pdf");
  // Returns the first word with exactly this text. A missing word records a failure and yields a
  // zeroed PdfWord, so the later checks still run.
  auto first = [](const std::vector<PdfWord>& words, const std::string& text) {
    for (const PdfWord& w : words)
      if (w.text == text) return w;
    ADD_FAILURE() << text << " not printed";
    return PdfWord{};
  };
  for (const char* day : {"Monday", "Tuesday", "Wednesday", "Friday", "Sunday"})
    EXPECT_NEAR(first(list, day).xMin, first(list, "Monday").xMin, 0.5) << day;
  EXPECT_GT(first(list, "Adult").xMin, first(list, "Monday").xMin + 10) << "classes indented under the days";
  // pdftotext measures y downward from the top, so Monday's smaller yMin puts the heading above
  // the classes.
  EXPECT_LT(first(list, "Monday").yMin, first(list, "Adult").yMin);

  pdfPrinter.setPdfPath(QString::fromStdString((out / "schedule.pdf").string()));
  session.print.chosenFontSize = 8;
  Trigger("mnuPrntSchedule");
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  Pick("Studio 1");
  EXPECT_TRUE(dialogs.done());
  session.printer = &printer;
  const std::vector<PdfWord> schedule = WordsOf(out / "schedule.pdf");
  ASSERT_FALSE(schedule.empty());
  EXPECT_EQ(first(schedule, "Tap").page, 1);
  EXPECT_EQ(first(schedule, "Late").page, 2);
  // The k-th bar of every row of a page at one place.
  std::map<std::pair<int, double>, std::vector<double>> bars;  // page and row: the bars' places
  for (const PdfWord& w : schedule)
    if (w.text == "|") bars[{w.page, w.yMin}].push_back(w.xMin);
  ASSERT_EQ(bars.size(), 96u);
  // The first row on the first page serves as the model for all the others.
  const std::vector<double>& model = bars.begin()->second;
  ASSERT_EQ(model.size(), 7u);
  for (const auto& [row, places] : bars) {
    ASSERT_EQ(places.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) EXPECT_NEAR(places[k], model[k], 0.5);
  }
  // Each day's heading over its column: between its bar and the next one.
  const char* days[] = {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"};
  // A heading may start at most 12 points left of its column's bar and must end before the next
  // bar; Sunday has no right bound.
  for (std::size_t k = 0; k < 7; ++k) {
    const double x = first(schedule, days[k]).xMin;
    EXPECT_GT(x, model[k] - 12) << days[k];
    if (k + 1 < 7) {
      EXPECT_LT(x, model[k + 1]) << days[k];
    }
  }
  EXPECT_GT(first(schedule, "Ballet").xMin, model[4]);  // Friday
  EXPECT_LT(first(schedule, "Ballet").xMin, model[5]);
}

// The list window is not opened through Open here, so the fixture's window stays null and TearDown
// only processes events.
struct ClassesDoorsTest : frmClassListTest {};

TEST_F(ClassesDoorsTest, ListsOfClassesFollowsTheClassesWindowAndMeasurementsAreRefusedInReadOnly) {
  WriteClasses(classes);
  QWidget mainWindow;
  mainWindow.show();
  QPointer<frmClasses> classesWin = ShowClasses(session, &mainWindow);
  ASSERT_TRUE(classesWin);
  auto* lists = FindControl<QPushButton>(classesWin, "cmdListClasses");
  auto* mnuLists = FindControl<QAction>(classesWin, "mnuLists");
  EXPECT_TRUE(lists->isEnabled());
  // While a New class is being typed, both ways into the lists are disabled, but measurements stay
  // enabled.
  FindControl<QPushButton>(classesWin, "cmdAdd")->click();  // New
  EXPECT_FALSE(lists->isEnabled());
  EXPECT_FALSE(mnuLists->isEnabled());
  EXPECT_TRUE(FindControl<QAction>(classesWin, "mnuEnterMeasurements")->isEnabled());
  QTest::keyClick(classesWin, Qt::Key_Escape);  // cancels the New
  EXPECT_TRUE(lists->isEnabled());

  dialogs.expect("Information");
  // Opening the list window from the button disables the Classes window. With no list shown, a
  // single Esc closes the list window.
  lists->click();
  auto* listWindow = static_cast<frmClassList*>(TopLevel("frmClassList"));
  ASSERT_TRUE(listWindow);
  EXPECT_FALSE(classesWin->isEnabled());
  QTest::keyClick(listWindow, Qt::Key_Escape);
  EXPECT_TRUE(classesWin->isEnabled());

  // The Ctrl+L shortcut only reaches an active window, so the test waits for the Classes window to
  // become active.
  classesWin->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(classesWin));
  dialogs.expect("Information");
  QTest::keySequence(classesWin, QKeySequence(Qt::CTRL | Qt::Key_L));
  EXPECT_TRUE(dialogs.done());
  QWidget* second = TopLevel("frmClassList");
  ASSERT_TRUE(second);
  // Each opening makes a new list window, not the one closed before.
  EXPECT_NE(second, listWindow);
  listWindow = static_cast<frmClassList*>(second);
  EXPECT_FALSE(classesWin->isEnabled());
  listWindow->reject();
  EXPECT_TRUE(classesWin->isEnabled());

  // In read-only mode, the measurements entry shows an Access Problem box, opens no measurement
  // window and leaves the Classes window enabled.
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  FindControl<QAction>(classesWin, "mnuEnterMeasurements")->trigger();
  EXPECT_EQ(dialogs.shown.back().lines[0], "Sorry, you have read access only; you can not change any data.");
  EXPECT_EQ(TopLevel("frmClassMeasure"), nullptr);
  EXPECT_TRUE(classesWin->isEnabled());
  EXPECT_TRUE(dialogs.done());
  // The window is closed and events are processed before the local main window goes out of scope.
  classesWin->accept();
  QApplication::processEvents();
}

}  // namespace
}  // namespace pv::test
