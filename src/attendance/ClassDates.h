#pragma once
// Class dates made from a class's day of the week: the weekly dates of a month
// and of the month after it, nine at most, appended to attendance sheets.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "attendance/AttendanceFiles.h"
#include "attendance/AttendanceSheet.h"
#include "records/Dates.h"
#include "records/Session.h"
#include "records/SharedFile.h"

namespace pv {

inline constexpr int kClassDateEntries = 9;
// Nine entries, each "mm/dd" or empty.
using ClassDateList = std::array<std::string, kClassDateEntries>;
static_assert(std::is_same_v<ClassDateList, decltype(Session::classDateList)>);

// Every `dayName` ("Sun" ... "Sat") of `month` (1 to 12) in the calendar year
// of `today`, then the first ones of the month after (January of the next year
// after December), nine dates in all; the ninth stays empty when both months
// hold only four. Any other day name gives nine empty entries.
ClassDateList GetDates(int month, std::string_view dayName, DayNumber today);
// The same, into the shared list, with the year from the session's clock.
void GetDates(Session& session, int month, std::string_view dayName);
void ClearClassDates(Session& session);

// Puts the entries of `dates` into the free date slots of `sheet`, first slot
// first, until an empty entry or the end of the list; set dates stay where
// they are, and entries beyond the last free slot are dropped. Returns how
// many were placed.
int AppendClassDates(AttendanceSheet& sheet, const ClassDateList& dates);

// Appends the shared list to the sheet of class `classNumber` in ATTEND.DAT,
// which the caller holds open and locked. Writes only when a date was placed.
void MakeThedates(Session& session, RecordFile& attend, int classNumber);
// The same, opening and locking ATTEND.DAT for the one sheet; false when the
// file work stopped on a quiet failure.
bool MakeThedates(Session& session, int classNumber);

// The attendance window's "Add Class Dates Globally", before its window opens:
// refused in read-only access; otherwise the beep and the help box, true when
// the user goes on with OK.
bool AskToAddClassDatesGlobally(Session& session);

// The class count taken afresh from CLASS.DAT, for the window's "(Max = n)":
// from the attendance window's open file when it holds one (`held`).
void RefreshClassCount(Session& session, AttendanceFiles* held = nullptr);

// The Ok button's checks of the class range and the month (0: none chosen),
// against the class count; each refusal shows its data entry box. A From or
// To that was typed as no whole number (nullopt) is refused as out of range.
bool CheckGlobalDatesEntries(Session& session, std::optional<std::int64_t> from, std::optional<std::int64_t> to,
                             int month);

// The Ok button's run: under the busy window, every class from `from` to `to`
// that has students gets the dates of `month` and the month after for its day
// of the week. CLASS.DAT is read under its lock and released before the
// sheets are written. Ends with "Operation complete.". With `held`, the
// attendance window's open CLASS.DAT and ATTEND.DAT are used instead.
void AddClassDatesGlobally(Session& session, int from, int to, int month, AttendanceFiles* held = nullptr);

}  // namespace pv
