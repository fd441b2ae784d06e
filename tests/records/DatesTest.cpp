/*
 * Checks the conversions between civil dates and day numbers, the eight-byte storage of a day
 * number, and the busy-window line chosen from the hour of the day.
 */
#include "records/Dates.h"

#include <gtest/gtest.h>

#include "records/BusyWindow.h"

namespace pv::test {
namespace {

// Mar 01 1900 is 61 because day 0 is Dec 30 1899: Dec 31 is 1, Jan 1 is 2, Feb 1 is 33, and with
// no Feb 29 in 1900, Mar 1 is 61. Earlier dates are negative.
TEST(Dates, DayNumbersCountFromThe30thOfDecember1899) {
  struct Case {
    CivilDate date;
    DayNumber day;
    const char* shown;
  } cases[] = {{{1899, 12, 30}, 0, "Dec 30 1899"},     {{1900, 3, 1}, 61, "Mar 01 1900"},
               {{2009, 6, 15}, 39979, "Jun 15 2009"},  {{2000, 2, 29}, 36585, "Feb 29 2000"},
               {{1899, 12, 29}, -1, "Dec 29 1899"},    {{2026, 12, 12}, 46368, "Dec 12 2026"}};
  for (const Case& c : cases) {
    EXPECT_EQ(DayFromCivil(c.date), c.day) << c.shown;
    EXPECT_EQ(CivilFromDay(c.day), c.date) << c.shown;
    EXPECT_EQ(FormatMmmDdYyyy(c.day), c.shown);
  }
}

TEST(Dates, StoredAsAnEightByteDoubleWithoutTimeOfDay) {
  EXPECT_EQ(EncodeDay(39979), std::string("\x00\x00\x00\x00\x60\x85\xE3\x40", 8));
  EXPECT_EQ(DecodeDay(EncodeDay(39979)), 39979);
  const double withTime = 39979.75;
  // The fraction, the time of day, is dropped rather than rounded, so .75 still reads as 39979.
  EXPECT_EQ(DecodeDay(std::string_view(reinterpret_cast<const char*>(&withTime), 8)), 39979);
  EXPECT_EQ(DecodeDay(std::string(8, '\xFF')), 0) << "not a number reads as day 0";
}

TEST(BusyWindow, TheLineFollowsTheHourOnATwelveHourClock) {
  const std::string busy = "     Busy, busy, busy!  Thanks for waiting.";
  const std::string hard = "       Very hard at work!  Thanks for waiting.";
  const std::string now = "       Busy now!  Thanks for having patience.";
  const std::string much = "        Much to do!  Your patience appreciated.";
  const std::string expected[24] = {busy, much, much, much, now,  now,  now,  hard, hard, hard, busy, busy,
                                    busy, much, much, much, now,  now,  now,  hard, hard, hard, busy, busy};
  // The line repeats every twelve hours: hours 1 to 3 give the much line, 4 to 6 the now line, 7
  // to 9 the hard line, and 10, 11 and 0 the busy line.
  for (int hour = 0; hour < 24; ++hour) EXPECT_EQ(BusyLineForHour(hour), expected[hour]) << hour << ":00";
}

}  // namespace
}  // namespace pv::test
