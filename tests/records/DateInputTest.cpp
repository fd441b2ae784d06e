/*
 * Checks the text forms of dates and times: ParseDate turns many typed spellings into a day and
 * refuses the rest, with a fixed today supplying the year when none is typed; ParseTime gives
 * seconds past midnight or nothing; the Format functions give the display forms.
 */
#include "records/DateInput.h"

#include <gtest/gtest.h>

namespace pv {
namespace {

// Saturday, December 12, 2026; "3/4" takes its year, 2026, from this day.
const DayNumber kToday = DayFromCivil({2026, 12, 12});

TEST(ParseDate, AcceptsTheFormsTheOfficeTypes) {
  struct Case {
    const char* text;
    CivilDate date;
  } cases[] = {
      {"09/01/2008", {2008, 9, 1}},  {"9/1/2008", {2008, 9, 1}},     {"9-1-08", {2008, 9, 1}},
      {"12.31.1999", {1999, 12, 31}}, {"3/4", {2026, 3, 4}},         {"2008-09-01", {2008, 9, 1}},
      {"Jun 15 2009", {2009, 6, 15}}, {"15 June 2009", {2009, 6, 15}}, {"June 15, 2009", {2009, 6, 15}},
      {"Monday, June 15, 2009", {2009, 6, 15}}, {"02/29/2008", {2008, 2, 29}}, {"1/1/29", {2029, 1, 1}},
      {"1/1/30", {1930, 1, 1}},      {"01/01/1900", {1900, 1, 1}},  {"12/31/2099", {2099, 12, 31}},
  };
  for (const Case& c : cases) {
    auto day = ParseDate(c.text, kToday);
    ASSERT_TRUE(day) << c.text;
    EXPECT_EQ(c.date, CivilFromDay(*day)) << c.text;
  }
}

TEST(ParseDate, RefusesWhatIsNotADate) {
  // Beyond bad text, these refuse days that do not exist (February 29, 2009), years outside 1900
  // to 2099, and three-digit years.
  for (const char* text : {"", "h", "aaaaaaaaaa", "13/01/2008", "02/30/2008", "02/29/2009", "1/2/3/4", "12345",
                           "Jun", "Jun Jul 2009", "9/1/2008x", "9/1/123", "06/15/0209", "06/15/1899",
                           "01/01/2100", "Jun 15 9999"})
    EXPECT_FALSE(ParseDate(text, kToday)) << text;
}

TEST(ParseTime, TwentyFourHourClockAndAmPm) {
  // The result is seconds past midnight: 3:05 pm is 15 × 3600 + 5 × 60 = 54300.
  EXPECT_EQ(15 * 3600 + 5 * 60, ParseTime("15:05"));
  EXPECT_EQ(15 * 3600 + 5 * 60, ParseTime("3:05p"));
  EXPECT_EQ(15 * 3600 + 5 * 60 + 9, ParseTime("3:05:09 PM"));
  // 12:00 am is midnight, 0 seconds.
  EXPECT_EQ(0, ParseTime("12:00 am"));
  EXPECT_EQ(9 * 3600, ParseTime("9"));
  // Hours past 23, minutes past 59 and a 24-hour time with pm are refused.
  for (const char* text : {"", "24:00", "9:60", "13:00pm", "9:5x", "nine", ":30"}) EXPECT_FALSE(ParseTime(text)) << text;
}

TEST(DateTimeText, DisplayForms) {
  EXPECT_EQ("Monday, June 15, 2009", FormatLongDate(DayFromCivil({2009, 6, 15})));
  EXPECT_EQ("Saturday, December 12, 2026", FormatLongDate(kToday));
  // The short form drops seconds and writes a lower-case a or p; the long form keeps seconds and
  // writes AM or PM.
  EXPECT_EQ("3:05p", FormatShortTime(15 * 3600 + 5 * 60));
  EXPECT_EQ("12:00a", FormatShortTime(0));
  EXPECT_EQ("3:05:09 PM", FormatLongTime(15 * 3600 + 5 * 60 + 9));
  EXPECT_EQ("15-Jun-09", FormatMediumDate(DayFromCivil({2009, 6, 15})));
}

}  // namespace
}  // namespace pv
