#pragma once
// One class of CLASS.DAT: 80 bytes. A class's number is its record number;
// texts are held without their trailing blanks and written back blank-padded,
// and the Extras bytes (closed mark, length, price, a zero byte) are kept as
// read so that rewriting a record never changes what it did not mean to.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/Money.h"

namespace pv {

inline constexpr std::size_t kClassRecordLength = 80;
inline constexpr std::size_t kExtrasWidth = 10;
inline constexpr const char* kDeletedDescription = "Deleted";

struct ClassRecord {
  std::string ClassNumber;  // "  5", " 12", "123" (the trailing blank is padding); "0" when deleted
  std::string Day;          // "Mon" ... "Sun"
  std::string Time;         // " 4:00P-5:00", "10:30A-11:30"
  std::string Description;
  std::string Teacher;
  std::string Studio;       // "Studio " and the room
  std::string ChronoKey;    // "1*163"
  std::int16_t EnrolledCount = 0;
  std::string Extras = std::string(kExtrasWidth, '\0');

  friend bool operator==(const ClassRecord&, const ClassRecord&) = default;
};

std::string EncodeClassRecord(const ClassRecord& record);
// Bytes missing at the end (a record past the end of the file) read as zero
// bytes: such a class has no number and counts as no class.
ClassRecord DecodeClassRecord(std::string_view bytes);

// The number as `ClassNumber` holds it: right-aligned in three characters.
std::string ClassNumberText(int classNumber);
// The numeric value of `ClassNumber`: 0 for a deleted class.
int StoredClassNumber(const ClassRecord& record);

// What readers take from a record.
bool IsDeletedClass(const ClassRecord& record);  // the description contains "Deleted"
bool IsClosedClass(const ClassRecord& record);   // the closed mark is "X"
int ClassLength(const ClassRecord& record);      // minutes, Extras characters 2-4
Money ClassPrice(const ClassRecord& record);     // Extras characters 5-9
std::string ClassRoom(const ClassRecord& record);  // the last two characters of Studio
int ClassDayNumber(const ClassRecord& record);   // the leading digits of ChronoKey

// Extras as a save writes them: the closed mark kept, the length as "000", the
// price as "0.00" cut or padded to five characters, then a zero byte.
std::string MakeExtras(char closedMark, int lengthMinutes, Money price);
// The closed mark toggled; the other nine characters unchanged.
void ToggleClosed(ClassRecord& record);

// Mon is 1 ... Sun is 7; 0 for anything else.
int DayDigit(std::string_view day);
// The name of day 1 to 7; empty for a digit outside them.
std::string DayName(int dayDigit);

// `Time` as stored: the typed time, one blank before it when its starting
// hour is below 10.
std::string StoredClassTime(std::string_view typedTime);
// The chronological key of a class on `dayDigit` at `typedTime`: the day
// digit, "*", the starting hour on a 24-hour clock in two digits, and the
// character after the colon. "9:00A-10:15" on Monday gives "1*090",
// "4:30P-5:30" "1*163", "12:15P-1:00" on Saturday "6*121".
std::string MakeChronoKey(int dayDigit, std::string_view typedTime);

// A deleted class as Delete leaves it: number "0", description "Deleted", day,
// time, teacher and room blank; the count, key and extras kept.
void MarkClassDeleted(ClassRecord& record);

}  // namespace pv
