// The printed master lists, on a recording printer: at 10 points a Tab column
// is 120 twips and a line 240.
#include "reports/MasterListPrint.h"

#include <gtest/gtest.h>

#include "ListsFixture.h"
#include "startup/LastFontFile.h"

namespace pv::test {
namespace {

// The fixture prints one whole list in the same order the window would. The font is chosen first,
// then the codes-only question for by-code lists, then either the ALL input for list 4 or the
// blank-line question, and finally the closing Ok box.
struct MasterListPrint : ListsFixture {
  // The first print of a job confirms the current font; a "*" list is asked
  // for all students; no blank lines.
  void PrintAll(int list) {
    // The scripted answers are queued before the calls that raise them, so the order of these
    // expect lines must follow the order in which the code under test shows its boxes.
    dialogs.expect("Font Selection", Answer::Yes);
    if (MasterList(list).byCode) dialogs.expect("Master Student List", Answer::No);
    if (list == 4)
      dialogs.expectInput("ALL");
    else
      dialogs.expect("Print Blank Line?", Answer::No);
    dialogs.expect("Ok . . .");
    ASSERT_TRUE(ChooseMasterListFont(session, list));
    // The No answer comes from the scripted "Master Student List" box. That is why the print below
    // is passed no code selection.
    if (MasterList(list).byCode) ASSERT_EQ(AskSelectedCodesOnly(session), Answer::No);
    PrintMasterList(session, list, std::nullopt, codes);
    // done() confirms that every queued box was actually shown, so a skipped question fails the
    // test.
    EXPECT_TRUE(dialogs.done());
  }
};

// Pad fills text out with spaces to the given width; "Abel, Ann" has 9 characters, so Pad to 30
// adds 21 spaces.
std::string Pad(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// Each case names a list together with its expected print job, recommended font and size, and
// title at index 1. An optional bold 10-point Courier New heading follows, then the body and
// closing lines; the text after those is the school line that ends every job.
TEST_F(MasterListPrint, EachListPrintsItsJobFontColumnsHeadingLinesAndClosing) {
  const std::string abel = Pad("Abel, Ann", 30);
  struct Case {
    int list;
    int job;
    const char* font;
    double size;
    std::string title;
    std::string heading;  // empty: none
    int headingColumn, bodyColumn;
    bool boldBody;
    // Blank entries are dropped before the comparison below. They serve only to mark a closing
    // line that must stand one blank line below the last student.
    std::vector<std::string> lines;  // the body and closing lines, "" for a blank line
  } cases[] = {
      {1, 13, "Courier New  or  Courier", 10, "* * Master Student List * *",
       "Name" + Blanks(24) + "No.   Family    Code  Classes", 12, 6, false,
       {abel + "      7        3    AB    12 5", Pad("baker, Bo", 30) + "     12        0    B     5"}},
      {2, 14, "Courier New  or  Condensed", 8, "* * Master Student List * *",
       "Name" + Blanks(17) + "No.    Fam  Guardian" + Blanks(23) + "Address", 8, 2, true,
       {Pad("Abel, Ann", 24) + "     7      3  " + Pad("Mary Abel", 30) + " " + Pad("1 Elm St", 30) + " " +
            Pad("Springfield", 15) + " IL   62701"}},
      {3, 15, "Courier New  or  Condensed", 8, "* * Master Student List * *",
       "Name" + Blanks(20) + "No.    Fam  Guardian" + Blanks(23) + "Phone 1      Phone 2      Phone 3", 14, 8, true,
       {Pad("Abel, Ann", 27) + "     7      3  " + Pad("Mary Abel", 30) + " 555-0101     555-0102     555-0103"}},
      {5, 60, "Courier New  or  Courier", 10, "* * Master Student List * *",
       "Name" + Blanks(24) + "No.   Family     Tuition", 12, 6, false,
       {abel + "      7        3      $10.00", Pad("baker, Bo", 30) + "     12        0      $20.00", "",
        "2 students; $30.00 total tuition."}},
      {6, 61, "Courier New  or  Courier", 8, "* * Master Non-Family Student List * *",
       "Name" + Blanks(18) + "No.   Code", 12, 6, false,
       {Pad("baker, Bo", 24) + "     12    B    Ballet ", "Total Students this Printout = 1"}},
      {7, 64, "Courier New  or  Courier", 8, "* * Master Student List 7 * *",
       "Name" + Blanks(18) + "No.    Code", 12, 6, false,
       {Pad("Abel, Ann", 24) + "      7    AB   Adults Ballet ", Pad("baker, Bo", 24) + "     12    B    Ballet ",
        "Total Students this Printout = 2"}},
      {8, 69, "Courier New  or  Courier", 10, "* * Student/Birthday/Age List * *",
       "Name" + Blanks(24) + "No.   Code    BirthDate       Age", 12, 6, false,
       {abel + "      7   AB      05-Jun-2001      08", Pad("baker, Bo", 30) + "     12   B       30-Nov-2002      07",
        "", "Average Age = 07.5"}},
  };
  Write(School());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    // Clearing the recording and the job count between cases keeps Job(0) and jobsEnded about this
    // case's print alone.
    printer.texts.clear();
    printer.jobsEnded = 0;
    // The adjustment is reset to 0 because a nonzero adjustment moves every column and would break
    // the expected headingColumn and bodyColumn.
    session.print.horizontalAdjustment = 0;
    PrintAll(c.list);
    EXPECT_EQ(session.print.printJobNumber, c.job);
    EXPECT_EQ(session.print.recommendedFont, c.font);
    EXPECT_EQ(session.print.recommendedSize, c.size);
    const std::vector<PrintedText> texts = Job(0);
    // Three texts is the least a job can hold: index 0, the title at 1, and at least one more.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, c.title);
    std::size_t at = 2;
    if (!c.heading.empty()) {
      EXPECT_EQ(texts[at].text, c.heading);
      EXPECT_TRUE(texts[at].bold);
      EXPECT_EQ(RecordingPrinter::columnOf(texts[at]), c.headingColumn);
      EXPECT_EQ(texts[at].font, "Courier New");
      EXPECT_EQ(texts[at].size, 10);
      ++at;
    }
    std::vector<std::string> printed;
    // The loop stops one short of the end, so the closing school line is left out of printed.
    for (std::size_t i = at; i + 1 < texts.size(); ++i) printed.push_back(texts[i].text);
    std::vector<std::string> expected;
    for (const std::string& line : c.lines)
      if (!line.empty()) expected.push_back(line);
    // Only the first printed body line is compared for lists 2 and 3, since baker's line carries
    // guardian and city values that the case does not spell out.
    if (c.list == 2 || c.list == 3) printed.resize(1);  // baker's guardian and city are the registration's
    EXPECT_EQ(printed, expected);
    // texts[at] is the first body line, whether at landed on 2 with no heading or on 3 after one.
    EXPECT_EQ(RecordingPrinter::columnOf(texts[at]), c.bodyColumn);
    EXPECT_EQ(texts[at].bold, c.boldBody);
    EXPECT_EQ(texts[at].size, 10);
    EXPECT_EQ(texts.back().text.rfind("Grand Jete School, Studio 1, ", 0), 0u);
    EXPECT_EQ(printer.jobsEnded, 1);
    // A closing line stands one blank line below the last student.
    if (c.lines.size() >= 2 && c.lines[c.lines.size() - 2].empty())
      EXPECT_EQ(texts[texts.size() - 2].y - texts[texts.size() - 3].y, 2 * 240);
  }
}

// The input "12" chooses baker, and the assertion counts 2 leading texts, 7 lines for the one
// student and 1 closing text, which makes 10.
TEST_F(MasterListPrint, ListFourPrintsSevenLinesPerStudentFromTheOneAsked) {
  Write(School());
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expectInput("12");  // baker: Abel comes before and is left out
  dialogs.expect("Ok . . .");
  ASSERT_TRUE(ChooseMasterListFont(session, 4));
  EXPECT_EQ(session.print.printJobNumber, 47);
  EXPECT_EQ(session.print.recommendedFont, "Courier New");
  PrintMasterList(session, 4, std::nullopt, codes);
  const std::vector<PrintedText> texts = Job(0);
  ASSERT_EQ(texts.size(), 2u + 7u + 1u);
  EXPECT_EQ(texts[2].text.rfind(Pad("baker, Bo", 30) + "     12  Family:     0  Class:  5", 0), 0u);
  EXPECT_EQ(RecordingPrinter::columnOf(texts[2]), 7);
  // The seventh of the student's lines is a single space.
  EXPECT_EQ(texts[8].text, " ");

  printer.texts.clear();
  // A second choice of the same list's font asks for confirmation of the previous font instead of
  // showing Font Selection. Answering Yes to the reminder question keeps the reminder on.
  dialogs.expect("Confirm Previous Font/Font Size", Answer::Yes);
  dialogs.expect("Previous Font/Font Size - Continue to Remind You?", Answer::Yes);
  dialogs.expectInput("all");
  dialogs.expect("Ok . . .");
  ASSERT_TRUE(ChooseMasterListFont(session, 4));
  PrintMasterList(session, 4, std::nullopt, codes);
  const std::vector<std::string> lines = Texts(Job(1));
  ASSERT_EQ(lines.size(), 2u + 14u + 1u);
  EXPECT_EQ(lines[2], Pad("Abel, Ann", 30) + "      7  Family:     3  Class:  12 5");
  EXPECT_EQ(lines[3], Pad("1 Elm St", 30) + "  " + Pad("Springfield", 15) + "  IL    62701       Year: 2008");
  EXPECT_EQ(lines[4], Pad("Mary Abel", 30) + "  555-0101      555-0102      555-0103    ");
  EXPECT_EQ(lines[5], "BirthDate: Jun 05 2001  Age: 8  Grade: 3  Tuition: $10.00  Code: AB");
  EXPECT_EQ(lines[6], "Bst: 24   Wst: 20   Hps: 26   Insm: 22   Outsm: 30   Grth: 50   Hght: 48    Sz: 8   ");
  EXPECT_EQ(lines[7], "Msc: Loves tap");
}

// Passing a CodeSelection directly skips the font and codes-only questions; only the blank-line
// and Ok boxes are scripted.
TEST_F(MasterListPrint, ACodeSelectionPrintsItsLineAndTheCount) {
  Write(School());
  dialogs.expect("Print Blank Line?", Answer::Yes);
  dialogs.expect("Ok . . .");
  CodeSelection selection;
  selection.codes = {"A", "", "B", ""};
  PrintMasterList(session, 1, selection, codes);
  const std::vector<PrintedText> texts = Job(0);
  // The seven texts are two leading texts, the bold heading at 2, the selection line at 3, Abel at
  // 4, the count at 5 and the school line at 6.
  ASSERT_EQ(texts.size(), 2u + 1u + 1u + 1u + 1u + 1u);
  // Each of the four code slots is printed with "and" between them, and empty slots print as
  // blanks rather than being skipped.
  EXPECT_EQ(texts[3].text, "(Selected List by Code: A and   and B and  .)");
  EXPECT_EQ(RecordingPrinter::columnOf(texts[3]), 6);
  EXPECT_EQ(texts[4].text, Pad("Abel, Ann", 30) + "      7        3    AB   12 5");  // no extra blank by code
  // The first student stands two lines, 480 twips, below the selection line.
  EXPECT_EQ(texts[4].y - texts[3].y, 2 * 240);
  EXPECT_EQ(texts[5].text, "1 students this list.");
  EXPECT_EQ(texts[5].y - texts[4].y, 3 * 240);  // the asked blank line, then the closing's own
}

// Tuitions of 1000, 2000 and 3000 cents give $10 + $20 + $30 = $60.00. The total is the
// second-to-last text, just before the school line.
TEST_F(MasterListPrint, TuitionsTenTwentyAndThirtyCountThreeAndTotalSixty) {
  std::vector<StudentRecord> students;
  for (int i = 1; i <= 3; ++i) {
    students.push_back(Student(static_cast<std::int16_t>(i), "Pupil, No" + std::to_string(i), "B"));
    students.back().StudentTuition = Money::FromCents(1000 * i);
  }
  Write(students);
  dialogs.expect("Print Blank Line?", Answer::No);
  dialogs.expect("Ok . . .");
  PrintMasterList(session, 5, std::nullopt, codes);
  EXPECT_EQ(Texts(Job(0)).at(Job(0).size() - 2), "3 students; $60.00 total tuition.");
}

// Code Q matches no student, so the job holds only 2 leading texts, the heading, the selection
// line and the school line, with no average line.
TEST_F(MasterListPrint, ListEightAveragesAgesAndPrintsNoAverageForNobody) {
  Write(School());
  dialogs.expect("Print Blank Line?", Answer::No);
  dialogs.expect("Ok . . .");
  CodeSelection nobody;
  nobody.codes = {"Q", "", "", ""};
  PrintMasterList(session, 8, nobody, codes);
  const std::vector<std::string> texts = Texts(Job(0));
  ASSERT_EQ(texts.size(), 2u + 1u + 1u + 1u);
  EXPECT_EQ(texts[3], "(Selected List by Code: Q and   and   and  .)");
  // AverageAgeText divides the summed ages by the count and keeps one decimal in a two-digit whole
  // part: 15/2 = 7.5 gives "07.5", 25/3 = 8.33 gives "08.3", and 100/10 gives "10.0".
  EXPECT_EQ(AverageAgeText(15, 2), "07.5");
  EXPECT_EQ(AverageAgeText(25, 3), "08.3");
  EXPECT_EQ(AverageAgeText(100, 10), "10.0");
}

// Eighty students cannot fit on one page. Page 2 opens with a bold "Page 2" title at y 365, and
// the column heading follows two lines (480 twips) lower at column 12.
TEST_F(MasterListPrint, AFullPageContinuesWithItsTitleAndTheColumnHeading) {
  std::vector<StudentRecord> students;
  for (int i = 1; i <= 80; ++i)
    students.push_back(Student(static_cast<std::int16_t>(i), "Pupil, No" + std::to_string(100 + i), "B"));
  Write(students);
  dialogs.expect("Print Blank Line?", Answer::No);
  dialogs.expect("Ok . . .");
  PrintMasterList(session, 1, std::nullopt, codes);
  const std::vector<PrintedText> second = printer.onPage(2);
  ASSERT_GE(second.size(), 3u);
  EXPECT_EQ(second[0].text, "Master Student List - Page 2");
  EXPECT_TRUE(second[0].bold);
  EXPECT_EQ(second[0].y, 365);
  EXPECT_EQ(second[1].text, MasterListHeading(1, false));
  EXPECT_TRUE(second[1].bold);
  EXPECT_EQ(second[1].y, 365 + 2 * 240);
  EXPECT_EQ(RecordingPrinter::columnOf(second[1]), 12);
  EXPECT_FALSE(second[2].bold);
  // Every page keeps three lines' height below its last student.
  for (const PrintedText& t : printer.texts)
    if (t.text.rfind("Pupil", 0) == 0) EXPECT_LE(t.y + 240, 15840 - 2 * 240);
  // The overflow onto later pages still makes a single job.
  EXPECT_EQ(printer.jobsEnded, 1);
}

// An adjustment of -8 is below every list's least, so it is raised to each list's least value. The
// heading columns at 0, which are 12, 8 and 14, then become 12 - 5, 8 - 1 and 14 - 7, all 7.
TEST_F(MasterListPrint, TheHorizontalAdjustmentIsRaisedToEachListsLeast) {
  Write(School());
  struct Case {
    int list;
    int headingColumn;
  } cases[] = {{1, 7}, {2, 7}, {3, 7}};  // least -5, -1, -7
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    printer.texts.clear();
    session.print.horizontalAdjustment = -8;
    dialogs.expect("Print Blank Line?", Answer::No);
    dialogs.expect("Ok . . .");
    PrintMasterList(session, c.list, std::nullopt, codes);
    // texts.at(2) is the column heading.
    EXPECT_EQ(RecordingPrinter::columnOf(printer.texts.at(2)), c.headingColumn);
  }
}

// A CODES.DAT under 10 bytes leaves the table empty; a table of fewer than 55
// entries is read no further than its end, and what it lacks has no definition.
TEST_F(MasterListPrint, AShortCodeTableGivesTheCodesItLacksNoDefinition) {
  StudentRecord s = Student(3, "Dee, Di", "AB&");
  // With the table cut to 29 entries, codes beyond its end are read no further and get no
  // definition, so only two definitions appear for "AB&".
  codes.resize(29);  // ends at "A"
  codes[1] = CodeEntry(1, "Scholarship");
  EXPECT_EQ(CodeDefinitions(s, codes), "Scholarship Adults ");
  // An empty table gives an empty definitions string.
  EXPECT_EQ(CodeDefinitions(s, CodeTable{}), "");
  // This file is 5 bytes, under the 10-byte minimum, so LoadCodeTable returns an empty table.
  WriteBytes(session.dataFolder / kCodesFile.name, "\"%\"\r\n");
  Write({s});
  dialogs.expect("Print Blank Line?", Answer::No);
  dialogs.expect("Ok . . .");
  const CodeTable empty = LoadCodeTable(session, "GetCodes frmLists");
  EXPECT_TRUE(empty.empty());
  PrintMasterList(session, 7, std::nullopt, empty);
  // With the empty table, list 7 prints Dee's code and then nothing where the definitions would
  // go.
  EXPECT_EQ(printer.texts.at(3).text, Pad("Dee, Di", 24) + "      3    AB&  ");
}

}  // namespace
}  // namespace pv::test
