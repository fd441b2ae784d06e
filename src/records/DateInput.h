#pragma once
// Dates and times as the office types them, and the longer display forms of
// the Main Window and the boxes that ask for a date or a time.
#include <optional>
#include <string>
#include <string_view>

#include "records/Dates.h"

namespace pv {

// A time of day in seconds from midnight.
using TimeOfDay = int;

// A date typed by the user, or nullopt when the text is not a date. Accepted:
// month/day/year with "/", "-" or "." between (09/01/2008, 9-1-08), month/day
// in the current year of `today`, year-month-day with a four-digit year first,
// and a month's name or its first three letters with the day and year in
// either order (Jun 15 2009, 15 June 2009, June 15, 2009). Two-digit years
// below 30 are 20xx, the rest 19xx. A year outside 1900 to 2099 is a typo
// (06/15/0209), never a date.
inline constexpr int kFirstTypedYear = 1900;
inline constexpr int kLastTypedYear = 2099;
std::optional<DayNumber> ParseDate(std::string_view text, DayNumber today);

// A time typed by the user: h, h:mm or h:mm:ss on the 24-hour clock, or with
// "a", "am", "p" or "pm" after it (3:05p, 3:05 PM). nullopt when not a time.
std::optional<TimeOfDay> ParseTime(std::string_view text);

// "Monday, June 15, 2009".
std::string FormatLongDate(DayNumber day);
// "3:05p" (h:nna/p).
std::string FormatShortTime(TimeOfDay time);
// "3:05:09 PM" (the long time form).
std::string FormatLongTime(TimeOfDay time);
// "15-Jun-09" (the medium date form).
std::string FormatMediumDate(DayNumber day);

}  // namespace pv
