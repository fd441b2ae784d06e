// The class list window's lines, lists, prints and the weekly schedule, on
// the logic alone.
#include "classes/ClassListing.h"

#include <gtest/gtest.h>

#include "ClassListsFixture.h"
#include "classes/ClassListPrint.h"
#include "classes/WeeklySchedule.h"
#include "records/TextRecords.h"

namespace pv::test {
namespace {

using Fixture = ClassListsFixture;
// Forwards to the fixture's builder. The plain TESTs below have no fixture object but still get
// its defaults: length 45, amount 65, no students and the open mark.
ClassRecord Class(int n, const char* day, const char* time, const char* description, const char* teacher,
                  const char* room, std::int16_t enrolled = 0, bool closed = false) {
  return Fixture::Class(n, day, time, description, teacher, room, enrolled, closed);
}

// Four records, one of each kind, are rendered in all six ClassLineForm values. The table shows
// several widths at work: the teacher is cut to 18 characters (Marie-Claire Duboi), and the room
// prints as Studio plus its number. A closed class adds an asterisk after its count in forms 1 to
// 4 unless the line is cut. A deleted record prints the word Deleted with 0 as its number in every
// form but the second.
TEST(ClassLineForms, EachFormOfEachKindOfClass) {
  const ClassRecord kOpen = Class(5, "Mon", "4:00P-5:00", "Tap", "Ann Lee", "1", 7);
  const ClassRecord kClosed = Class(12, "Sat", "10:30A-11:30", "Ballet I", "Marie-Claire Dubois", "12", 0, true);
  const ClassRecord kFull = Class(123, "Sun", "9:00A-10:15", "Adult tap", "Bo", "3", 123, true);
  // This record is built open in room 2 and then marked deleted, so the expected lines show what
  // marking leaves of its number, day, time and teacher.
  const ClassRecord kDeleted = Fixture::Deleted(Class(7, "Tue", "4:00P-5:00", "Jazz", "Cy", "2"));
  struct Case {
    const char* name;
    ClassRecord record;
    std::array<std::string, 6> lines;  // forms 1 to 6
  } cases[] = {
      {"open, 7 students", kOpen, {
          "  5  Mon   4:00P-5:00    Tap            Ann Lee            Studio 1 7",
          "   5 Mon   4:00P-5:00    Tap            Ann Lee            Studio 1   7",
          "  5  Mon   4:00P-5:00   Tap           Ann Lee           Studio 1   ( 7)",
          "  5    4:00P-5:00    Tap            Ann Lee           Studio 1   ( 7)",
          "  5  Mon   4:00P-5:00    Tap            Ann Lee              ( 7)",
          "  5  Mon   4:00P-5:00    Tap            Ann Lee            Studio 1   ( 7)",
      }},
      {"closed, none, name cut", kClosed, {
          " 12  Sat  10:30A-11:30   Ballet I       Marie-Claire Duboi Studio 120*",
          "  12 Sat  10:30A-11:30   Ballet I       Marie-Claire Duboi Studio 12  0*",
          " 12  Sat  10:30A-11:30  Ballet I      Marie-Claire DuboiStudio 12  (  )*",
          " 12   10:30A-11:30   Ballet I       Marie-Claire DuboiStudio 12  (  )*",
          " 12  Sat  10:30A-11:30   Ballet I       Marie-Claire Duboi   (  )",
          " 12  Sat  10:30A-11:30   Ballet I       Marie-Claire Duboi Studio 12  (  )",
      }},
      {"closed, 123: line 2 cut at 73", kFull, {
          "123  Sun   9:00A-10:15   Adult tap      Bo                 Studio 3 123*",
          " 123 Sun   9:00A-10:15   Adult tap      Bo                 Studio 3   123",
          "123  Sun   9:00A-10:15  Adult tap     Bo                Studio 3   (123)*",
          "123    9:00A-10:15   Adult tap      Bo                Studio 3   (123)*",
          "123  Sun   9:00A-10:15   Adult tap      Bo                   (123)",
          "123  Sun   9:00A-10:15   Adult tap      Bo                 Studio 3   (123)",
      }},
      {"deleted", kDeleted, {
          "0                        Deleted                                    0",
          "   7                     Deleted                                      0",
          "0                       Deleted                                    (  )",
          "0                    Deleted                                     (  )",
          "0                        Deleted                             (  )",
          "0                        Deleted                                      (  )",
      }},
  };
  for (const Case& c : cases) {
    for (int form = 1; form <= 6; ++form) {
      SCOPED_TRACE(std::string(c.name) + ", line " + std::to_string(form));
      // The third argument is the class number read from the expected form 2 line, which is 7 for
      // the deleted record. Form 2 prints that number, while the other forms print 0 for a deleted
      // record.
      EXPECT_EQ(ClassLine(static_cast<ClassLineForm>(form), c.record, WholeValue(c.lines[1])),
                c.lines[static_cast<std::size_t>(form - 1)]);
    }
  }
}

// The expected order is 4, 2, 3, 1. The deleted class keeps its Monday 9:00A key and so comes
// first. Classes 2 and 3 both start Monday 4:30P and go in number order even though class 3 ends
// sooner. Tuesday's class 1 comes last.
TEST(ClassLists, ChronologicalByDayStartAndNumberWithDeletedClassesAtTheirOldKey) {
  const std::vector<ClassRecord> classes{
      Class(1, "Tue", "4:00P-5:00", "Tap", "Ann", "1"),
      Class(2, "Mon", "4:30P-5:30", "Jazz", "Bo", "1"),
      Class(3, "Mon", "4:30P-5:00", "Ballet", "Cy", "2"),
      Fixture::Deleted(Class(4, "Mon", "9:00A-10:00", "Hip Hop", "Di", "1")),
  };
  std::vector<int> order;
  // In these lines the deleted class reads as 4, while its numerical line below reads as 0.
  for (const std::string& line : ChronologicalLines(classes)) order.push_back(WholeValue(line));
  EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 1}));
  EXPECT_EQ(NumericalLines(classes).size(), 4u);  // the deleted class too
  // The deleted class stays in its fourth place, and its line leads with 0.
  EXPECT_EQ(WholeValue(NumericalLines(classes)[3]), 0);
  // Empty input yields no lines in either order.
  EXPECT_TRUE(NumericalLines({}).empty());
  EXPECT_TRUE(ChronologicalLines({}).empty());
}

TEST(ClassLists, SearchesByDescriptionStudioAndTeacher) {
  const std::vector<ClassRecord> classes{
      Class(1, "Mon", "4:00P-5:00", "Tap", "Ann", "1"),
      Class(2, "Mon", "5:00P-6:00", "TAP I", "Ann Marie", "12"),
      Class(3, "Tue", "4:00P-5:00", "Adult tap", "ann", "2"),
      Class(4, "Wed", "4:00P-5:00", "Jazz", "  Bo", "1"),
      Fixture::Deleted(Class(5, "Thu", "4:00P-5:00", "Tap", "Ann", "1")),
  };
  // Reads the leading number of each line, so results compare as class numbers.
  auto numbers = [](const std::vector<std::string>& lines) {
    std::vector<int> n;
    for (const std::string& line : lines) n.push_back(WholeValue(line));
    return n;
  };
  EXPECT_EQ(numbers(DescriptionLines(classes, "tap")), (std::vector<int>{1, 2, 3}));
  // Searching for that word finds the deleted class, whose line leads with 0.
  EXPECT_EQ(numbers(DescriptionLines(classes, "Deleted")), (std::vector<int>{0}));
  // Studio 1 also finds Studio 12 (class 2), so the whole name need not match; the deleted class 5
  // in room 1 is not listed.
  EXPECT_EQ(numbers(StudioLines(classes, "Studio 1")), (std::vector<int>{1, 2, 4}));
  // Ann also takes Ann Marie but leaves out ann and the deleted class 5.
  EXPECT_EQ(numbers(TeacherLines(classes, "Ann")), (std::vector<int>{1, 2}));  // case counts
  // Studios come once each, in plain string order, so Studio 12 precedes Studio 2.
  EXPECT_EQ(StudioPicker(classes), (std::vector<std::string>{"Studio 1", "Studio 12", "Studio 2"}));
  // The leading spaces of Bo are dropped, Ann appears once, and uppercase sorts before lowercase.
  EXPECT_EQ(TeacherPicker(classes), (std::vector<std::string>{"Ann", "Ann Marie", "Bo", "ann"}));

  std::vector<ClassRecord> many;
  // Forty classes, each with its own teacher and room, to reach the pickers' limits.
  for (int n = 1; n <= 40; ++n) many.push_back(Class(n, "Mon", "4:00P-5:00", "Tap", ("T" + std::to_string(n)).c_str(),
                                                      std::to_string(n).c_str()));
  // The studio list stops at kStudioPickerLimit, while the teacher list keeps all 40 names.
  EXPECT_EQ(StudioPicker(many).size(), kStudioPickerLimit);
  EXPECT_EQ(TeacherPicker(many).size(), 40u);
}

TEST(ClassLists, TeacherTotalsAndTheirBox) {
  const std::vector<ClassRecord> classes{Class(1, "Mon", "4:00P-5:00", "Tap", "Ann", "1", 7),
                                         Class(2, "Mon", "5:00P-6:00", "Jazz", "Ann Marie", "1", 4),
                                         Class(3, "Mon", "6:00P-7:00", "Jazz", "Bo", "1", 9)};
  // Ann's totals take in Ann Marie's class too, as the teacher search does: 2 classes and 7 + 4 =
  // 11 students.
  const TeacherTotals ann = TotalsOfTeacher(classes, "Ann");
  EXPECT_EQ(ann.classes, 2);
  EXPECT_EQ(ann.students, 11);
  // 11 / 2, printed with two decimals.
  EXPECT_EQ(AverageClassSize(ann), "5.50");
  EXPECT_EQ(AverageClassSize(TotalsOfTeacher(classes, "Cy")), "0.00");  // no classes: no division
  // One class of 9 students gives 9.00.
  EXPECT_EQ(AverageClassSize(TotalsOfTeacher(classes, "Bo")), "9.00");
  // The box is titled with the teacher's name and puts a blank line between its three figures.
  const MessageBox box = TeacherTotalsBox("Ann", ann);
  EXPECT_EQ(box.title, "Ann");
  EXPECT_EQ(box.lines, (std::vector<std::string>{"Number of Classes = 2", "", "Total Students = 11", "",
                                                 "Average Class Size = 5.50"}));
}

// The printing tests need the fixture's recording printer and its session settings.
struct ClassListPrintTest : ClassListsFixture {};

// Seventy classes with class 3 deleted, so the 69 body lines must run onto a second page.
TEST_F(ClassListPrintTest, TheNumericalListLeavesOutDeletedClassesAndGoesOnToPageTwo) {
  std::vector<ClassRecord> classes;
  for (int n = 1; n <= 70; ++n) classes.push_back(Class(n, "Mon", "4:00P-5:00", "Tap", "Ann", "1", 3));
  classes[2] = Fixture::Deleted(classes[2]);
  // Shifts every Tab column by one, moving the body from column 10 to 11.
  session.print.horizontalAdjustment = 1;
  // The print run shows an Ok . . . box, and done() below checks that the script saw it.
  dialogs.expect("Ok . . .");
  PrintNumericalList(session, classes);
  EXPECT_TRUE(dialogs.done());
  const std::vector<PrintedText> printed = Job(0);
  EXPECT_EQ(printed[1].text, "* * List of Classes - Numerical Order * *");
  const std::vector<std::string> body = AtColumn(0, 11);  // Tab(hAdj + 10)
  ASSERT_EQ(body.size(), 69u);
  // Each body line is form PrintNumerical of its class, given the class's number.
  EXPECT_EQ(body[0], ClassLine(ClassLineForm::PrintNumerical, classes[0], 1));
  for (const std::string& line : body) EXPECT_EQ(line.find("Deleted"), std::string::npos);
  bool page2 = false;
  for (const PrintedText& t : printed)
    if (t.text == "List of Classes - Numerical Order - Page 2") page2 = t.page == 2 && t.bold;
  EXPECT_TRUE(page2);
  // Both pages belong to a single print job.
  EXPECT_EQ(printer.jobsEnded, 1);
}

// With no records nothing is printed at column 10, the body column when no horizontal adjustment
// is set.
TEST_F(ClassListPrintTest, AnEmptyFilePrintsTheHeadingAndTheFooterOnly) {
  dialogs.expect("Ok . . .");
  PrintNumericalList(session, {});
  EXPECT_TRUE(AtColumn(0, 10).empty());
  EXPECT_EQ(Job(0).size(), 3u);  // Location and year, title, footer
}

// Headings are the underlined texts at column 10; class lines sit at column 13.
TEST_F(ClassListPrintTest, TheChronologicalListUnderDayHeadings) {
  ClassRecord badDay = Class(4, "Mon", "4:00P-5:00", "Odd", "Bo", "1");
  // A key starting with 9 belongs under none of the day headings.
  badDay.ChronoKey = "9*160";  // a day none of the seven
  const std::vector<ClassRecord> classes{
      Class(1, "Wed", "4:00P-5:00", "Tap", "Ann", "1", 7),
      Fixture::Deleted(Class(2, "Tue", "4:00P-5:00", "Jazz", "Bo", "1")),
      Class(3, "Wed", "9:00A-10:00", "Ballet", "Cy", "2", 0, true),
      badDay,
      Class(5, "Sat", "10:00A-11:00", "Hip Hop", "Di", "1", 12),
  };
  dialogs.expect("Ok . . .");
  PrintChronologicalList(session, classes);
  std::vector<std::string> headings;
  for (const PrintedText& t : Job(0)) {
    if (!t.underline) continue;
    headings.push_back(t.text);
    EXPECT_EQ(RecordingPrinter::columnOf(t), 10);
  }
  // Monday always; the deleted class opens its old day's heading.
  EXPECT_EQ(headings, (std::vector<std::string>{"Monday", "Tuesday", "Wednesday", "Saturday"}));
  // Deleted class 2 prints no line of its own. Wednesday's 9:00A class comes before its 4:00P
  // class, and the class with the bad day comes after Saturday's, last of all.
  EXPECT_EQ(AtColumn(0, 13), (std::vector<std::string>{
                                 ClassLine(ClassLineForm::PrintChronological, classes[2], 3),
                                 ClassLine(ClassLineForm::PrintChronological, classes[0], 1),
                                 ClassLine(ClassLineForm::PrintChronological, classes[4], 5),
                                 ClassLine(ClassLineForm::PrintChronological, classes[3], 4),
                             }));
  // The job's second text is the list's title.
  EXPECT_EQ(Job(0)[1].text, "* * List of Classes - Chronological Order * *");
}

// The lines are printed as given, the word Deleted included, at the column passed in. They are
// followed by a totals line built from TeacherTotals{2, 11}: 11 students, and 11 / 2 = 5.50.
TEST_F(ClassListPrintTest, TheTeacherListEndsWithItsTotals) {
  dialogs.expect("Ok . . .");
  PrintClassLines(session, "List of Classes - Instructor: Ann", {"line one", "line two Deleted"}, 11, false,
                  TeacherTotals{2, 11});
  EXPECT_EQ(AtColumn(0, 11), (std::vector<std::string>{"line one", "line two Deleted",
                                                       "Total Students =  11  -  Average Class Size = 5.50"}));
}

// The cases show the key as the end hour on a 24-hour clock followed by the tens digit of its
// minutes. So 5:00 after a P start gives 170, 10:15 gives 101, 1:00 after 10:30A or 12:30P gives
// 130, and 12:00 after 11:00P gives 120. A leading space is accepted. A missing dash, or an end
// without its colon or minutes, gives an empty key, as does an empty time.
TEST(WeeklySchedule, EndKeys) {
  const struct {
    const char* time;
    const char* key;
  } cases[] = {
      {"4:00P-5:00", "170"},   {" 4:00P-5:00", "170"},  {"10:30A-11:30", "113"}, {"10:30A-1:00", "130"},
      {"12:30P-1:00", "130"},  {"11:00P-12:00", "120"}, {"9:00A-10:15", "101"},  {"4:00P", ""},
      {"4:00P-500", ""},       {"4:00P-5:", ""},        {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EndKey(c.time), c.key) << c.time;
}

// Slots are ten minutes apart from 8:00A. Slot 54 is 8:00A plus 540 minutes, 5:00P, with key 170.
// Slot 95 is 11:50P with key 235, the last of 96.
TEST(WeeklySchedule, TheShippedCalendarHasNinetySixSlotsFromEightAM) {
  const std::optional<Calendar> calendar = ParseCalendar(ShippedCalendarText());
  ASSERT_TRUE(calendar);
  EXPECT_EQ(calendar->keys[0], "080");
  EXPECT_EQ(calendar->keys[53], "165");
  EXPECT_EQ(calendar->keys[54], "170");
  EXPECT_EQ(calendar->keys[95], "235");
  EXPECT_EQ(calendar->labels[0], " 8:00A");
  EXPECT_EQ(calendar->labels[54], " 5:00P");
  EXPECT_EQ(calendar->labels[24], "12:00P");
  // A calendar cut to its first 100 characters is refused rather than read in part.
  EXPECT_FALSE(ParseCalendar(ShippedCalendarText().substr(0, 100)));
  // The room is the number after Studio, padded to two characters.
  EXPECT_EQ(RoomOfStudio("Studio 1"), "1 ");
  EXPECT_EQ(RoomOfStudio("Studio 12"), "12");
}

// Class 3 starts at 4:05P, inside the Tuesday 4:00 slot that class 2 also fills. badDay and noDash
// are both Sunday classes and must leave Sunday empty.
TEST(WeeklySchedule, CellsOfEachKindOfClass) {
  const Calendar calendar = *ParseCalendar(ShippedCalendarText());
  ClassRecord badDay = Class(20, "Sun", "4:00P-5:00", "Odd", "Bo", "1");
  badDay.ChronoKey = "8*160";
  ClassRecord noDash = Class(21, "Sun", "4:00P-5:00", "Odd", "Bo", "1");
  noDash.Time = " 4:00P";
  const std::vector<ClassRecord> classes{
      Class(1, "Mon", "4:00P-5:00", "Tap and Jazz Combo", "Ann Lee", "1"),
      Class(2, "Tue", "4:00P-5:00", "Jazz", "Bo", "1"),
      Class(3, "Tue", "4:05P-5:00", "Ballet", "Cy", "1"),
      Class(4, "Wed", "7:30A-8:30", "Early", "Di", "1"),
      Class(5, "Thu", "11:00P-12:00", "Late", "Ed", "1"),
      Class(6, "Fri", "11:50P-12:00", "Last", "Flo", "1"),
      Class(7, "Sat", "4:00P-4:10", "Short", "Gus", "1"),
      Class(8, "Wed", "9:00A-10:00", "Other room", "Hal", "12"),
      badDay,
      noDash,
  };
  // Only classes in room "1 " go in. The grid holds one column per day, Monday first, with one
  // 12-character cell per slot.
  const ScheduleGrid grid = BuildSchedule(classes, "1 ", calendar);
  const std::string blank(12, ' ');
  const std::string mark = kContinuationMark;
  // Day 1 is Monday, so column(6) is Saturday and column(7) Sunday.
  auto column = [&](int day) { return grid[static_cast<std::size_t>(day - 1)]; };
  // 4:00P-5:00 on Monday: 4:00 the description, 4:10 the teacher, 4:20 to 4:50 marks, 5:00 free.
  EXPECT_EQ(column(1)[48], "Tap and Jazz");
  EXPECT_EQ(column(1)[49], "Ann Lee     ");
  for (int slot = 50; slot <= 53; ++slot) EXPECT_EQ(column(1)[static_cast<std::size_t>(slot)], mark);
  // The slot at the end time itself stays free.
  EXPECT_EQ(column(1)[54], blank);
  EXPECT_EQ(column(1)[47], blank);
  // 4:05P shares the 4:00 slot; the higher record wins.
  EXPECT_EQ(column(2)[48], "Ballet      ");
  EXPECT_EQ(column(2)[49], "Cy          ");
  // Before 8 AM, and another room: nothing on Wednesday.
  for (const std::string& cell : column(3)) EXPECT_EQ(cell, blank);
  // 11:00P-12:00: marks to the last slot.
  EXPECT_EQ(column(4)[90], "Late        ");
  EXPECT_EQ(column(4)[91], "Ed          ");
  for (int slot = 92; slot < kScheduleSlots; ++slot) EXPECT_EQ(column(4)[static_cast<std::size_t>(slot)], mark);
  // 11:50P: the description alone.
  EXPECT_EQ(column(5)[95], "Last        ");
  EXPECT_EQ(column(5)[94], blank);
  // Shorter than 20 minutes: no marks.
  EXPECT_EQ(column(6)[49], "Gus         ");
  EXPECT_EQ(column(6)[50], blank);
  // A day none of the seven, a time without its end: left out.
  for (const std::string& cell : column(7)) EXPECT_EQ(cell, blank);
}

struct WeeklySchedulePrintTest : ClassListsFixture {};

// At font size 8, page 1 holds nine heading texts and the 54 rows from 8:00A to 4:50P. Page 2
// holds the 42 rows from 5:00P to 11:50P.
TEST_F(WeeklySchedulePrintTest, TwoPagesOfSlotRows) {
  session.print.chosenFontSize = 8;
  const Calendar calendar = *ParseCalendar(ShippedCalendarText());
  const ScheduleGrid grid = BuildSchedule({Class(1, "Mon", "4:00P-5:00", "Tap", "Ann Lee", "1")}, "1 ", calendar);
  dialogs.expect("Ok . . .");
  PrintSchedule(session, grid, calendar, "1 ");
  const std::vector<PrintedText> page1 = printer.onPage(1);
  ASSERT_GE(page1.size(), 3u);
  // The location name, then the studio with the room code exactly as passed, its padding space
  // included.
  EXPECT_EQ(page1[0].text, "Main Street, Studio 1 ");
  EXPECT_TRUE(page1[0].underline);
  EXPECT_EQ(page1[1].text, "2008-09 Weekly Schedule - Page 1");
  // The day names follow at their own columns, from Tuesday at 36 to Sunday at 112, while Monday
  // is joined to the hours heading.
  EXPECT_EQ(RecordingPrinter::columnOf(page1[1]), 89);
  EXPECT_EQ(page1[2].text, "8AM - 5PM       MONDAY");
  EXPECT_EQ(page1[2].x, 450);
  EXPECT_EQ(page1[3].text, "TUESDAY");
  EXPECT_EQ(RecordingPrinter::columnOf(page1[3]), 36);
  EXPECT_EQ(page1[8].text, "SUNDAY");
  EXPECT_EQ(RecordingPrinter::columnOf(page1[8]), 112);
  const std::string blank = " |             ";
  std::string free;
  for (int day = 0; day < 6; ++day) free += blank;
  // Row 48 (4:00P) is the slot label, then " | " and a 12-character cell for each day; Monday's
  // cell holds the cut description.
  EXPECT_EQ(page1[9 + 48].text, " 4:00P | Tap         " + free);
  EXPECT_EQ(page1[9 + 48].x, 900);
  // Row 50 (4:20P) holds the continuation mark in Monday's cell.
  EXPECT_EQ(page1[9 + 50].text, " 4:20P | " + std::string(kContinuationMark) + free);
  EXPECT_EQ(page1.size(), 9u + 54u);
  const std::vector<PrintedText> page2 = printer.onPage(2);
  EXPECT_EQ(page2[1].text, "2008-09 Weekly Schedule - Page 2");
  EXPECT_EQ(page2[2].text, "5PM - 12AM      MONDAY");
  // Page 2 starts at 5:00P, the first free Monday row.
  EXPECT_EQ(page2[9].text, " 5:00P" + blank + free);
  // Row 41 of page 2 is slot 95, 11:50P, the last.
  EXPECT_EQ(page2[9 + 41].text, "11:50P" + blank + free);
  EXPECT_EQ(printer.jobsEnded, 1);
}

TEST_F(WeeklySchedulePrintTest, TheCalendarIsInstalledAndAMissingOneIsNamed) {
  dialogs.expect("Weekly Schedule");
  // With no calendar file, reading fails and a Weekly Schedule box names CALENDAR.DAT.
  EXPECT_FALSE(ReadCalendar(session));
  EXPECT_NE(dialogs.shown.back().lines[0].find("CALENDAR.DAT"), std::string::npos);
  InstallCalendarFile(session);
  EXPECT_EQ(ReadBytes(folder / "CALENDAR.DAT"), ShippedCalendarText());
  EXPECT_TRUE(ReadCalendar(session));
  // A file holding a single key is too short to parse.
  WriteBytes(folder / "CALENDAR.DAT", "\"080\"\r\n");
  dialogs.expect("Weekly Schedule");
  EXPECT_FALSE(ReadCalendar(session));
  InstallCalendarFile(session);  // a changed file is put back
  EXPECT_EQ(ReadBytes(folder / "CALENDAR.DAT"), ShippedCalendarText());
  EXPECT_TRUE(dialogs.done());
}

}  // namespace
}  // namespace pv::test
