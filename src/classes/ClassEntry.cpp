/*
 * Turns class records into the texts of the Classes window's seven entry boxes and back, and
 * checks what the boxes hold before a save. EntryOfClass reads a record into a ClassEntry, and
 * StoredEntry builds on it to give the values a refused box is put back to. The Is... checks test
 * typed text, with ClockPart and IsClockTime doing the full parse of a time. FindTimeConflict
 * compares a day and time against the other classes, and BuildClassRecord turns an entry back into
 * a record with its key and extras.
 */
#include "classes/ClassEntry.h"

#include <algorithm>
#include <array>

#include "records/DateInput.h"
#include "records/MoneyText.h"
#include "records/RecordFields.h"
#include "records/TextRecords.h"
#include "records/TypedNumber.h"

namespace pv {
namespace {

// The stored Studio is "Studio " followed by the room, cut to nine characters, so a two-character
// room just fits: "Studio 12" is nine.
constexpr std::size_t kStudioWidth = 9;
constexpr const char* kStudioPrefix = "Studio ";
// Only this much of a time is compared for conflicts: "4:00P-5:00" gives "4:00P-5:0".
constexpr std::size_t kConflictTimeWidth = 9;

// A record past the end of the file reads as zero bytes; they show as nothing.
std::string Shown(std::string_view text) {
  std::string shown(text);
  std::erase(shown, '\0');
  return shown;
}

// "h:mm" with the hour 1 to 12 and the minutes 00 to 59, from `at`; false
// when the text there is not one. `at` moves past it.
bool ClockPart(std::string_view text, std::size_t& at) {
  // The bounds check makes reading past the end count as "not a digit" rather than index out of
  // range.
  auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  int hour = 0;
  std::size_t digits = 0;
  // At most two hour digits are read, so "123:00" reads hour 12 and then fails because '3' is not
  // ':'.
  while (digit(at) && digits < 2) {
    hour = hour * 10 + (text[at++] - '0');
    ++digits;
  }
  if (digits == 0 || hour < 1 || hour > 12 || at >= text.size() || text[at] != ':') return false;
  ++at;
  // A first minute digit above '5' is refused, which keeps minutes in 00 to 59: "4:60" fails.
  if (!digit(at) || !digit(at + 1) || text[at] > '5') return false;
  at += 2;
  return true;
}

// A class time: blanks around "h:mmA-h:mm" (or P).
bool IsClockTime(std::string_view time) {
  const std::string_view text = TrimBlanks(time);
  std::size_t at = 0;
  if (!ClockPart(text, at)) return false;
  // After the start time comes exactly one A or P and then '-': in "4:00P-5:00" ClockPart stops at
  // the 'P'.
  if (at + 2 > text.size() || (text[at] != 'A' && text[at] != 'P') || text[at + 1] != '-') return false;
  at += 2;
  // The end time must close the text, so no A or P may follow it.
  return ClockPart(text, at) && at == text.size();
}

}  // namespace

ClassEntry EntryOfClass(const ClassRecord& record) {
  ClassEntry entry;
  entry.day = Shown(record.Day);
  entry.time = Shown(TrimBlanks(record.Time));
  entry.description = Shown(record.Description);
  entry.teacher = Shown(record.Teacher);
  entry.studio = Shown(TrimTrailingBlanks(ClassRoom(record)));
  // Characters 2 to 4 of Extras, taken as stored and not reformatted.
  entry.length = Shown(std::string_view(record.Extras).substr(1, 3));
  entry.amount = FormatMoneyFixed(ClassPrice(record));
  return entry;
}

// 12 enrolled in a closed class gives "12*".
std::string StudentsText(int enrolled, bool closed) { return std::to_string(enrolled) + (closed ? "*" : ""); }

std::string ClassDateTimeLine(const LocalDateTime& now) {
  // The time is passed as seconds since midnight: 15:05:00 gives 54300.
  return FormatShortTime(now.hour * 3600 + now.minute * 60 + now.second) + " | " +
         FormatMmmDdYyyy(DayFromCivil(now.date));
}

std::optional<std::string> DayOfKey(char key) {
  // Only '1' to '7' name a day, and '1' is day 1.
  if (key < '1' || key > '7') return std::nullopt;
  return DayName(key - '0');
}

bool IsValidClassTime(std::string_view time) {
  // The quick checks run before the full parse, and any one of them refuses. Ten is the length of
  // the shortest form, "4:00P-5:00".
  if (time.size() < 10) return false;
  if (time.back() > '5') return false;
  if (time.find("A-") == std::string_view::npos && time.find("P-") == std::string_view::npos) return false;
  // The starting hour is read as a number, so "13:00P-2:00" gives 13 and is refused here.
  const double hour = LeadingNumber(time);
  if (hour < 1 || hour > 12) return false;
  return IsClockTime(time);
}

bool IsValidClassLength(std::string_view length) {
  // A blank length is accepted, and BuildClassRecord then stores 0.
  if (TrimBlanks(length).empty()) return true;
  const std::optional<std::int64_t> minutes = ReadTypedWhole(length);
  return minutes && *minutes >= 0 && *minutes <= 999;
}

bool IsValidClassAmount(std::string_view amount) {
  if (TrimBlanks(amount).empty()) return true;
  const std::optional<Money> price = ReadTypedAmount(amount);
  // Zero is allowed; a negative amount or unreadable text is refused.
  return price && *price >= Money{};
}

ClassEntry StoredEntry(const ClassRecord& shown, bool newClass) {
  ClassEntry entry = EntryOfClass(shown);
  if (newClass) {
    // For a new class the five text boxes go back to empty, while Length and Amount keep what the
    // shown record holds.
    const ClassEntry left{{}, {}, {}, {}, {}, entry.length, entry.amount};
    return left;
  }
  return entry;
}

std::optional<int> FindTimeConflict(const std::vector<ClassRecord>& classes, int classNumber,
                                    std::string_view day, std::string_view time) {
  // Only the first two letters of the day are compared, so "Mon" and "Mo" match.
  const std::string_view dayStart = day.substr(0, 2);
  const std::string_view timeStart = time.substr(0, std::min(time.size(), kConflictTimeWidth));
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    // The class being saved is skipped, so saving it again is not a conflict with itself.
    if (number == classNumber) continue;
    const ClassRecord& other = classes[i];
    if (std::string_view(other.Day).substr(0, 2) != dayStart) continue;
    // The test is containment, not equality, so blanks around the other class's stored Time still
    // allow a match.
    if (other.Time.find(timeStart) != std::string::npos) return number;
  }
  return std::nullopt;
}

ClassRecord BuildClassRecord(int classNumber, const ClassEntry& entry, std::int16_t enrolled, char closedMark) {
  ClassRecord record;
  record.ClassNumber = ClassNumberText(classNumber);
  record.Day = entry.day;
  record.Time = StoredClassTime(entry.time);
  record.Description = entry.description;
  record.Teacher = entry.teacher;
  record.Studio = std::string(kStudioPrefix) + entry.studio;
  // The prefix plus a room longer than two characters is cut back to nine.
  record.Studio.resize(std::min(record.Studio.size(), kStudioWidth));
  record.ChronoKey = MakeChronoKey(DayDigit(entry.day), entry.time);
  record.EnrolledCount = enrolled;
  // An unreadable length or amount is stored as 0.
  const auto length = static_cast<int>(ReadTypedWhole(entry.length).value_or(0));
  record.Extras = MakeExtras(closedMark, length, ReadTypedAmount(entry.amount).value_or(Money{}));
  return record;
}

bool AmountSeemsTooHigh(std::string_view amount) {
  // Only prices above 200.00 ask; exactly 200.00 does not.
  return ReadTypedAmount(amount).value_or(Money{}) > Money::FromCents(20000);
}

bool HasFiveFields(const ClassEntry& entry) {
  const std::array<const std::string*, 5> fields{&entry.day, &entry.time, &entry.description, &entry.teacher,
                                                 &entry.studio};
  // A box that holds only blanks counts as empty.
  return std::none_of(fields.begin(), fields.end(), [](const std::string* field) { return TrimBlanks(*field).empty(); });
}

}  // namespace pv
