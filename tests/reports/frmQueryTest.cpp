// The Query window driven through its options, buttons and lists, with the
// scripted person answering its boxes and a recording printer.
#include "reports/frmQuery.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "FindControl.h"
#include "FolderSnapshot.h"
#include "QueryFixture.h"

namespace pv::test {
namespace {

// Left-justifies text in a field of width characters, e.g. Pad("Dee, Di", 25) is the 7 letters
// followed by 18 spaces; callers keep text no longer than width.
std::string Pad(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// Each display callback the window is given is recorded here, so a test can check which record, if
// any, the window went to when it left.
struct frmQueryTest : QueryFixture {
  // Student numbers handed to the student display, in call order; a 0 means the student display
  // shows its own student again.
  std::vector<std::int16_t> studentDoors;
  std::vector<std::int16_t> familyDoors;
  // Times the window handed control back to the main menu.
  int mainDoors = 0;
  std::unique_ptr<frmQuery> window;

  // The school's data is written before the window is built and opened; from is the opener's
  // letter ('M', 'S' or 'F' in these tests), which decides where leaving returns to.
  void Open(char from = 'M') {
    WriteSchool();
    window = std::make_unique<frmQuery>(
        session, DisplayDoors{[this](std::int16_t n) { studentDoors.push_back(n); },
                            [this](std::int16_t n) { familyDoors.push_back(n); }, [this] { ++mainDoors; }});
    window->open(from);
  }
  template <class T>
  T* Control(const char* name) { return FindControl<T>(window.get(), name); }
  QListWidget* List(const char* name) { return Control<QListWidget>(name); }
  // The radio button's name is built from the number, e.g. Choose(5) clicks "optQ5".
  void Choose(int query) { Control<QRadioButton>(("optQ" + std::to_string(query)).c_str())->click(); }
  void Ok() { Control<QPushButton>("cmdOk")->click(); }
  // Chooses the query, answers its input box and clicks Ok.
  void Ask(int query, const std::string& answer, bool print = false) {
    Choose(query);
    // optDP1 asks for a printout and optDP0 for an on-screen list.
    Control<QRadioButton>(print ? "optDP1" : "optDP0")->click();
    // The answer is queued before Ok because the input box appears during the click and the
    // scripted person answers from this queue.
    dialogs.expectInput(answer);
    Ok();
  }
  std::vector<std::string> Lines(const char* name) {
    std::vector<std::string> lines;
    // A hidden list yields no lines, so a query that ends without showing its list compares equal
    // to an empty expectation.
    if (!List(name)->isVisible()) return lines;
    for (int row = 0; row < List(name)->count(); ++row) lines.push_back(List(name)->item(row)->text().toStdString());
    return lines;
  }
  // The signal is emitted directly, so the row is picked by index and no mouse position or
  // scrolling is involved.
  void DoubleClick(const char* name, int row) { emit List(name)->itemDoubleClicked(List(name)->item(row)); }
};

// One student search: the query number, the typed answer, the temporary-deletion box and the exact
// list lines expected.
struct SearchCase {
  int query;
  const char* answer;
  bool eliminateTemp;
  std::vector<std::string> lines;  // empty: the query ends without a list
  const char* countBox;            // the count box's title, or nullptr
};

TEST_F(frmQueryTest, EachStudentSearchShowsItsExactLines) {
  // Age titles are indented by 22 blanks, the other titles by 16, 12 or 10.
  const std::string ages = Blanks(22);
  const std::vector<SearchCase> cases{
      {2, "9+", false, {ages + "Students Age 9+", "", Blanks(15) + Pad("Cole, Cy", 25) + "9 ", Blanks(15) + Pad("Dee, Di", 25) + "10"}, nullptr},
      {2, "9+", true, {ages + "Students Age 9+", "", Blanks(15) + Pad("Dee, Di", 25) + "10"}, nullptr},
      {2, "7-", false, {ages + "Students Age 7-", "", Blanks(15) + Pad("baker, Bo", 25) + "7 "}, nullptr},
      {2, "100", false, {}, nullptr},
      {2, "1", false, {}, nullptr},
      // Below 1960: no year the four-character field could hold is asked for.
      {4, "98", false, {}, nullptr},
      {4, "1950", false, {}, nullptr},
      {4, "2008", false, {Blanks(16) + "Students with Year 2008", "", Blanks(12) + Pad("Abel, Ann", 30), Blanks(12) + Pad("Cole, Cy", 30)}, "Students with Year 2008"},
      {1, "abc", false, {Blanks(12) + "Students with Guardian abc", " ", "  (Double-click a student to go to that SRD.)", " ", "   12 " + Pad("baker, Bo", 25) + Pad("Jo ABC", 30)}, nullptr},
      {6, "tap", false, {Blanks(16) + "Students with tap", "", Blanks(12) + Pad("Abel, Ann", 30)}, nullptr},
      {7, "6270", true, {Blanks(16) + "Students with Postal Code 6270", "", Blanks(12) + Pad("Abel, Ann", 30), Blanks(12) + Pad("baker, Bo", 30)}, nullptr},
      // Temporarily deleted students always count here: the box cannot be ticked.
      {0, "0", true, {Blanks(10) + "Students in 0 Classes", "", Pad("Cole, Cy", 25)}, "Students in 0 Classes"},
      {0, "1", false, {Blanks(10) + "Students in 1 Classes", "", Pad("baker, Bo", 25) + " 5", Pad("Dee, Di", 25) + " 5"}, "Students in 1 Classes"},
  };
  // One window serves every case; options() brings the choices back after each list.
  Open();
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.query) + " \"" + c.answer + "\"");
    window->options();
    Choose(c.query);
    // Set after the query is chosen, because choosing some queries clears and disables this box.
    Control<QCheckBox>("chkTemp")->setChecked(c.eliminateTemp);
    if (c.countBox) dialogs.expect(c.countBox);
    dialogs.expectInput(std::string(c.answer));
    Ok();
    // done() holds only when every scripted box and answer was used.
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(Lines("lst1"), c.lines);
    // The options and the list take turns: optQ8 is visible exactly when the query left no list.
    EXPECT_EQ(Control<QRadioButton>("optQ8")->isVisible(), c.lines.empty());
  }
  ASSERT_FALSE(dialogs.shown.empty());
  // The last count box belongs to the final case, whose list holds two students.
  EXPECT_EQ(dialogs.shown.back().lines, std::vector<std::string>{"There are 2 students on this list."});
  // Display-only runs never start a print job.
  EXPECT_EQ(printer.texts.size(), 0u);
}

TEST_F(frmQueryTest, TheOptionRules) {
  Open();
  EXPECT_EQ(window->windowTitle(), "? ? Query ? ?");
  // The Options menu is hidden while the options themselves are showing and appears once a query
  // has run.
  EXPECT_FALSE(Control<QAction>("mnuOptions")->isVisible());
  const std::pair<const char*, QKeySequence> keys[] = {
      {"mnuFonts", QKeySequence(Qt::CTRL | Qt::Key_F)}, {"mnuOptions", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"mnuSRD", QKeySequence(Qt::Key_F5)},            {"mnuFRD", QKeySequence(Qt::Key_F6)},
      {"mnuMainMenu", QKeySequence(Qt::CTRL | Qt::Key_W)}};
  for (const auto& [name, key] : keys) EXPECT_EQ(Control<QAction>(name)->shortcut(), key) << name;
  EXPECT_EQ(List("lst1")->font().family(), "Courier New");
  EXPECT_DOUBLE_EQ(List("lst1")->font().pointSizeF(), 8.25);
  EXPECT_TRUE(List("lst1")->font().bold());
  Ok();  // no option chosen: nothing
  EXPECT_TRUE(dialogs.inputsShown.empty());
  // For queries 0, 3, 5, 8 and 9 the temporary-deletion box is disabled and cleared even if it was
  // ticked before the choice.
  for (int q : {0, 3, 5, 8, 9}) {
    Control<QCheckBox>("chkTemp")->setChecked(true);
    Choose(q);
    EXPECT_FALSE(Control<QCheckBox>("chkTemp")->isEnabled()) << q;
    EXPECT_FALSE(Control<QCheckBox>("chkTemp")->isChecked()) << q;
  }
  Choose(2);
  EXPECT_TRUE(Control<QCheckBox>("chkTemp")->isEnabled());
  Choose(1);
  Control<QRadioButton>("optDP1")->click();
  EXPECT_TRUE(Control<QRadioButton>("optDP0")->isChecked());  // query 1 is display only
  // Query 2 accepts the print choice, unlike query 1 just above.
  Choose(2);
  Control<QRadioButton>("optDP1")->click();
  EXPECT_TRUE(Control<QRadioButton>("optDP1")->isChecked());
  dialogs.expectInput(std::string());
  Ok();  // an empty answer ends the query
  EXPECT_TRUE(Control<QAction>("mnuOptions")->isVisible());
  EXPECT_EQ(printer.texts.size(), 0u);
}

TEST_F(frmQueryTest, PrintedAgesTakeTwoColumnsAndYearsContinueOnAPage) {
  Open();
  Ask(2, "7+", true);
  const std::vector<PrintedText> job = Job(0);
  std::vector<PrintedText> names;
  // Printed names carry the age in parentheses, so " (" separates the name lines from titles and
  // totals.
  for (const PrintedText& t : job)
    if (t.text.find(" (") != std::string::npos) names.push_back(t);
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0].text, "Abel, Ann (8)");
  // Two names share a row: the first at column 12, the second at column 54, with the same y.
  EXPECT_EQ(RecordingPrinter::columnOf(names[0]), 12);
  EXPECT_EQ(names[1].text, "baker, Bo (7)");
  EXPECT_EQ(RecordingPrinter::columnOf(names[1]), 54);
  EXPECT_EQ(names[0].y, names[1].y);
  // The third name starts a new row back at column 12, further down the page.
  EXPECT_EQ(RecordingPrinter::columnOf(names[2]), 12);
  EXPECT_GT(names[2].y, names[0].y);
  EXPECT_EQ(names[0].font, "Courier New");
  EXPECT_EQ(names[0].size, 10);
  EXPECT_EQ(printer.jobsEnded, 1);

  // 200 students of 2008: two per line, on more than one page.
  std::vector<StudentRecord> many;
  // Students 100 to 299 all enrolled in 2008, enough for query 4 to run past one page.
  for (int i = 0; i < 200; ++i) {
    StudentRecord s = Student(static_cast<std::int16_t>(100 + i), "Pupil" + std::to_string(1000 + i) + ", Al", "");
    s.YearEnrolled = "2008";
    many.push_back(s);
  }
  Write(many);
  Ask(4, "2008", true);
  const std::vector<PrintedText> second = Job(1);
  bool continued = false;
  // A continued page repeats the title with " - Page 2" added.
  for (const PrintedText& t : second) continued = continued || t.text == "Students with Year 2008 - Page 2";
  EXPECT_TRUE(continued);
  // Job(1) is the second print job, and its last text is still stamped with job 1.
  EXPECT_EQ(second.back().job, 1);
  EXPECT_NE(std::find_if(second.begin(), second.end(),
                         [](const PrintedText& t) { return t.text == "There are 200 students on this list."; }),
            second.end());
}

TEST_F(frmQueryTest, TransactionSearchesNameTheOwnerAndADoubleClickOpensByTheLineNumber) {
  // The first argument picks the owner shown: positive is a student (S-), negative a family (F-),
  // 0 no student (NonStud); the reference 2002 line never matches 1001.
  WriteTransactions({Payment(12, "1001", "Fall", 1, 4000), Payment(-3, "1001", "Fall", 1, 3000),
                     Payment(0, "1001", "Recital", 21, 500), Payment(-9, "1001", "", 1, 100),
                     Payment(99, "1001", "", 1, 100), Payment(20, "2002", "Fall", 1, 100)});
  Open('S');
  Ask(3, "1001");
  const std::vector<std::string> lines = Lines("lst2");
  // Each line shows the owner, padded to five digits, and the transaction's number in file order,
  // so Tr 1 to Tr 5 are the five matching payments.
  const std::vector<std::string> expected{" Transactions with 1001 in Reference Field", "",
                                          "  (Double click an item to go to that SRD or FRD.)", "",
                                          "S-00012, Tr 1 - " + Pad("1001", 16), "F-00003, Tr 2 - " + Pad("1001", 16),
                                          "NonStud, Tr 3 - " + Pad("1001", 16), "F-00009, Tr 4 - " + Pad("1001", 16),
                                          "S-00099, Tr 5 - " + Pad("1001", 16)};
  EXPECT_EQ(lines, expected);
  // Rows 0 and 1 are the title and a blank, and row 6 is the NonStud line; none of them leave the
  // window.
  for (int row : {0, 1, 6}) DoubleClick("lst2", row);  // the title, an empty line, NonStud
  EXPECT_TRUE(window->isVisible());
  // Family 9 and student 99 have no records, so their lines raise a problem box instead of opening
  // a display.
  dialogs.expect("Data Entry Problem");
  DoubleClick("lst2", 7);
  EXPECT_NE(dialogs.shown.back().text().find("There is no Family 9.\r\nMaybe they have been deleted?"),
            std::string::npos);
  dialogs.expect("Data Entry Problem");
  DoubleClick("lst2", 8);
  EXPECT_EQ(dialogs.shown.back().lines[0], "Pavolistra can't find Student 99.");
  EXPECT_TRUE(studentDoors.empty());
  // Row 5 is F-00003, so the family display opens for family 3 and the window hides.
  DoubleClick("lst2", 5);
  EXPECT_EQ(familyDoors, std::vector<std::int16_t>{3});
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(studentDoors.empty());  // the went-to-record flag: no second return to the SRD

  window->open('M');
  // Reopened from the main menu; "Fall" is in the memo of payments 12, -3 and 20, giving four
  // heading lines and three matches.
  Ask(9, "Fall");
  EXPECT_EQ(Lines("lst2")[0], Blanks(12) + "Transactions with Fall in the Memo Field");
  EXPECT_EQ(Lines("lst2")[4], "S-00012, Tr 1 - " + Pad("Fall", 12));
  EXPECT_EQ(Lines("lst2").size(), 7u);
  List("lst2")->setCurrentRow(6);
  // Return on the selected row acts like a double-click: row 6 is student 20's payment.
  QTest::keyClick(List("lst2"), Qt::Key_Return);
  EXPECT_EQ(studentDoors, std::vector<std::int16_t>{20});
  // Going to a record is not a return to the main menu.
  EXPECT_EQ(mainDoors, 0);
}

TEST_F(frmQueryTest, ADoubleClickOnAGuardianLineOpensThatStudentNotANamesake) {
  Open('F');
  std::vector<StudentRecord> students = QuerySchool();
  StudentRecord namesake = Student(30, "Abbott-Lee, Ann", "");
  namesake.Guardian = "Kim Lee";
  StudentRecord lee = Student(31, "Lee, Ann", "");
  lee.Guardian = "Kim Lee";
  students.insert(students.end(), {namesake, lee});
  Write(students);
  // The student tables are reloaded so the session knows students 30 and 31 before the search.
  LoadStudentTables(session);
  session.knownStudentCount = session.studentCount;
  Ask(1, "lee");
  const std::vector<std::string> lines = Lines("lst1");
  // Four heading lines, then the namesake on row 4 and Lee on row 5.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[5], "   31 " + Pad("Lee, Ann", 25) + Pad("Kim Lee", 30));
  DoubleClick("lst1", 0);  // the title
  DoubleClick("lst1", 1);
  EXPECT_TRUE(window->isVisible());
  DoubleClick("lst1", 5);  // "Abbott-Lee, Ann" also contains the name
  // The line's leading number decides the student, so the namesake, whose name also contains "Lee,
  // Ann", is not opened.
  EXPECT_EQ(studentDoors, std::vector<std::int16_t>{31});
  EXPECT_TRUE(familyDoors.empty());
}

TEST_F(frmQueryTest, LedgerPostingAnalysisTotalsAndMakesNoLedger) {
  // Amounts are in cents: 2500 prints as $25.00.
  WriteLedger(AccountKind::Student, 12, {Charge("Shoes", 2500), Charge("Tuition", 5000)});
  WriteLedger(AccountKind::Family, 3, {Charge("Tap Shoes", 3000)});
  Open();
  const FolderFiles before = Snapshot(session.dataFolder);
  dialogs.expect("Ledger Posting Analysis");
  // "Shoes" matches Shoes and Tap Shoes but not Tuition, so the total is 2500 + 3000 = 5500 cents,
  // printed as $55.00.
  Ask(8, "Shoes");
  const std::vector<std::string> expected{Blanks(16) + "Accounts with Shoes Charges", "",
                                          "   " + Pad("baker, Bo", 20) + "  " + Pad("Shoes", 16) + "  " + "     $25.00",
                                          "   " + Pad("Abel Family", 20) + "  " + Pad("Tap Shoes", 16) + "  " + "     $30.00",
                                          " ", "   T O T A L =      $55.00"};
  EXPECT_EQ(Lines("lst1"), expected);

  // In read-only mode the analysis still prints.
  session.accessMode = AccessMode::ReadOnly;
  window->options();
  dialogs.expect("Ledger Posting Analysis");
  dialogs.expect("Ok . . .");  // after the printout
  Ask(8, "Shoes", true);
  std::vector<std::string> printed = Texts(Job(0));
  EXPECT_NE(std::find(printed.begin(), printed.end(), "T O T A L =      $55.00"), printed.end());
  EXPECT_EQ(Snapshot(session.dataFolder), before);  // no ST20.DAT, no ST15.DAT
  // Cancelling the analysis box ends the query before any input box, so the count stays at the two
  // earlier answers.
  dialogs.expect("Ledger Posting Analysis", Answer::Cancel);
  Choose(8);
  Ok();
  EXPECT_TRUE(dialogs.inputsShown.size() == 2u);
}

// One income-category analysis: kind picks the optICA button, lines are the expected list.
struct AnalysisCase {
  int kind;
  std::vector<std::string> lines;
};

TEST_F(frmQueryTest, IncomeCategoryAnalysisListsAndCounts) {
  WriteCategories();
  Open();
  // Category 21 and 0 end silently; an unused (dashes) category is refused.
  for (const char* answer : {"21", "0", ""}) {
    dialogs.expectInput(std::string(answer));
    Choose(5);
    Ok();
    EXPECT_FALSE(Control<QGroupBox>("frameICA")->isVisible()) << answer;
  }
  // Category 2 is unused, so it is refused with a message rather than ending silently.
  dialogs.expect("Data Entry Problem");
  Ask(5, "2");
  EXPECT_EQ(dialogs.shown.back().lines[0], "That is not a valid Income Category.");
  EXPECT_FALSE(Control<QGroupBox>("frameICA")->isVisible());

  const std::vector<AnalysisCase> cases{
      {0, {"ACCOUNTS PAID FOR 01 Tuition", "", "  " + Pad("baker, Bo", 25), "", Pad("Abel Family", 25), "", "TOTAL = 2"}},
      {1, {"ACCOUNTS NEVER POSTED FOR 01 Tuition", "", "  " + Pad("Dee, Di", 25), "", "", "TOTAL = 1"}},
      {2, {"ACCOUNTS WITH A ZERO ($0.00) BALANCE FOR 01 Tuition", "", "t " + Pad("Cole, Cy", 25), "", "", "TOTAL = 1"}},
      {3, {"ACCOUNTS WITH A CREDIT BALANCE FOR 01 Tuition", "", "", "", "TOTAL = 0"}},
  };
  for (const AnalysisCase& c : cases) {
    SCOPED_TRACE(c.kind);
    window->options();
    Ask(5, "1");
    ASSERT_TRUE(Control<QGroupBox>("frameICA")->isVisible());
    EXPECT_EQ(Control<QLabel>("lblCategory")->text(), "01 Tuition");
    // While the analysis frame shows, Ok is disabled and cmdOk2 runs the chosen analysis.
    EXPECT_FALSE(Control<QPushButton>("cmdOk")->isEnabled());
    Control<QRadioButton>(("optICA" + std::to_string(c.kind)).c_str())->click();
    dialogs.expect("Ok . . .");
    Control<QPushButton>("cmdOk2")->click();
    EXPECT_FALSE(Control<QGroupBox>("frameICA")->isVisible());
    EXPECT_EQ(Lines("lst1"), c.lines);
  }

  window->options();
  Ask(5, "1");
  Control<QRadioButton>("optICA4")->click();
  // The counts summary is shown in a box only, so printing is disabled for it.
  EXPECT_FALSE(Control<QRadioButton>("optDP1")->isEnabled());
  dialogs.expect("Analysis of 01 Tuition");
  Control<QPushButton>("cmdOk2")->click();
  EXPECT_EQ(dialogs.shown.back().lines,
            (std::vector<std::string>{"Accounts Paid = 2", "", "Accounts Never Posted = 1", "",
                                      "Accounts with Zero Balance = 1", "", "Accounts with Credit Balance = 0", "",
                                      "Accounts with Balance Due = 0"}));
  EXPECT_TRUE(Control<QGroupBox>("frameICA")->isVisible());  // the frame stays
  // optICA5 is print-only: display is disabled and print forced, until another kind such as
  // optICA0 restores both.
  Control<QRadioButton>("optICA5")->click();
  EXPECT_FALSE(Control<QRadioButton>("optDP0")->isEnabled());
  EXPECT_TRUE(Control<QRadioButton>("optDP1")->isChecked());
  Control<QRadioButton>("optICA0")->click();
  EXPECT_TRUE(Control<QRadioButton>("optDP0")->isChecked());
  EXPECT_TRUE(Control<QRadioButton>("optDP1")->isEnabled());
}

TEST_F(frmQueryTest, ClassPaymentAnalysisPrintsEachPaymentOfTheClass) {
  WriteCategories();
  WriteFiveClasses();
  // Amounts are in cents and undated payments print as Sep-15; the 2008-10-02 payment prints as
  // Oct-02 and 125000 as 1,250.00; the category 2 payment stays out of a category 1 analysis.
  WriteTransactions({Payment(12, "1", "", 1, 4000), Payment(-3, "2", "", 1, 3000), Payment(12, "3", "", 2, 9900),
                     Payment(12, "4", "", 1, 125000, {2008, 10, 2}), Payment(0, "5", "", 21, 500)});
  Open();
  std::vector<StudentRecord> students = QuerySchool();
  // Abel, Bo shares family 3 and class slots 1 and 5, so the family's 3000 payment is shown
  // against both Abel students.
  StudentRecord bo = Student(21, "Abel, Bo", "", 3);  // a second member of family 3 in the class
  bo.classSlots = {1, 5};
  students.push_back(bo);
  Write(students);
  Ask(5, "1");
  Control<QRadioButton>("optICA5")->click();
  // The class analysis refuses to print until a query print font is chosen in this window.
  dialogs.expect("Data Entry Problem");  // no font chosen in this window
  Control<QPushButton>("cmdOk2")->click();
  EXPECT_NE(dialogs.shown.back().text().find("Font/Font Size not selected."), std::string::npos);

  RememberQueryFont();
  // Clicking Label1 picks the remembered font and says so on the label.
  QTest::mouseClick(Control<QLabel>("Label1"), Qt::LeftButton);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Query Print Font\nHas Been Selected");
  // Each of these class numbers is refused, and the error box is scripted before each click.
  for (const char* refused : {"0", "-3", "6", "4"}) {
    SCOPED_TRACE(refused);
    dialogs.expectInput(std::string(refused));
    dialogs.expect("Data Entry Problem");
    Control<QPushButton>("cmdOk2")->click();
    EXPECT_NE(dialogs.shown.back().text().find("No Such Class Number"), std::string::npos);
  }
  EXPECT_EQ(dialogs.inputsShown.back().prompt,
            "Enter the Number of the class for which you want this income analysis.\r\n\r\n(1 thru Max 5)");
  EXPECT_TRUE(printer.texts.empty());
  dialogs.expectInput(std::string("5"));
  dialogs.expect("Class Analysis");
  dialogs.expect("Ok . . .");
  Control<QPushButton>("cmdOk2")->click();
  EXPECT_TRUE(dialogs.done());
  std::vector<PrintedText> body;
  // The body lines of the class printout all start at column 24, apart from titles and notes.
  for (const PrintedText& t : Job(0))
    if (RecordingPrinter::columnOf(t) == 24) body.push_back(t);
  const std::vector<std::string> expected{
      Pad("Abel, Ann", 30) + "     30.00  Sep-15", Pad("Abel, Bo", 30) + "     30.00  Sep-15",
      Pad("baker, Bo", 30) + "     40.00  Sep-15", Pad("baker, Bo", 30) + "  1,250.00  Oct-02",
      Pad("Dee, Di", 30) + "      0.00"};
  EXPECT_EQ(Texts(body), expected);
  const std::vector<std::string> all = Texts(Job(0));
  EXPECT_NE(std::find(all.begin(), all.end(), "* * 5 Tap - Payments Received for 01 Tuition * *"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(),
                      "These students, registered in Class 5, have had these payments credited to 01 Tuition."),
            all.end());
  EXPECT_TRUE(Control<QGroupBox>("frameICA")->isVisible());
}

TEST_F(frmQueryTest, LeavingReturnsToTheOpenerOrTheWindowChosen) {
  Open('S');
  Ask(6, "tap");
  EXPECT_TRUE(List("lst1")->isVisible());
  // From lst1 the first Esc returns to the options and the second closes the window.
  Control<QPushButton>("cmdEscape")->click();  // Esc on lst1: back to the options
  EXPECT_FALSE(List("lst1")->isVisible());
  EXPECT_TRUE(window->isVisible());
  Control<QPushButton>("cmdEscape")->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(studentDoors, std::vector<std::int16_t>{0});  // the SRD shows its own student again

  window->open('F');
  Ask(3, "nothing");
  EXPECT_TRUE(List("lst2")->isVisible());
  // From lst2 one Esc closes the window and returns to the family display with 0.
  Control<QPushButton>("cmdEscape")->click();  // Esc on lst2 closes the window
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(familyDoors, std::vector<std::int16_t>{0});

  window->open('F');
  // The Main Menu action hands control to the main menu and records 'M' as the place to return to.
  Control<QAction>("mnuMainMenu")->trigger();
  EXPECT_EQ(mainDoors, 1);
  EXPECT_EQ(session.returnTo, 'M');
}

}  // namespace
}  // namespace pv::test
