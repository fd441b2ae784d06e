// Class rosters: the picker's lines, the seven printed layouts, and the
// displayed roster. At 10 points a Tab column is 120 twips and a line 240.
#include "reports/ClassRosters.h"

#include <gtest/gtest.h>

#include "ListsFixture.h"
#include "classes/ManyStudentsLists.h"
#include "startup/LastFontFile.h"

namespace pv::test {
namespace {

// Appends spaces up to width, so width must be at least the text's length; Pad("Tap", 14) gives
// "Tap" and eleven spaces.
std::string Pad(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

struct ClassRosters : ListsFixture {
  // Classes 1 (Tue 9:00A, 2 students), 2 (Mon 4:00P, 1 student), 3 (Mon
  // 10:00A, closed, 123 enrolled), 4 (deleted), 5 (Mon 9:00A, nobody).
  void WriteSchoolClasses() {
    // Class 4 is written to the file like the others but marked deleted, so the picker and the
    // printed rosters must drop it.
    ClassRecord deleted = Class(4, "Wed", "9:00A-10:00", 3);
    MarkClassDeleted(deleted);
    // Written in class-number order, which is the order the picker keeps when classListOrder is 0.
    WriteClasses({Class(1, "Tue", "9:00A-10:00", 2), Class(2, "Mon", "4:00P-5:00", 1),
                  Class(3, "Mon", "10:00A-11:00", 123, true), deleted, Class(5, "Mon", "9:00A-10:00", 0)});
  }
  // Students come back as Cole, baker, Abel, out of name order, so the rosters must sort them. The
  // first element of each classSlots is not read as a class: Ann is in class 1 and Bo in classes 2
  // and 1.
  std::vector<StudentRecord> Enrolled() {
    StudentRecord ann = Student(7, "Abel, Ann", "AB", 3);
    ann.classSlots = {1, 1};
    ann.Age = "7";
    ann.BirthDate = DayFromCivil({2019, 6, 5});
    StudentRecord bo = Student(12, "baker, Bo", "B");
    bo.classSlots = {2, 2, 1};
    bo.Age = "8";
    StudentRecord cy = Student(15, "Cole, Cy", "");
    cy.classSlots = {16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};  // slot 16: not on the roster
    cy.Age = "10";
    return {cy, bo, ann};
  }
  // Roster 1 without blank lines: the font confirmed the first time.
  void Print(int roster, const std::vector<int>& classes) {
    // The dialogs are scripted in the order they must appear; done() fails if any expected dialog
    // was never shown.
    dialogs.expect("Print Blank Line?", Answer::No);
    dialogs.expect("Ok . . .");
    PrintRosters(session, roster, classes);
    EXPECT_TRUE(dialogs.done());
  }
};

TEST_F(ClassRosters, PickerLinesKeepTheCountAndTheClosedMarkWhole) {
  WriteSchoolClasses();
  session.settings.classListOrder = 0;
  // Course and teacher fields sit at fixed widths of 14 and 18 between the time and the enrolled
  // count.
  const std::string tap = Pad("Tap", 14) + Pad("Ann Lee", 18);
  EXPECT_EQ(RosterPickerLines(session),
            (std::vector<std::string>{"  1 Tue  9:00A-10:00  " + tap + " 2", "  2 Mon  4:00P-5:00   " + tap + " 1",
                                      "  3 Mon 10:00A-11:00  " + tap + " 123*",
                                      "  5 Mon  9:00A-10:00  " + tap + " 0"}));
  session.settings.classListOrder = 1;  // Monday before Tuesday, by starting time
  std::vector<int> order;
  // ClassOfPickerLine reads the class number back out of each line, so the check below tests only
  // the order.
  for (const std::string& line : RosterPickerLines(session)) order.push_back(ClassOfPickerLine(line));
  // Starting times are compared as times of day: 4:00P sorts after 10:00A, which as plain text it
  // would not.
  EXPECT_EQ(order, (std::vector<int>{5, 3, 2, 1}));
  // A closed class of ten or more keeps its "*".
  ClassRecord ten = Class(1, "Mon", "4:00P-5:00", 10, true);
  // From character 54 on, the count field holds " 10*", so two digits still leave room for the
  // closed mark.
  EXPECT_EQ(ManyStudentsClassList({ten}, false).at(0).substr(54), " 10*");
}

TEST_F(ClassRosters, EachRosterPrintsItsJobHeadingColumnsAndLines) {
  WriteSchoolClasses();
  Write(Enrolled());
  const std::string title = "    1 Tue  9:00A-10:00  " + Pad("Tap", 14) + Pad("Ann Lee", 18) + " Studio 1 ";
  // headingColumn and bodyColumn are Tab columns of 120 twips at 10 points, as read back by
  // columnOf.
  struct Case {
    int roster, job;
    const char* font;
    double size;
    std::string heading;
    int headingColumn, bodyColumn;
    bool bold;
    std::string firstLine;  // Abel's
  } cases[] = {
      {1, 12, "Courier New  or  Courier", 10, "Name" + Blanks(24) + "No.     Family    Code", 12, 6, true,
       Pad("Abel, Ann", 30) + "      7          3    AB"},
      {2, 49, "Courier New  or  Condensed", 8, "Name" + Blanks(17) + "No.    Fam  Guardian" + Blanks(23) + "Address",
       9, 3, true, Pad("Abel, Ann", 24) + "     7      3  --"},
      {3, 50, "Courier New  or  Condensed", 8,
       "Name" + Blanks(20) + "No.    Fam  Guardian" + Blanks(23) + "Phone 1      Phone 2      Phone 3", 14, 7, true,
       Pad("Abel, Ann", 27) + "     7      3  --"},
      {4, 51, "Courier  or  Courier", 10, "Name" + Blanks(16) + "No. Bust  Wast  Hips  Insm  Otsm  Grth  Hght  Size  Misc",
       14, 6, false, Pad("Abel, Ann", 25) + "     7 "},
      {5, 52, "Courier New  or  Courier", 10, "    Name" + Blanks(23) + "No.     Birthday     Age", 12, 10, false,
       Pad("Abel, Ann", 30) + "     7     Jun 05 2019   07"},
      {6, 53, "Courier New  or  Courier", 10, " Name" + Blanks(22) + "No.   Phone1        Phone2        Age", 12, 6,
       false, Pad("Abel, Ann", 30) + "     7   "},
      {7, 65, "Courier New  or  Condensed", 8,
       "Name" + Blanks(19) + "No.    Fam  Address" + Blanks(24) + "Phone 1      Phone 2      Phone 3", 14, 7, false,
       Pad("Abel, Ann", 27) + "     7      3  --"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roster);
    // Clears the recorded texts and the job count so that each case's Job(0) and jobsEnded see
    // only that case's printout.
    printer.texts.clear();
    printer.jobsEnded = 0;
    // Roster 5 first asks for the age warning. The Warning dialog is queued ahead of Font
    // Selection because WarnAboutAges runs before ChooseRosterFont.
    if (c.roster == 5) dialogs.expect("Warning", Answer::Ok);
    dialogs.expect("Font Selection", Answer::Yes);
    if (c.roster == 5) ASSERT_TRUE(WarnAboutAges(session));
    ASSERT_TRUE(ChooseRosterFont(session, c.roster));
    // Each roster has its own print job number and recommended font; rosters 2, 3 and 7 are
    // recommended 8 points, the rest 10.
    EXPECT_EQ(session.print.printJobNumber, c.job);
    EXPECT_EQ(session.print.recommendedFont, c.font);
    EXPECT_EQ(session.print.recommendedSize, c.size);
    Print(c.roster, {1});
    const std::vector<PrintedText> texts = Job(0);
    ASSERT_GE(texts.size(), 7u);
    // Index 1 is the class title framed by "* * "; the heading and body follow it.
    EXPECT_EQ(texts[1].text, "* * " + title + " * *");
    EXPECT_EQ(texts[2].text, c.heading);
    EXPECT_TRUE(texts[2].bold);
    EXPECT_EQ(RecordingPrinter::columnOf(texts[2]), c.headingColumn);
    std::size_t first = 3;
    // Only roster 5 has the average-age line, at Tab column 10. Ann is 7 and Bo is 8, so (7 + 8) /
    // 2 = 7.5, and the body moves down one text.
    if (c.roster == 5) {
      EXPECT_EQ(texts[3].text, "(Average Age of this class = 7.5 years.)");
      EXPECT_EQ(RecordingPrinter::columnOf(texts[3]), 10);
      first = 4;
    }
    EXPECT_EQ(texts[first].text.substr(0, c.firstLine.size()), c.firstLine);
    EXPECT_EQ(RecordingPrinter::columnOf(texts[first]), c.bodyColumn);
    EXPECT_EQ(texts[first].bold, c.bold);
    // The body prints at 10 points even where the recommended size is 8.
    EXPECT_EQ(texts[first].size, 10);
    EXPECT_EQ(texts[first + 1].text.rfind("baker, Bo", 0), 0u);  // name order regardless of case
    // Only two students are counted, because Cole's class 1 sits in slot 16, which the roster does
    // not read.
    EXPECT_EQ(texts[first + 2].text, "(There are 2 students on this roster printout.)");
    EXPECT_FALSE(texts[first + 2].bold);
    // The count line sits two 240-twip lines below the last name, leaving one blank line between
    // them.
    EXPECT_EQ(texts[first + 2].y - texts[first + 1].y, 2 * 240);
    EXPECT_EQ(printer.jobsEnded, 1);
  }
}

TEST_F(ClassRosters, OneJobPerClassAndEmptyOrDeletedClassesAreSkipped) {
  WriteSchoolClasses();
  std::vector<StudentRecord> students = Enrolled();
  // Cole, students[0] in Enrolled's order, moves from slot 16 to a class that is read, so class 3
  // gets one student.
  students[0].classSlots = {1, 3};  // Cole now in class 3
  Write(students);
  // Of classes 1, 4, 5, 2 and 3, class 4 is deleted and class 5 has nobody, so three jobs print,
  // for classes 1, 2 and 3 in that order.
  Print(1, {1, 4, 5, 2, 3});
  EXPECT_EQ(printer.jobsEnded, 3);
  // Characters 4 to 9 follow the "* * " frame and hold the class number field of the title.
  EXPECT_EQ(Job(0).at(1).text.substr(4, 6), "    1 ");
  EXPECT_EQ(Job(1).at(1).text.substr(4, 6), "    2 ");
  EXPECT_EQ(Job(2).at(1).text.substr(4, 6), "    3 ");
  EXPECT_EQ(Job(2).at(3).text.rfind("Cole, Cy", 0), 0u);
  for (int job = 0; job < 3; ++job) EXPECT_EQ(Job(job).back().text.rfind("Grand Jete School", 0), 0u);
}

TEST_F(ClassRosters, AStudentIsListedOnceAndNamesAlikeGoByTheirNumbers) {
  StudentRecord twice = Student(40, "Moss, Kim", "");
  // Class 3 appears in two slots of the same student, yet StudentsByClass lists that student only
  // once.
  twice.classSlots = {2, 3, 3};
  StudentRecord same = Student(9, "moss, kim", "");
  same.classSlots = {1, 3};
  const std::vector<StudentRecord> students{twice, same};
  const auto byClass = StudentsByClass(students, 3);
  ASSERT_EQ(byClass[3].size(), 2u);
  std::vector<std::string> lines;
  for (const StudentRecord* s : byClass[3]) lines.push_back(RosterLine(6, *s));
  // The two names differ only in case, so the sort falls back on the student numbers: 9 comes
  // before 40.
  EXPECT_EQ(SortedRosterLines(lines), (std::vector<std::string>{RosterLine(6, same), RosterLine(6, twice)}));
  // The leading 2 in twice's classSlots is not taken as class 2.
  EXPECT_TRUE(StudentsByClass(students, 2)[2].empty());
}

TEST_F(ClassRosters, RosterFiveAveragesAgesSevenEightAndTen) {
  WriteSchoolClasses();
  std::vector<StudentRecord> students = Enrolled();
  // Cole is put back into class 1 through a slot that is read. Ages 7, 8 and 10 add up to 25, and
  // 25 / 3 = 8.33…, which prints as "8.3".
  students[0].classSlots = {1, 1};
  Write(students);
  Print(5, {1});
  EXPECT_EQ(Job(0).at(3).text, "(Average Age of this class = 8.3 years.)");
  EXPECT_EQ(RosterAverageAge(25, 3), "8.3");
}

TEST_F(ClassRosters, AFullPageContinuesUnderTheTitlesFirst36Characters) {
  WriteSchoolClasses();
  std::vector<StudentRecord> students;
  // Seventy students in one class overflow the first page.
  for (int i = 1; i <= 70; ++i) {
    students.push_back(Student(static_cast<std::int16_t>(i), "Pupil, No" + std::to_string(100 + i), "B"));
    students.back().classSlots = {1, 2};
  }
  Write(students);
  session.print.horizontalAdjustment = -6;  // counts as -2
  Print(1, {2});
  const std::vector<PrintedText> second = printer.onPage(2);
  ASSERT_GE(second.size(), 3u);
  // The continuation title is cut at 36 characters, which falls inside the 14-wide "Tap" field,
  // and " - Page 2" follows it.
  EXPECT_EQ(second[0].text, Pad("    2 Mon  4:00P-5:00   Tap", 36) + " - Page 2");
  EXPECT_EQ(second[1].text, RosterHeading(1));
  // The -2 adjustment moves roster 1's heading from column 12 to 10 and its body from 6 to 4.
  EXPECT_EQ(RecordingPrinter::columnOf(second[1]), 10);
  EXPECT_TRUE(second[2].bold);
  EXPECT_EQ(RecordingPrinter::columnOf(second[2]), 4);
  // Every page of the class stays in one print job.
  EXPECT_EQ(printer.jobsEnded, 1);
}

TEST_F(ClassRosters, RostersTwoToSevenRefuseAChoiceWithoutFontOrSize) {
  // The last-font file holds two entries with empty font names: one of size 10 and one of size 0.
  WriteBytes(folder / kLastFontFile.name, EncodeLastFont({-49, "", 10, 0, 0}) + EncodeLastFont({-12, "", 0, 0, 0}));
  dialogs.expect("Print Problem");
  // Roster 2 refuses its stored choice with a Print Problem dialog and one beep.
  EXPECT_FALSE(ChooseRosterFont(session, 2));
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_TRUE(ChooseRosterFont(session, 1));  // roster 1 asks nothing of its choice
  dialogs.expect("Warning", Answer::Cancel);
  // Cancelling the age warning makes WarnAboutAges return false.
  EXPECT_FALSE(WarnAboutAges(session));
}

TEST_F(ClassRosters, TheDisplayedRosterAndItsFile) {
  WriteSchoolClasses();
  std::vector<StudentRecord> students = Enrolled();
  students[2].Phone1 = "555-0101";
  Write(students);
  const DisplayedRoster roster = DisplayClassRoster(session, 1, "  1 Tue  9:00A-10:00  ");
  // The displayed instruction is the picker line with two more leading spaces.
  EXPECT_EQ(roster.instruction, "    1 Tue  9:00A-10:00  ");
  ASSERT_EQ(roster.lines.size(), 2u);
  // Ann's line shows her Phone1, "--" for each empty phone, and her age. Cole is left out as on
  // the printout.
  EXPECT_EQ(roster.lines[0], Pad("Abel, Ann", 28) + "    7     3 555-0101     --           --            Age 7");
  EXPECT_EQ(ClassRosterPath(session, 1), session.dataFolder / "CLASS1.TXT");
}

}  // namespace
}  // namespace pv::test
