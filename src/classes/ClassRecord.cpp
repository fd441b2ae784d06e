/*
 * Converts one 80-byte CLASS.DAT record to and from its fields, and derives values from those
 * fields. Encoding and decoding place each field at a fixed offset: texts through PutText and
 * GetText, the enrolled count as a 16-bit value, and Extras as ten raw bytes. The other functions
 * read the closed mark, length, price, room and day from a decoded record, or build and change
 * fields (Extras, the chronological key, the deleted form) before the record is encoded again.
 */
#include "classes/ClassRecord.h"

#include <array>

#include "records/MoneyText.h"
#include "records/RecordFields.h"
#include "records/TextRecords.h"

namespace pv {

namespace {

// The fields sit end to end: 0+4=4, 4+4=8, 8+14=22, 22+14=36, 36+18=54, 54+9=63, 63+5=68. The
// enrolled count takes bytes 68 and 69, and Extras the ten bytes 70 to 79, which fills the 80-byte
// record.
constexpr std::size_t kNumberOffset = 0, kNumberWidth = 4;
constexpr std::size_t kDayOffset = 4, kDayWidth = 4;
constexpr std::size_t kTimeOffset = 8, kTimeWidth = 14;
constexpr std::size_t kDescriptionOffset = 22, kDescriptionWidth = 14;
constexpr std::size_t kTeacherOffset = 36, kTeacherWidth = 18;
constexpr std::size_t kStudioOffset = 54, kStudioWidth = 9;
constexpr std::size_t kChronoKeyOffset = 63, kChronoKeyWidth = 5;
constexpr std::size_t kEnrolledOffset = 68;
constexpr std::size_t kExtrasOffset = 70;

constexpr std::array<const char*, 7> kDayNames{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

}  // namespace

std::string EncodeClassRecord(const ClassRecord& record) {
  std::string bytes(kClassRecordLength, ' ');
  PutText(bytes, kNumberOffset, kNumberWidth, record.ClassNumber);
  PutText(bytes, kDayOffset, kDayWidth, record.Day);
  PutText(bytes, kTimeOffset, kTimeWidth, record.Time);
  PutText(bytes, kDescriptionOffset, kDescriptionWidth, record.Description);
  PutText(bytes, kTeacherOffset, kTeacherWidth, record.Teacher);
  PutText(bytes, kStudioOffset, kStudioWidth, record.Studio);
  PutText(bytes, kChronoKeyOffset, kChronoKeyWidth, record.ChronoKey);
  PutInt16(bytes, kEnrolledOffset, record.EnrolledCount);
  // Extras is padded with zero bytes, or cut, to exactly ten bytes, so the replace never changes
  // the record's length.
  std::string extras = record.Extras;
  extras.resize(kExtrasWidth, '\0');
  bytes.replace(kExtrasOffset, kExtrasWidth, extras);
  return bytes;
}

ClassRecord DecodeClassRecord(std::string_view bytes) {
  // A slice shorter than a record, such as the tail of the file, is completed with zero bytes so
  // that every offset below exists. A longer slice is cut to its first 80 bytes.
  std::string full(bytes.substr(0, kClassRecordLength));
  full.resize(kClassRecordLength, '\0');
  ClassRecord record;
  record.ClassNumber = GetText(full, kNumberOffset, kNumberWidth);
  record.Day = GetText(full, kDayOffset, kDayWidth);
  record.Time = GetText(full, kTimeOffset, kTimeWidth);
  record.Description = GetText(full, kDescriptionOffset, kDescriptionWidth);
  record.Teacher = GetText(full, kTeacherOffset, kTeacherWidth);
  record.Studio = GetText(full, kStudioOffset, kStudioWidth);
  record.ChronoKey = GetText(full, kChronoKeyOffset, kChronoKeyWidth);
  record.EnrolledCount = GetInt16(full, kEnrolledOffset);
  record.Extras = full.substr(kExtrasOffset, kExtrasWidth);
  return record;
}

std::string ClassNumberText(int classNumber) {
  std::string text = std::to_string(classNumber);
  // Right-aligns the number in three characters: 5 gives "  5" and 12 gives " 12". A number with
  // four or more digits is returned unpadded.
  return text.size() < 3 ? std::string(3 - text.size(), ' ') + text : text;
}

int StoredClassNumber(const ClassRecord& record) { return WholeValue(record.ClassNumber); }

bool IsDeletedClass(const ClassRecord& record) {
  // Any description that contains "Deleted" counts as deleted, not only the exact text
  // MarkClassDeleted writes.
  return record.Description.find(kDeletedDescription) != std::string::npos;
}

// An empty Extras counts as open.
bool IsClosedClass(const ClassRecord& record) { return !record.Extras.empty() && record.Extras[0] == 'X'; }

// Reads the three characters after the closed mark, where MakeExtras writes the length.
int ClassLength(const ClassRecord& record) { return WholeValue(std::string_view(record.Extras).substr(1, 3)); }

// Reads the five characters MakeExtras writes as the amount, positions 4 to 8.
Money ClassPrice(const ClassRecord& record) { return ParseMoney(std::string_view(record.Extras).substr(4, 5)); }

std::string ClassRoom(const ClassRecord& record) {
  std::string studio = record.Studio;
  // The studio is padded to nine so that the last two characters always exist: "Studio 12" gives
  // "12" and "Studio 3" gives "3 ".
  studio.resize(kStudioWidth, ' ');
  return studio.substr(kStudioWidth - 2);
}

int ClassDayNumber(const ClassRecord& record) { return WholeValue(record.ChronoKey); }

std::string MakeExtras(char closedMark, int lengthMinutes, Money price) {
  // A negative length becomes 0, and a length of 1000 or more keeps only its last three digits, so
  // 1075 is stored as "075".
  std::string length = std::to_string(lengthMinutes < 0 ? 0 : lengthMinutes % 1000);
  length.insert(0, 3 - length.size(), '0');
  // The amount always takes exactly five characters: an amount such as "8.50" is padded to "8.50
  // ".
  std::string amount = FormatMoneyFixed(price).substr(0, 5);
  amount.resize(5, ' ');
  // One mark, three length digits, five amount characters and one zero byte make the ten bytes of
  // kExtrasWidth.
  return std::string(1, closedMark) + length + amount + '\0';
}

void ToggleClosed(ClassRecord& record) {
  // Extras is padded first so that character 0 exists. An 'X' becomes a zero byte, and any other
  // mark becomes 'X'.
  record.Extras.resize(kExtrasWidth, '\0');
  record.Extras[0] = record.Extras[0] == 'X' ? '\0' : 'X';
}

int DayDigit(std::string_view day) {
  for (std::size_t i = 0; i < kDayNames.size(); ++i) {
    // Only the first three characters are compared, so "Monday" also gives 1. Anything shorter
    // than three characters never matches.
    if (day.substr(0, 3) == kDayNames[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::string DayName(int dayDigit) {
  return dayDigit >= 1 && dayDigit <= 7 ? kDayNames[dayDigit - 1] : "";
}

std::string StoredClassTime(std::string_view typedTime) {
  // "9:00A-10:15" is stored as " 9:00A-10:15", so its colon lines up with "10:30A-11:30".
  return (WholeValue(typedTime) < 10 ? " " : "") + std::string(typedTime);
}

std::string MakeChronoKey(int dayDigit, std::string_view typedTime) {
  typedTime = TrimBlanks(typedTime);
  int hour = WholeValue(typedTime);
  const std::size_t colon = typedTime.find(':');
  // Only a 'P' three characters after the colon counts as afternoon. "12:15P" stays at 12, and
  // "12:15A" also stays at 12.
  const bool afternoon = colon != std::string_view::npos && colon + 3 < typedTime.size() && typedTime[colon + 3] == 'P';
  if (afternoon && hour != 12) hour += 12;
  std::string key = std::to_string(dayDigit) + "*" + (hour < 10 ? "0" : "") + std::to_string(hour);
  // Example: "4:30P-5:30" on day 1 gives hour 4, which the P makes 16, so the key is "1*16".
  // Adding the '3' after the colon gives "1*163". Without a colon the key ends at the hour.
  if (colon != std::string_view::npos && colon + 1 < typedTime.size()) key += typedTime[colon + 1];
  return key;
}

void MarkClassDeleted(ClassRecord& record) {
  // "0" rather than a padded number, so StoredClassNumber reads 0. The enrolled count,
  // chronological key and Extras keep what they held.
  record.ClassNumber = "0";
  record.Description = kDeletedDescription;
  record.Day.clear();
  record.Time.clear();
  record.Teacher.clear();
  record.Studio.clear();
}

}  // namespace pv
