#pragma once
// Dates in records are whole day numbers: day 0 is 30 December 1899, stored on
// disk as an 8-byte IEEE double. Conversions to and from calendar dates and the
// display forms happen here, at the edges.
#include <cstdint>
#include <string>
#include <string_view>

namespace pv {

using DayNumber = std::int32_t;

struct CivilDate {
  int year = 1899;
  int month = 12;
  int day = 30;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

DayNumber DayFromCivil(const CivilDate& date);
CivilDate CivilFromDay(DayNumber day);

// The 8-byte form stored in records; a stored time of day is dropped.
std::string EncodeDay(DayNumber day);
DayNumber DecodeDay(std::string_view eightBytes);

// "mmm dd yyyy", for example "Jun 15 2009" (the program's DateFormat).
std::string FormatMmmDdYyyy(DayNumber day);

}  // namespace pv
