/*
 * Builds up to nine weekly class dates from a month and a three-letter day name, and appends them
 * to attendance sheets. GetDates fills entries from that weekday's days in the chosen month of
 * today's year, then fills the remaining entries from the next month. The session's classDateList
 * carries this list to MakeThedates, which puts it into a sheet's free date slots and writes the
 * sheet only when a date was placed. AddClassDatesGlobally runs GetDates and then MakeThedates for
 * each class in a range, so the shared list is refilled before every append. The rest supports the
 * window: the help box, the class count and the range checks.
 */
#include "attendance/ClassDates.h"

#include <cstdio>
#include <vector>

#include "classes/ClassFile.h"
#include "classes/ClassRecord.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"

namespace pv {

namespace {

constexpr int kMostOccurrences = 5;

// Sunday 1 ... Saturday 7 for the exact names "Sun" ... "Sat"; 0 for any other text.
int WeekdayNumber(std::string_view dayName) {
  // DayDigit numbers Monday 1 to Sunday 7, and digit % 7 + 1 turns that into Sunday-first order.
  // Monday 1 becomes 2, Saturday 6 becomes 7, and Sunday 7 becomes 0 + 1 = 1.
  const int digit = dayName.size() == 3 ? DayDigit(dayName) : 0;  // Mon 1 ... Sun 7
  return digit == 0 ? 0 : digit % 7 + 1;
}

// Sunday 1 ... Saturday 7. Day 0, 30 December 1899, was a Saturday.
int WeekdayOf(DayNumber day) { return ((day + 6) % 7 + 7) % 7 + 1; }

struct MonthOfYear {
  int year;
  int month;
};

MonthOfYear NextMonth(MonthOfYear m) { return m.month == 12 ? MonthOfYear{m.year + 1, 1} : MonthOfYear{m.year, m.month + 1}; }

// The days of the month on which weekday `w` falls, first to fifth; 0 where the
// month has no fifth.
std::array<int, kMostOccurrences> Occurrences(MonthOfYear m, int w) {
  const DayNumber first = DayFromCivil({m.year, m.month, 1});
  const MonthOfYear next = NextMonth(m);
  // The month's length is the gap between the first days of two months. February of a leap year
  // therefore comes out as 29 with no special case.
  const int length = DayFromCivil({next.year, next.month, 1}) - first;
  // This is the first date in the month falling on weekday w. For a month starting on Wednesday
  // (4), with Monday (2) wanted, (2 - 4 + 7) % 7 = 5, giving day 6.
  const int firstDay = 1 + (w - WeekdayOf(first) + 7) % 7;
  std::array<int, kMostOccurrences> days{};
  for (int k = 0; k < kMostOccurrences; ++k) {
    const int day = firstDay + 7 * k;
    // With Monday first on day 6, the fifth Monday would be day 34. That is past any month's
    // length, so it is stored as 0.
    days[k] = day <= length ? day : 0;
  }
  return days;
}

std::string MonthDay(int month, int day) {
  char text[8];
  // A month of 9 and a day of 1 give "09/01", five characters wide.
  std::snprintf(text, sizeof text, "%02d/%02d", month, day);
  return text;
}

}  // namespace

ClassDateList GetDates(int month, std::string_view dayName, DayNumber today) {
  ClassDateList list;
  const int w = WeekdayNumber(dayName);
  // An unknown day name or a month outside 1 to 12 returns nine empty entries.
  if (w == 0 || month < 1 || month > 12) return list;

  // The year always comes from today. Only the month is chosen, and December rolls into January of
  // the next year through NextMonth.
  const MonthOfYear chosen{CivilFromDay(today).year, month};
  const auto first = Occurrences(chosen, w);
  for (int k = 0; k < kMostOccurrences; ++k)
    if (first[k] != 0) list[k] = MonthDay(chosen.month, first[k]);

  const MonthOfYear next = NextMonth(chosen);
  const auto second = Occurrences(next, w);
  int k = 0;
  // Filling starts at entry 4, so an empty fifth entry from the first month takes the second
  // month's first date. If the first month has a fifth date, entry 4 is skipped without advancing
  // k, and entries 5 to 8 take the second month's first four dates. Otherwise entries 4 to 8 take
  // up to five, and a missing fifth leaves entry 8 empty.
  for (int entry = kMostOccurrences - 1; entry < kClassDateEntries; ++entry) {
    if (!list[entry].empty()) continue;
    if (second[k] != 0) list[entry] = MonthDay(next.month, second[k]);
    ++k;
  }
  return list;
}

void GetDates(Session& session, int month, std::string_view dayName) {
  session.classDateList = GetDates(month, dayName, session.clock.today());
}

void ClearClassDates(Session& session) { session.classDateList = ClassDateList{}; }

// Each free slot takes the next entry in order, and slots already holding a date are stepped over.
// Placing stops at the first empty entry or after nine entries.
int AppendClassDates(AttendanceSheet& sheet, const ClassDateList& dates) {
  int placed = 0;
  for (auto& slot : sheet.ClassDates) {
    if (placed == kClassDateEntries || dates[placed].empty()) break;
    if (!IsFreeDate(slot)) continue;
    slot = dates[placed++];
  }
  return placed;
}

// The sheet is read and written whole by class number. Nothing is written when no free slot or no
// date was available.
void MakeThedates(Session& session, RecordFile& attend, int classNumber) {
  AttendanceSheet sheet = ReadSheet(attend, classNumber);
  if (AppendClassDates(sheet, session.classDateList) > 0) WriteSheet(attend, classNumber, sheet);
}

bool MakeThedates(Session& session, int classNumber) {
  // FileRoutine reports whether the file work inside it finished.
  return FileRoutine(session, "MakeThedates frmGlobalDates", [&] {
    RecordFile attend;
    OpenAttendanceFile(session, attend);
    MakeThedates(session, attend, classNumber);
    attend.close();
  });
}

bool AskToAddClassDatesGlobally(Session& session) {
  if (RefuseReadOnly(session)) return false;
  const int year = CivilFromDay(session.clock.today()).year;
  const std::string y = std::to_string(year);
  session.dialogs.beep();
  MessageBox box;
  box.title = "HELP!  Globally Enter Class Dates";
  box.buttons = Buttons::OkCancel;
  box.lines = {
      "This operation will automatically enter two consecutive months of class dates at the top of your Class "
      "Attendance Grid.  These will be appended to the existing class dates, thereby replacing the 00/00 dates.",
      "",
      "You will select the class (or classes) and the first month.  Based upon the day on which each class meets, "
      "Pavolistra will append the appropriate class dates for the month selected and the following month.",
      "",
      "Pavolistra will assume that the months belong in the Calendar Year " + y +
          " (January thru December).  If you wish the year to be other than " + y + " (" + std::to_string(year + 1) +
          ", for example), change the system date through Windows."};
  // Only OK goes on. Cancel, or closing the box any other way, returns false.
  return session.dialogs.show(box) == Answer::Ok;
}

void RefreshClassCount(Session& session, AttendanceFiles* held) {
  FileRoutine(session, "Form_Load frmGlobalDates", [&] {
    // With the window's open files, the count is taken from the held CLASS.DAT without opening it
    // again.
    if (held) {
      session.classCount = held->classes.count();
      return;
    }
    RecordFile classes;
    OpenClassFile(session, classes);
    classes.close();
  });
}

bool CheckGlobalDatesEntries(Session& session, std::optional<std::int64_t> from, std::optional<std::int64_t> to,
                             int month) {
  const std::int64_t count = session.classCount;
  // From is checked first, including its order against To. For example, From 5 and To 3 is
  // reported as a bad FROM even though To is the smaller value. A missing To is reported only
  // after From passes.
  if (!from || *from <= 0 || (to && *to < *from) || *from > count) {
    MsgDataEntryProblem(session, "The FROM WHAT CLASS is not a valid number.");
    return false;
  }
  if (!to || *to > count) {
    MsgDataEntryProblem(session, "The TO WHAT CLASS is not a valid number.");
    return false;
  }
  if (month < 1 || month > 12) {
    MsgDataEntryProblem(session,
                        "You must select a month by scrolling\r\nthen clicking your choice\r\nso that it is highlighted.");
    return false;
  }
  return true;
}

void AddClassDatesGlobally(Session& session, int from, int to, int month, AttendanceFiles* held) {
  session.dialogs.setBusyPointer(true);
  Progress& bar = session.dialogs.progress();
  // The bar has one step per class in the range. Each class sets its own step, including classes
  // that are skipped.
  bar.show(to - from + 1);
  bar.setValue(0);

  std::vector<ClassRecord> classes;
  // The classes are read in full before any sheet is written, inside their own file routine.
  if (held)
    FileRoutine(session, "cmdPrint_click frmGlobnalDates",
                [&] { classes = ReadClasses(held->classes, held->classes.count()); });
  else
    classes = ReadAllClasses(session, "cmdPrint_click frmGlobnalDates");
  FileRoutine(session, "MakeThedates frmGlobalDates", [&] {
    RecordFile own;
    if (!held) OpenAttendanceFile(session, own);
    RecordFile& attend = held ? held->attend : own;
    for (int n = from; n <= to; ++n) {
      bar.setValue(n - from + 1);
      // A range reaching past the classes read stops at the last class.
      if (n > static_cast<int>(classes.size())) break;
      const ClassRecord& record = classes[static_cast<std::size_t>(n - 1)];
      // Classes with no enrolled students keep their sheets untouched.
      if (record.EnrolledCount <= 0) continue;
      // The list is recomputed for each class because classes meet on different days, and
      // MakeThedates reads only the shared list. A day such as "Monday" is cut to "Mon".
      GetDates(session, month, std::string_view(record.Day).substr(0, 3));
      MakeThedates(session, attend, n);
    }
    own.close();
  });

  bar.close();
  session.dialogs.setBusyPointer(false);
  MsgOperationComplete(session);
}

}  // namespace pv
