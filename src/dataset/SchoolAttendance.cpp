/*
 * Builds ATTEND.DAT for a made school, one encoded sheet per class in class order, so sheet n
 * belongs to class n. A deleted class still gets a blank sheet to keep that alignment. A live
 * class gets its first kSheetStudents students and, for each term day on the class's weekday, a
 * date slot and a random mark for each of those students.
 */
#include <cstdio>

#include "attendance/AttendanceSheet.h"
#include "dataset/MadeSchool.h"

namespace pv {
namespace {

// Monday 1 ... Sunday 7; day 0 was a Saturday.
int Weekday(DayNumber day) { return (day % 7 + 7 + 5) % 7 + 1; }

std::string MonthSlashDay(DayNumber day) {
  const CivilDate d = CivilFromDay(day);
  char text[8];
  std::snprintf(text, sizeof text, "%02d/%02d", d.month, d.day);
  return text;
}

std::string Mark(SchoolRandom& random) {
  const int roll = random.between(1, 100);
  // Out of 1 to 100: 1-88 gives P, 89-96 A, 97-98 T, and 99-100 a blank mark.
  return roll <= 88 ? "P " : roll <= 96 ? "A " : roll <= 98 ? "T " : "  ";
}

}  // namespace

std::string MakeAttendance(const MadeSchool& school, SchoolRandom& random) {
  std::string file;
  file.reserve(school.classes.size() * kAttendanceSheetLength);
  const AttendanceSheet blank = BlankSheet();
  for (std::size_t c = 0; c < school.classes.size(); ++c) {
    const ClassRecord& record = school.classes[c];
    AttendanceSheet sheet = blank;
    if (!IsDeletedClass(record)) {
      const std::vector<std::int16_t>& students = school.classStudents[c];
      for (std::size_t s = 0; s < students.size() && s < kSheetStudents; ++s) sheet.StudentNumbers[s] = students[s];
      const int day = DayDigit(record.Day);
      std::size_t slot = 0;
      // Stops at today or when every date slot is filled, whichever comes first.
      for (DayNumber d = school.calendar.termStart; d <= school.calendar.today && slot < kSheetDates; ++d) {
        if (Weekday(d) != day) continue;
        sheet.ClassDates[slot] = MonthSlashDay(d);
        for (std::size_t s = 0; s < students.size() && s < kSheetStudents; ++s) sheet.Marks[slot][s] = Mark(random);
        ++slot;
      }
    }
    file += EncodeAttendanceSheet(sheet);
  }
  return file;
}

}  // namespace pv
