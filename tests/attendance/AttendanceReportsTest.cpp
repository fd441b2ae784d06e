// The attendance reports and roster sheets, on a recording printer.
#include <gtest/gtest.h>

#include <filesystem>

#include "AttendanceSchool.h"
#include "attendance/AttendanceReports.h"
#include "attendance/AttendanceRoster.h"
#include "attendance/SheetChanges.h"

namespace pv::test {
namespace {

struct AttendanceReportsTest : AttendanceSchool {
  void TearDown() override { EXPECT_TRUE(dialogs.done()); }

  // Each print asks for its font afresh.
  void ExpectFont() {
    // Removing the stored last-font file before each print is what brings up the "Font Selection"
    // dialog, which is then expected with the answer Yes.
    std::filesystem::remove(session.programFolder() / kLastFontFile.name);
    dialogs.expect("Font Selection", Answer::Yes);
  }
  void Open() { ASSERT_TRUE(OpenAttendanceFiles(session, files)); }
  // The first text printed that contains `part`.
  const PrintedText* Find(const std::string& part) const {
    for (const PrintedText& t : printer.texts)
      if (t.text.find(part) != std::string::npos) return &t;
    return nullptr;
  }
  // Student numbers from 100 up: Numbers(3) gives {100, 101, 102}.
  static std::vector<std::int16_t> Numbers(int count) {
    std::vector<std::int16_t> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(static_cast<std::int16_t>(100 + i));
    return numbers;
  }
};

// At sizes 7 and 10 each band holds 17 dates: 1-17, 18-34, 35-51, and then the 4 left up to 55. At
// size 8 the first band holds 15, the next bands 17, and the last band 50-55 holds 6.
TEST(GridBands, SeventeenDatesAtATimeAfterTheFirstBand) {
  EXPECT_EQ(GridBands(7), (std::vector<Band>{{1, 17}, {18, 34}, {35, 51}, {52, 55}}));
  EXPECT_EQ(GridBands(10), (std::vector<Band>{{1, 17}, {18, 34}, {35, 51}, {52, 55}}));
  EXPECT_EQ(GridBands(8), (std::vector<Band>{{1, 15}, {16, 32}, {33, 49}, {50, 55}}));
}

// At font size 7 the bands follow GridBands(7). With 25 students page 2 starts at band 3 (date
// 35), with 15 students at band 4 (date 52), and 12 students fit on one page.
TEST_F(AttendanceReportsTest, GridPrintStartsAPageBeforeTheBandItsSizeAsksFor) {
  const struct Case {
    int students;
    const char* firstOnPage2;  // the first date of the band on page 2; empty: one page
  } cases[] = {{25, "09/35"}, {15, "09/52"}, {12, ""}};
  session.print.chosenFontSize = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.students);
    // Each case closes the files, writes them afresh and opens them again, so a case reads only
    // its own class size and sheet.
    CloseAttendanceFiles(session, files);
    printer.texts.clear();
    WriteStudentFile({Student(100, "Abel, Ann")});
    WriteClasses({Class(1, "Mon", static_cast<std::int16_t>(c.students))});
    AttendanceSheet sheet = SheetOf(Numbers(c.students), 55);
    WriteSheets({sheet});
    Open();
    ExpectFont();
    session.print.chosenFontSize = 7;
    dialogs.expect("Ok . . .");
    PrintGrid(session, files, 1, sheet);
    int lastPage = 1;
    // lastPage is the highest page number that any printed text carries.
    for (const PrintedText& t : printer.texts) lastPage = std::max(lastPage, t.page);
    if (*c.firstOnPage2 == '\0') {
      EXPECT_EQ(lastPage, 1);
      continue;
    }
    EXPECT_EQ(lastPage, 2);
    const PrintedText* header = Find(c.firstOnPage2);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->page, 2);
    EXPECT_EQ(Find("Attendance Record - Class 1 - Page 2")->page, 2);
    // No text on either page starts at or below the page height.
    for (const PrintedText& t : printer.texts) EXPECT_LT(t.y, printer.pageHeight()) << t.text;
  }
}

TEST_F(AttendanceReportsTest, GridPrintLinesAndItsPercentage) {
  WriteStudentFile({Student(7, "Abel, Ann")});
  WriteClasses({Class(1, "Mon", 2)});
  // Student 40 is in the deleted-students file, so the sheet prints it starred with its name.
  // Student 41 is in neither file, so it prints as " * No Such Student 41".
  WriteBytes(session.dataFolder / kDeletedStudentsFile.name, "\"Gone-Longname, Gail, No. 40, 05-01-2008\"\r\n");
  const struct Case {
    std::vector<const char*> marks;
    const char* percentage;
  } cases[] = {{{"P", "A", "PT"}, "66.7"}, {{"A", "A", "A"}, "0.0"}, {{"T", "", "X"}, "0"}};
  Open();
  for (const Case& c : cases) {
    printer.texts.clear();
    AttendanceSheet sheet = SheetOf({7, 40, 41}, 10);
    // Marks[d][0] is date d for the sheet's first student, 7.
    for (int d = 0; d < 3; ++d) sheet.Marks[d][0] = StoredMark(c.marks[static_cast<std::size_t>(d)]);
    ExpectFont();
    dialogs.expect("Ok . . .");
    PrintGrid(session, files, 1, sheet);
    const PrintedText* last = Find("% Attendance");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->text, std::string("Mon  4:00P-5:00 Tap Ann Lee  ") + c.percentage +
                              "% Attendance  (* = Deleted Student)");
  }
  // A sheet of ten dates is one band: the header holds the ten dates after 28 blanks.
  const PrintedText* header = Find("09/01 ");
  ASSERT_TRUE(header);
  EXPECT_EQ(header->text, std::string(28, ' ') + "09/01 09/02 09/03 09/04 09/05 09/06 09/07 09/08 09/09 09/10 ");
  const PrintedText* abel = Find("Abel, Ann");
  EXPECT_EQ(abel->text.substr(0, 37), "Abel, Ann                T           ");
  EXPECT_EQ(RecordingPrinter::columnOf(*abel), 4);
  EXPECT_EQ(Find("*Gone-Longname, ")->text.substr(0, 25), "*Gone-Longname,   No. 40 ");
  EXPECT_EQ(Find("No Such Student")->text.substr(0, 25), " * No Such Student 41    ");
}

TEST_F(AttendanceReportsTest, StudentRecordNineEntriesALinePrintedTenOnTheWindow) {
  StudentRecord abel = Student(7, "Abel, Ann");
  WriteStudentFile({abel});
  WriteClasses({Class(1, "Mon", 1), Class(2, "Tue", 1)});
  // Twelve dates for student 7. Class 2's sheet lists only student 9, so class 2 is left out of
  // Abel's record.
  AttendanceSheet one = SheetOf({7}, 12);
  one.Marks[0][0] = "P ";
  WriteSheets({one, SheetOf({9}, 3)});
  Open();
  ExpectFont();
  std::vector<std::string> text;
  ASSERT_TRUE(StudentAttendance(session, files, abel, true, text));
  EXPECT_EQ(Find("Attendance Record - 7 Abel, Ann")->text, "* * Attendance Record - 7 Abel, Ann * *");
  const PrintedText* heading = Find("Class 1, ");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->text, "Class 1, Mon  4:00P-5:00 Tap");
  EXPECT_TRUE(heading->underline);
  EXPECT_EQ(heading->x, 275);
  const PrintedText* first = Find("09/01:");
  // The printed line holds 9 entries of 10 characters each, and 09/10-09/12 go on the next line.
  // The window text holds 10 a line, so text[5] holds 09/11 and 09/12.
  EXPECT_EQ(first->text, "09/01:P   09/02:    09/03:    09/04:    09/05:    09/06:    09/07:    09/08:    09/09:    ");
  EXPECT_EQ(first->x, 400);
  EXPECT_EQ(Find("09/10:")->text, "09/10:    09/11:    09/12:    ");
  EXPECT_EQ(Find("Class 2"), nullptr);
  EXPECT_EQ(printer.jobsEnded, 1);
  ASSERT_EQ(text.size(), 6u);
  EXPECT_EQ(text[4].substr(0, 12), "  09/01:P   ");
  EXPECT_EQ(text[5], "  09/11:    09/12:    ");
}

TEST_F(AttendanceReportsTest, ALongStudentRecordRunsOnToNewPagesNotOffThePaper) {
  StudentRecord abel = Student(7, "Abel, Ann");
  WriteStudentFile({abel});
  std::vector<ClassRecord> classes;
  std::vector<AttendanceSheet> sheets;
  // 60 classes of 12 dates for one student. Every text must leave 192 below it before the page
  // foot, and the record must run to at least 4 pages in one job.
  for (int n = 1; n <= 60; ++n) {
    classes.push_back(Class(n, "Mon", 1));
    sheets.push_back(SheetOf({7}, 12));
  }
  WriteClasses(classes);
  WriteSheets(sheets);
  Open();
  ExpectFont();
  std::vector<std::string> text;
  ASSERT_TRUE(StudentAttendance(session, files, abel, true, text));
  int pages = 1;
  for (const PrintedText& t : printer.texts) {
    pages = std::max(pages, t.page);
    EXPECT_LE(t.y + 192, printer.pageHeight()) << t.text;
  }
  EXPECT_GE(pages, 4);
  EXPECT_EQ(printer.jobsEnded, 1);
}

TEST_F(AttendanceReportsTest, PerfectAttendanceNeedsAPresentAndNoAbsence) {
  WriteStudentFile({Student(1, "Pat, P"), Student(2, "Abby, A"), Student(3, "None, N"), Student(4, "Tess, T")});
  WriteClasses({Class(1, "Mon", 4), Class(2, "Tue", 1), Class(3, "Wed", 1)});
  // Marks is [date][student], and the students are Pat, Abby, None and Tess. In class 1, Pat has P
  // and T and is listed. Abby has P and A and is not. None has no marks and is not. Tess has PT
  // and P, and her A falls under the "00/00" date, so she is listed. In class 2, Abby has a P and
  // is listed. Class 3 has no sheet.
  AttendanceSheet one = SheetOf({1, 2, 3, 4}, 4);
  one.Marks[0][0] = "P ";
  one.Marks[1][0] = "T ";
  one.Marks[0][1] = "P ";
  one.Marks[2][1] = "A ";
  one.Marks[0][3] = "PT";
  one.Marks[1][3] = "P ";
  one.Marks[3][3] = "A ";  // under no date: not counted
  one.ClassDates[3] = "00/00";
  AttendanceSheet two = SheetOf({2}, 2);
  two.Marks[0][0] = "P ";
  WriteSheets({one, two});
  Open();
  std::vector<std::string> lines;
  ASSERT_TRUE(PerfectAttendance(session, files, false, lines));
  const std::string mon = "Mon  4:00P-5:00   Tap           ";
  EXPECT_EQ(lines, (std::vector<std::string>{"Pat, P                     " + mon, "Tess, T                    " + mon, " ",
                                             "Abby, A                    Tue  4:00P-5:00   Tap           ", " "}));
  printer.texts.clear();
  ExpectFont();
  dialogs.expect("Ok . . .");
  ASSERT_TRUE(PerfectAttendance(session, files, true, lines));
  const PrintedText* pat = Find("Pat, P");
  EXPECT_EQ(RecordingPrinter::columnOf(*pat), 20);
  EXPECT_NE(Find("* * Perfect Attendance Report * *"), nullptr);
}

// Three students, all in class 1 and Abel also in class 2. Cole is written first, so the roster's
// name order does not come from the file order.
struct AttendanceRosterTest : AttendanceReportsTest {
  void SetUp() override {
    StudentRecord c = Student(3, "Cole, Cy", {1});
    c.Phone1 = "555-0101";
    c.Phone2 = "555-0102";
    WriteStudentFile({c, Student(1, "Abel, Ann", {1, 2}), Student(2, "Baker, Bo", {1})});
    session.print.chosenFontSize = 10;
  }
};

TEST_F(AttendanceRosterTest, ASheetOfThreeIsRuledToTheFootWithTenColumns) {
  WriteClasses({Class(1, "Mon", 3)});
  dialogs.expect("Ok . . .");
  PrintAttendanceRosters(session, {1}, RosterOptions{false, false, true, 9});
  EXPECT_EQ(printer.jobsEnded, 1);
  EXPECT_NE(Find("* * Attendance-1 Mon  4:00P-5:00 Tap Ann Lee Studio 1 * *"), nullptr);
  const PrintedText* abel = Find("Abel, Ann");
  EXPECT_EQ(abel->text, "Abel, Ann                    1");
  EXPECT_EQ(RecordingPrinter::columnOf(*abel), 5);
  EXPECT_TRUE(abel->bold);
  EXPECT_LT(Find("Baker")->y, Find("Cole")->y);
  EXPECT_EQ(Find("students this printout.")->text, " 3 students this printout.");

  std::vector<PrintedLine> rules, verticals;
  for (const PrintedLine& l : printer.lines) (l.y1 == l.y2 ? rules : verticals).push_back(l);
  ASSERT_EQ(verticals.size(), 10u);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(verticals[k].x1, 4100 + 750 * k);
    EXPECT_EQ(verticals[k].y1, 1420);
  }
  for (const PrintedLine& l : rules) {
    EXPECT_EQ(l.x1, 490);
    EXPECT_EQ(l.x2, 10850);
  }
  // The last rule falls in the two lines of 240 below 13500, and the column lines run down to it.
  EXPECT_GE(rules.back().y1, 13500);
  EXPECT_LT(rules.back().y1, 13500 + 2 * 240);
  EXPECT_EQ(verticals[0].y2, rules.back().y1);
  // Monday dates of September and October of this year (2026), over the columns.
  const char* dates[] = {"09/07", "09/14", "09/21", "09/28", "10/05", "10/12", "10/19", "10/26"};
  for (int i = 0; i < 8; ++i) {
    const PrintedText* date = Find(dates[i]);
    ASSERT_TRUE(date) << dates[i];
    // Each date prints 30 to the right of its column line (4130 against 4100). Eight dates fill
    // the first eight of the ten columns.
    EXPECT_EQ(date->x, 4130 + 750 * i);
  }
}

TEST_F(AttendanceRosterTest, ChronologicalRangeRunsToTheEndAndRefusesBeyondIt) {
  // Class 2 is deleted: four classes in the order Tue(3) Wed(4) Thu(1) Fri(5).
  std::vector<ClassRecord> classes = {Class(1, "Thu", 1), Class(2, "Mon", 0), Class(3, "Tue", 1),
                                      Class(4, "Wed", 1), Class(5, "Fri", 1)};
  MarkClassDeleted(classes[1]);
  const std::vector<int> order = LoadTheClasses(classes, true);
  EXPECT_EQ(order, (std::vector<int>{3, 4, 1, 5}));
  EXPECT_EQ(LoadTheClasses(classes, false), (std::vector<int>{1, 3, 4, 5}));
  // Chronological positions 2 to 4 of {3, 4, 1, 5} are classes 4, 1 and 5. "All" is matched in
  // either case.
  EXPECT_EQ(RosterClasses(session, "2", "4", order, 5, true), (std::vector<int>{4, 1, 5}));
  EXPECT_EQ(RosterClasses(session, "All", "all", order, 5, true), (std::vector<int>{3, 4, 1, 5}));
  EXPECT_EQ(RosterClasses(session, "3", "3", order, 5, false), (std::vector<int>{3}));
  for (const auto& [from, to, chronological] :
       {std::tuple{"5", "5", true}, std::tuple{"0", "2", false}, std::tuple{"3", "2", false},
        std::tuple{"1", "6", false}}) {
    dialogs.expect("Data Entry Problem");
    EXPECT_FALSE(RosterClasses(session, from, to, order, 5, chronological)) << from << " " << to;
    EXPECT_NE(dialogs.shown.back().text().find("FROM/TO WHAT CLASS not valid."), std::string::npos);
  }
  dialogs.expect("Data Entry Problem");
  EXPECT_FALSE(RosterClasses(session, "All", "All", {}, 2, true));  // every class deleted
}

}  // namespace
}  // namespace pv::test
