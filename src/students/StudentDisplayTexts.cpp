/*
 * Formats the captions and lines shown around the Student Record Display fields, from plain values
 * and the session's year, Location, clock and posting date.
 */
#include "students/StudentDisplayTexts.h"

#include <cstdio>

#include "records/DateInput.h"

namespace pv {

std::string ScheduleSummaryLine(int classes, int minutes, bool temporarilyDeleted) {
  if (temporarilyDeleted) return "Temporarily Deleted";
  if (classes == 0) return "Schedule: No Classes!";
  std::string line = "Schedule: " + std::to_string(classes) + " Classes";
  if (minutes == 0) return line;
  // Hours to two decimals, the third rounding half up, counted in whole
  // hundredths so no binary fraction decides it.
  const long hundredths = (static_cast<long>(minutes) * 100 * 2 + 60) / 120;
  char hours[32];
  // %02ld pads hours under 10 with a leading zero; 100 hours or more simply widens the field.
  std::snprintf(hours, sizeof hours, "%02ld.%02ld", hundredths / 100, hundredths % 100);
  return line + " (" + std::to_string(minutes) + " minutes - " + hours + " hours)";
}

std::string StudentBanner(Session& session) {
  const LocalDateTime now = session.clock.now();
  return session.yearName() + "  |  Studio " + std::to_string(session.locationNumber()) + "  |  " +
         FormatMmmDdYyyy(DayFromCivil(now.date)) + "  |  " +
         FormatShortTime(now.hour * 3600 + now.minute * 60 + now.second);
}

std::string IncomeDateLine(Session& session) {
  if (session.postingDate == session.clock.today()) return {};
  return "Income Date = " + FormatMmmDdYyyy(session.postingDate);
}

std::string RecordCaption(std::int64_t recordNumber, std::int64_t studentCount) {
  return "Record " + std::to_string(recordNumber) + "/" + std::to_string(studentCount);
}

std::string StudentNumberCaption(std::int16_t studentNumber) {
  char digits[16];
  // %05d pads to five digits, so 42 becomes "00042".
  std::snprintf(digits, sizeof digits, "%05d", static_cast<int>(studentNumber));
  return std::string(" Student Number ") + digits;
}

}  // namespace pv
