// Class dates from a day of the week, and their way into attendance sheets.
#include <gtest/gtest.h>

#include "AttendanceFixture.h"
#include "attendance/ClassDates.h"

namespace pv::test {
namespace {

// The cases pass mid-June of the wanted year, so the results depend only on the year.
DayNumber Day(int year, int month, int day) { return DayFromCivil({year, month, day}); }

struct GetDatesCase {
  const char* name;
  int month;
  const char* dayName;
  int year;
  ClassDateList expected;
};

// GetDates lists each date in the month that falls on the named day, then the next month's, and
// stops at nine. With Feb 2011 Mondays (7–28) and March (7–28) it finds only eight, so the ninth
// stays "". The names must be exactly three letters as written, and December runs into January of
// the following year.
TEST(GetDatesTest, ListsTheMonthThenTheNextToNineDates) {
  const GetDatesCase cases[] = {
      {"five Mondays, then four", 9, "Mon", 2008,
       {"09/01", "09/08", "09/15", "09/22", "09/29", "10/06", "10/13", "10/20", "10/27"}},
      {"four Sundays from the first, then five", 2, "Sun", 2015,
       {"02/01", "02/08", "02/15", "02/22", "03/01", "03/08", "03/15", "03/22", "03/29"}},
      {"the same in 2009", 2, "Sun", 2009,
       {"02/01", "02/08", "02/15", "02/22", "03/01", "03/08", "03/15", "03/22", "03/29"}},
      {"four and four: the ninth stays empty", 2, "Mon", 2011,
       {"02/07", "02/14", "02/21", "02/28", "03/07", "03/14", "03/21", "03/28", ""}},
      // January 2011's Fridays, not January 2010's (1, 8, 15, 22, 29).
      {"December runs into January of the next year", 12, "Fri", 2010,
       {"12/03", "12/10", "12/17", "12/24", "12/31", "01/07", "01/14", "01/21", "01/28"}},
      {"leap February", 2, "Fri", 2008,
       {"02/01", "02/08", "02/15", "02/22", "02/29", "03/07", "03/14", "03/21", "03/28"}},
      {"an unknown day name", 9, "Monday", 2008, {}},
      {"names are exact", 9, "mon", 2008, {}},
      {"an empty day", 9, "", 2008, {}},
  };
  for (const GetDatesCase& c : cases) {
    // A failing case prints its name, so the failing row can be told apart.
    EXPECT_EQ(GetDates(c.month, c.dayName, Day(c.year, 6, 15)), c.expected) << c.name;
  }
}

// The session overload reads the year from the clock. On 2008-12-31, September Mondays start on
// 09/01 (2008), and one day later they start on 09/07 (2009). It writes into
// session.classDateList, and an unknown day name empties that list.
TEST(GetDatesTest, TakesTheYearFromTheClockIntoTheSharedList) {
  AttendanceFixture f;
  f.clock.time.date = {2008, 12, 31};
  GetDates(f.session, 9, "Mon");
  EXPECT_EQ(f.session.classDateList[0], "09/01");
  f.clock.time.date = {2009, 1, 1};
  GetDates(f.session, 9, "Mon");
  EXPECT_EQ(f.session.classDateList[0], "09/07");
  GetDates(f.session, 9, "Xyz");  // clears what was there
  EXPECT_EQ(f.session.classDateList, ClassDateList{});
  GetDates(f.session, 9, "Mon");
  ClearClassDates(f.session);
  EXPECT_EQ(f.session.classDateList, ClassDateList{});
}

TEST(AppendClassDatesTest, FillsOnlyFreeSlotsInOrder) {
  // September 2008 has five Mondays and October four, giving a full nine; Feb/Mar 2011 gives only
  // eight.
  const ClassDateList nine = GetDates(9, "Mon", Day(2008, 1, 1));
  const ClassDateList eight = GetDates(2, "Mon", Day(2011, 1, 1));

  // Slots 0 and 1 keep the dates SheetWithDates set, so the nine new dates take slots 2 to 10.
  AttendanceSheet sheet = SheetWithDates(2);
  EXPECT_EQ(AppendClassDates(sheet, nine), 9);
  EXPECT_EQ(sheet.ClassDates[1], "05/02");
  EXPECT_EQ(sheet.ClassDates[2], "09/01");
  EXPECT_EQ(sheet.ClassDates[10], "10/27");
  EXPECT_EQ(sheet.ClassDates[11], "00/00");

  // Free slots between set ones are filled first; blanks count as free.
  sheet = BlankSheet();
  // A free slot 0 before a set slot 1 is filled first, and the all-space slot 2 counts as free.
  sheet.ClassDates[1] = "05/05";
  sheet.ClassDates[2] = "     ";
  EXPECT_EQ(AppendClassDates(sheet, eight), 8);
  EXPECT_EQ(sheet.ClassDates[0], "02/07");
  EXPECT_EQ(sheet.ClassDates[1], "05/05");
  EXPECT_EQ(sheet.ClassDates[2], "02/14");
  EXPECT_EQ(sheet.ClassDates[8], "03/28");
  EXPECT_EQ(sheet.ClassDates[9], "00/00");  // the empty ninth entry ends the filling

  // Only slots 52, 53 and 54 are free, so three of the nine dates are placed (09/01, 09/08, 09/15)
  // and the return says 3.
  sheet = SheetWithDates(52);
  EXPECT_EQ(AppendClassDates(sheet, nine), 3);
  EXPECT_EQ(sheet.ClassDates[52], "09/01");
  EXPECT_EQ(sheet.ClassDates[54], "09/15");

  // With no free slot nothing is written and 0 is returned.
  sheet = SheetWithDates(55);
  EXPECT_EQ(AppendClassDates(sheet, nine), 0);
  EXPECT_EQ(sheet, SheetWithDates(55));

  sheet = BlankSheet();
  EXPECT_EQ(AppendClassDates(sheet, ClassDateList{}), 0);
  EXPECT_EQ(sheet, BlankSheet());
}

// MakeThedates appends session.classDateList to sheet n in ATTEND.DAT. Sheet 1 had one date, so
// the nine go to slots 1–9, while student 42 and its mark stay.
TEST(MakeThedatesTest, WritesTheSheetKeepingStudentsAndMarks) {
  AttendanceFixture f;
  AttendanceSheet first = SheetWithDates(1);
  first.StudentNumbers[0] = 42;
  first.Marks[0][0] = "P ";
  f.writeSheets({first, SheetWithDates(55)});
  // Record 2's bytes are kept to prove the full sheet is left untouched.
  const std::string full = f.attendBytes().substr(kAttendanceSheetLength);

  // With the clock in 2008, the list holds the September–October 2008 Mondays.
  f.clock.time.date = {2008, 3, 3};
  GetDates(f.session, 9, "Mon");
  EXPECT_TRUE(MakeThedates(f.session, 1));
  AttendanceSheet expected = first;
  for (int i = 0; i < 9; ++i) expected.ClassDates[i + 1] = f.session.classDateList[i];
  EXPECT_EQ(f.sheet(1), expected);

  // A full sheet is left byte for byte.
  EXPECT_TRUE(MakeThedates(f.session, 2));
  EXPECT_EQ(f.attendBytes().substr(kAttendanceSheetLength), full);

  // A class beyond the end of the file gets its sheet; the records between read blank.
  EXPECT_TRUE(MakeThedates(f.session, 5));
  // Writing sheet 5 extends the file to five records.
  EXPECT_EQ(f.attendBytes().size(), 5 * kAttendanceSheetLength);
  // A blank sheet starts filling at slot 0, so the ninth date, "10/27", lands in slot 8.
  EXPECT_EQ(f.sheet(5).ClassDates[8], "10/27");
  EXPECT_EQ(f.sheet(4), BlankSheet());
  EXPECT_TRUE(f.dialogs.shown.empty());
}

// Read-only access is refused with an "Access Problem" box and no beep. In read-write mode each
// question beeps once, which gives two beeps for the Cancel and Ok rounds.
TEST(AskToAddClassDatesGloballyTest, RefusesReadOnlyAndExplainsTheYear) {
  AttendanceFixture f;
  f.session.accessMode = AccessMode::ReadOnly;
  f.dialogs.expect("Access Problem");
  EXPECT_FALSE(AskToAddClassDatesGlobally(f.session));
  EXPECT_EQ(f.dialogs.beeps, 0);

  f.session.accessMode = AccessMode::ReadWrite;
  f.dialogs.expect("HELP!  Globally Enter Class Dates", Answer::Cancel);
  EXPECT_FALSE(AskToAddClassDatesGlobally(f.session));
  f.dialogs.expect("HELP!  Globally Enter Class Dates", Answer::Ok);
  EXPECT_TRUE(AskToAddClassDatesGlobally(f.session));
  EXPECT_EQ(f.dialogs.beeps, 2);

  const MessageBox& box = f.dialogs.shown.back();
  // The box offers Ok and Cancel, and only Ok lets the global dating go on.
  EXPECT_EQ(box.buttons, Buttons::OkCancel);
  EXPECT_EQ(box.text(),
            "This operation will automatically enter two consecutive months of class dates at the top of your "
            "Class Attendance Grid.  These will be appended to the existing class dates, thereby replacing the "
            "00/00 dates.\r\n\r\n"
            "You will select the class (or classes) and the first month.  Based upon the day on which each class "
            "meets, Pavolistra will append the appropriate class dates for the month selected and the following "
            "month.\r\n\r\n"
            "Pavolistra will assume that the months belong in the Calendar Year 2008 (January thru December).  If "
            "you wish the year to be other than 2008 (2009, for example), change the system date through Windows.");
  EXPECT_TRUE(f.dialogs.done());
}

// With classCount 5, FROM must lie in 1..5 and not exceed TO, TO must not exceed 5, and the month
// must be 1..12. FROM is checked first, so {6, 6} reports FROM rather than TO, and {3, 2} is also
// blamed on FROM.
TEST(CheckGlobalDatesEntriesTest, RefusesBadRangesAndAMissingMonth) {
  struct Case {
    std::int64_t from, to;
    int month;
    const char* sentence;  // nullptr: accepted
  };
  const char* kFrom = "The FROM WHAT CLASS is not a valid number.";
  const char* kTo = "The TO WHAT CLASS is not a valid number.";
  const char* kMonth = "You must select a month by scrolling\r\nthen clicking your choice\r\nso that it is highlighted.";
  const Case cases[] = {
      {1, 5, 9, nullptr}, {5, 5, 1, nullptr}, {0, 3, 9, kFrom}, {-1, 3, 9, kFrom}, {3, 2, 9, kFrom},
      {6, 6, 9, kFrom},   {2, 6, 9, kTo},     {1, 5, 0, kMonth}, {1, 5, 13, kMonth},
  };
  for (const Case& c : cases) {
    // A fresh fixture for each case keeps expected boxes from carrying over.
    AttendanceFixture f;
    f.session.classCount = 5;
    if (c.sentence) f.dialogs.expect("Data Entry Problem");
    EXPECT_EQ(CheckGlobalDatesEntries(f.session, c.from, c.to, c.month), c.sentence == nullptr)
        << c.from << ".." << c.to << " month " << c.month;
    if (c.sentence) {
      ASSERT_EQ(f.dialogs.shown.size(), 1u);
      // The sentence is searched for because it is only part of the box text.
      EXPECT_NE(f.dialogs.shown[0].text().find(c.sentence), std::string::npos) << c.sentence;
    }
    EXPECT_TRUE(f.dialogs.done());
  }
}

// The classes are given as (day, enrolled). Class 2 has no students, class 3 has an empty day, and
// class 6 lies past TO, so all three are left alone. Class 4's sheet has only two free slots, so
// it takes the first two September Wednesdays.
TEST(AddClassDatesGloballyTest, DatesEveryClassWithStudentsInTheRange) {
  AttendanceFixture f;
  f.writeClasses({{"Mon", 3}, {"Tue", 0}, {"", 0}, {"Wed", 1}, {"Sunday", 2}, {"Fri", 4}});
  AttendanceSheet fourth = SheetWithDates(53);
  f.writeSheets({BlankSheet(), BlankSheet(), BlankSheet(), fourth});
  f.clock.time.date = {2008, 8, 20};

  f.dialogs.expect("Ok . . .");
  AddClassDatesGlobally(f.session, 1, 5, 9);
  EXPECT_TRUE(f.dialogs.done());
  // classCount is updated from the class file, which holds six classes.
  EXPECT_EQ(f.session.classCount, 6);

  EXPECT_EQ(f.sheet(1).ClassDates[0], "09/01");
  EXPECT_EQ(f.sheet(1).ClassDates[8], "10/27");
  EXPECT_EQ(f.sheet(2), BlankSheet());  // no students
  EXPECT_EQ(f.sheet(3), BlankSheet());  // deleted
  fourth.ClassDates[53] = "09/03";
  fourth.ClassDates[54] = "09/10";
  EXPECT_EQ(f.sheet(4), fourth);
  EXPECT_EQ(f.sheet(5).ClassDates[0], "09/07");  // "Sunday" read as its first three letters
  EXPECT_EQ(f.sheet(6), BlankSheet());           // beyond To
  // Class 5's sheet is appended, and class 6, being outside the range, adds no sixth record.
  EXPECT_EQ(f.attendBytes().size(), 5 * kAttendanceSheetLength);

  // The progress box is shown once and hidden at the end, and the busy pointer is reset.
  EXPECT_FALSE(f.dialogs.recordingProgress().visible());
  EXPECT_EQ(f.dialogs.recordingProgress().shows, 1);
  EXPECT_FALSE(f.dialogs.busyPointer);
}

}  // namespace
}  // namespace pv::test
