#pragma once
// The weekly schedule of one studio: a timetable of the week in 10-minute
// slots from 8 AM to midnight, printed on two pages. The slots' keys and row
// labels come from CALENDAR.DAT in the program folder, which the program
// carries and installs there as it does the help text, and only reads after.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classes/ClassRecord.h"
#include "records/Session.h"

namespace pv {

inline constexpr int kScheduleSlots = 96;
inline constexpr int kFirstPageSlots = 54;  // 8:00 AM to 4:50 PM
inline constexpr int kScheduleDays = 7;
inline constexpr std::size_t kScheduleCellWidth = 12;
// Three blanks, a diaeresis (code 168), four blanks, a diaeresis, three blanks.
inline constexpr const char* kContinuationMark = "   \xA8    \xA8   ";

struct Calendar {
  std::array<std::string, kScheduleSlots> keys;    // "080" ... "235"
  std::array<std::string, kScheduleSlots> labels;  // printed at the head of each row
};

// CALENDAR.DAT as the program carries it: the 96 keys, then the 96 labels,
// one quoted item a line, lines ended by CR LF.
std::string ShippedCalendarText();
// Puts the shipped CALENDAR.DAT into the program folder when the file there is
// missing or differs from it (as the help text is installed).
void InstallCalendarFile(Session& session);
// The 192 items of CALENDAR.DAT. When the file is missing or holds fewer
// items: a box naming it, and nothing.
std::optional<Calendar> ReadCalendar(Session& session);
// The same, from the file's text; nothing when it holds fewer than 192 items.
std::optional<Calendar> ParseCalendar(std::string text);

// The room of a studio picker entry: from its 8th character, at most two,
// a blank added to a one-character room ("Studio 1" gives "1 ").
std::string RoomOfStudio(std::string_view entry);

// The key of the slot a class ends at, from its Time: "4:00P-5:00" gives
// "170", "10:30A-11:30" "113", "11:00P-12:00" "120". Empty for a time without
// "-" or without ":" after it.
std::string EndKey(std::string_view time);

// Seven day columns of 96 cells of 12 characters.
using ScheduleGrid = std::array<std::array<std::string, kScheduleSlots>, kScheduleDays>;

// The schedule of the classes whose room is `room`, in record order, a later
// class writing over an earlier one. A class starting before 8 AM, or whose
// day is not 1 to 7, or whose time cannot be read, is left out. The teacher
// and the marks are written only within the day's slots; a class ending at or
// before its teacher's slot gets no marks.
ScheduleGrid BuildSchedule(const std::vector<ClassRecord>& classes, std::string_view room, const Calendar& calendar);

// Prints the two pages: the Location, ", Studio ", the room, the year and the
// page; the day row; one row a slot; then the footer, "Operation complete".
void PrintSchedule(Session& session, const ScheduleGrid& grid, const Calendar& calendar, std::string_view room);

}  // namespace pv
