#pragma once
// What the Classes window's seven entry boxes hold, how a class fills them,
// and the checks and the record a save makes of them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classes/ClassRecord.h"
#include "records/Clock.h"

namespace pv {

struct ClassEntry {
  std::string day;          // "Mon" ... "Sun"
  std::string time;         // "4:00P-5:00", as typed
  std::string description;
  std::string teacher;
  std::string studio;       // the room alone
  std::string length;       // minutes, optional
  std::string amount;       // the price, optional

  friend bool operator==(const ClassEntry&, const ClassEntry&) = default;
};

// The boxes' limits.
inline constexpr int kDayBoxLength = 3;
inline constexpr int kTimeBoxLength = 12;
inline constexpr int kDescriptionBoxLength = 12;
inline constexpr int kTeacherBoxLength = 18;
inline constexpr int kStudioBoxLength = 2;
inline constexpr int kLengthBoxLength = 3;
inline constexpr int kAmountBoxLength = 5;

// The boxes as a shown class fills them: the time without its blanks, the
// room from Studio, the length as stored, the price as "0.00".
ClassEntry EntryOfClass(const ClassRecord& record);

// The Students display: the count, and "*" after it for a closed class.
std::string StudentsText(int enrolled, bool closed);

// The window's date-time line: "3:05p | Jun 15 2009".
std::string ClassDateTimeLine(const LocalDateTime& now);

// The day a shortcut key puts into the Day box: "1" Mon ... "7" Sun; nullopt
// for any other key.
std::optional<std::string> DayOfKey(char key);

// The test made when the cursor leaves a Time box that is not empty. A time is
// refused when its last character sorts after "5", when it is shorter than 10
// characters, when it holds neither "A-" nor "P-", or when its starting hour is
// below 1 or above 12; and when it is not of the form h:mmA-h:mm (or P), hours
// 1 to 12 and minutes 00 to 59, so "4:0xP-5:00" is no time either.
bool IsValidClassTime(std::string_view time);

// Length: empty (no length), or a whole number of minutes, 0 to 999.
bool IsValidClassLength(std::string_view length);
// Amount: empty (no price), or an amount of 0 or more.
bool IsValidClassAmount(std::string_view amount);

// What the boxes hold for the class as the file has it: the shown class, or
// for a new class the empty five boxes with the Length and Amount New left.
// A refused entry puts its box back to this.
ClassEntry StoredEntry(const ClassRecord& shown, bool newClass);

// The first class other than `classNumber`, in record order, on the same day
// (the first two letters of Day) whose Time contains the first nine characters
// of `time`: its number, or nullopt. The room is not compared.
// `classes[i]` is class i + 1.
std::optional<int> FindTimeConflict(const std::vector<ClassRecord>& classes, int classNumber,
                                    std::string_view day, std::string_view time);

// The record a save writes at `classNumber`: the boxes, the count and the
// closed mark given, the key made from the day and time. Length and Amount
// are read as the checks above read them (empty: 0).
ClassRecord BuildClassRecord(int classNumber, const ClassEntry& entry, std::int16_t enrolled, char closedMark);

// The amount above which Save asks whether the price is meant.
bool AmountSeemsTooHigh(std::string_view amount);
// Day, Time, Description, Teacher and Studio all hold something.
bool HasFiveFields(const ClassEntry& entry);

}  // namespace pv
