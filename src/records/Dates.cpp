/*
 * Converts between day numbers and calendar dates, and between day numbers and their 8-byte stored
 * form. DayFromCivil and CivilFromDay shift by kEpochOffset between the 1970-based count of the
 * civil-days arithmetic and the day numbers that count from 30 December 1899. DecodeDay turns bad
 * stored values into day 0, and FormatMmmDdYyyy goes through CivilFromDay.
 */
#include "records/Dates.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace pv {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's method).
std::int64_t DaysFromEpoch(std::int64_t y, unsigned m, unsigned d) {
  // The year is taken to begin in March, so that 29 February falls last and January and February
  // count in the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: March gives 0, January (m = 1, so m + 9 = 10) gives (1530 + 2) / 5 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// DayFromCivil of 1899-12-30: DaysFromEpoch gives -25569, plus 25569 is day 0.
constexpr std::int64_t kEpochOffset = 25569;  // 1970-01-01 as a day number

const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

DayNumber DayFromCivil(const CivilDate& date) {
  return static_cast<DayNumber>(DaysFromEpoch(date.year, static_cast<unsigned>(date.month),
                                              static_cast<unsigned>(date.day)) +
                                kEpochOffset);
}

CivilDate CivilFromDay(DayNumber day) {
  std::int64_t z = static_cast<std::int64_t>(day) - kEpochOffset + 719468;
  // Floors the division, so a day before 0000-03-01 still lands in the right 146097-day era.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

std::string EncodeDay(DayNumber day) {
  double value = day;
  std::string bytes(8, '\0');
  std::memcpy(bytes.data(), &value, 8);  // this platform is little-endian, as the files are
  return bytes;
}

DayNumber DecodeDay(std::string_view eightBytes) {
  double value = 0;
  // A value shorter than 8 bytes leaves value at 0, which decodes as day 0.
  if (eightBytes.size() >= 8) std::memcpy(&value, eightBytes.data(), 8);
  // NaN, infinities and values outside this range become day 0; floor drops a stored time of day,
  // so 39979.75 gives 39979.
  if (!std::isfinite(value) || value < -700000 || value > 3000000) return 0;
  return static_cast<DayNumber>(std::floor(value));
}

std::string FormatMmmDdYyyy(DayNumber day) {
  CivilDate date = CivilFromDay(day);
  char text[32];
  std::snprintf(text, sizeof text, "%s %02d %04d", kMonthNames[date.month - 1], date.day, date.year);
  return text;
}

}  // namespace pv
