/*
 * Tests the display's fixed texts: the schedule summary, the record and number captions, the
 * banner with year, location, date and 12-hour time, the income date line, and the clipboard text.
 * Each function turns session or record values into one string, so the checks compare whole
 * strings.
 */
#include "students/StudentDisplayTexts.h"

#include <gtest/gtest.h>

#include "ProgramFolderTest.h"
#include "students/StudentClipboard.h"
#include "students/StudentRecord.h"

namespace pv::test {
namespace {

TEST(StudentDisplayTexts, ScheduleSummary) {
  // Temporarily Deleted wins over any class count.
  EXPECT_EQ(ScheduleSummaryLine(2, 90, true), "Temporarily Deleted");
  EXPECT_EQ(ScheduleSummaryLine(0, 0, false), "Schedule: No Classes!");
  EXPECT_EQ(ScheduleSummaryLine(3, 0, false), "Schedule: 3 Classes");
  EXPECT_EQ(ScheduleSummaryLine(2, 90, false), "Schedule: 2 Classes (90 minutes - 01.50 hours)");
  // Hours are minutes divided by 60, rounded to two decimals with two digits before the point: 50
  // gives 0.833, shown as 00.83, and 1 minute gives 00.02.
  EXPECT_EQ(ScheduleSummaryLine(1, 50, false), "Schedule: 1 Classes (50 minutes - 00.83 hours)");
  EXPECT_EQ(ScheduleSummaryLine(9, 725, false), "Schedule: 9 Classes (725 minutes - 12.08 hours)");
  EXPECT_EQ(ScheduleSummaryLine(1, 1, false), "Schedule: 1 Classes (1 minutes - 00.02 hours)");
}

TEST(StudentDisplayTexts, Captions) {
  EXPECT_EQ(RecordCaption(3, 120), "Record 3/120");
  // The caption begins with a space and pads the number to five digits.
  EXPECT_EQ(StudentNumberCaption(42), " Student Number 00042");
}

using StudentBannerTest = ProgramFolderTest;

TEST_F(StudentBannerTest, BannerAndIncomeDate) {
  session.settings.yearName = "2026-27";
  session.settings.locationNumber = 2;
  clock.time = {{2026, 12, 12}, 15, 5, 9};
  EXPECT_EQ(StudentBanner(session), "2026-27  |  Studio 2  |  Dec 12 2026  |  3:05p");
  // Hour 0 is shown as 12 with an "a" suffix, and hour 15 earlier was shown as 3 with a "p"
  // suffix.
  clock.time.hour = 0;
  EXPECT_EQ(StudentBanner(session), "2026-27  |  Studio 2  |  Dec 12 2026  |  12:05a");

  session.postingDate = clock.today();
  // The line stays empty while the posting date is today.
  EXPECT_EQ(IncomeDateLine(session), "");
  session.postingDate = DayFromCivil({2026, 11, 30});
  EXPECT_EQ(IncomeDateLine(session), "Income Date = Nov 30 2026");
}

TEST(StudentClipboard, TheCopyTextHoldsTheAddressTuitionAndSchedule) {
  StudentRecord student = NewStudentRecord("Okafor, Daniel", Settings{}, 0);
  student.Address = "12 Elm St";
  student.City = "Springfield";
  student.State = "IL";
  student.PostalCode = "62701";
  student.StudentTuition = Money::FromCents(4550);
  // Fields are joined by commas, and the tuition is shown without a dollar sign.
  EXPECT_EQ(StudentClipboardText(student, {}), "Okafor, Daniel,12 Elm St,Springfield,IL,62701,45.50");
  const std::string longLine = std::string(49, 'x') + "cut";
  // Each schedule line is appended after the tuition, cut to 49 characters.
  EXPECT_EQ(StudentClipboardText(student, {"Ballet 1", longLine}),
            "Okafor, Daniel,12 Elm St,Springfield,IL,62701,45.50,Ballet 1," + std::string(49, 'x'));
}

}  // namespace
}  // namespace pv::test
