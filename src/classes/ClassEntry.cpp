#include "classes/ClassEntry.h"

#include <algorithm>
#include <array>

#include "records/DateInput.h"
#include "records/MoneyText.h"
#include "records/RecordFields.h"
#include "records/TextRecords.h"

namespace pv {
namespace {

constexpr std::size_t kStudioWidth = 9;
constexpr const char* kStudioPrefix = "Studio ";
constexpr std::size_t kConflictTimeWidth = 9;

// A record past the end of the file reads as zero bytes; they show as nothing.
std::string Shown(std::string_view text) {
  std::string shown(text);
  std::erase(shown, '\0');
  return shown;
}

}  // namespace

ClassEntry EntryOfClass(const ClassRecord& record) {
  ClassEntry entry;
  entry.day = Shown(record.Day);
  entry.time = Shown(TrimBlanks(record.Time));
  entry.description = Shown(record.Description);
  entry.teacher = Shown(record.Teacher);
  entry.studio = Shown(TrimTrailingBlanks(ClassRoom(record)));
  entry.length = Shown(std::string_view(record.Extras).substr(1, 3));
  entry.amount = FormatMoneyFixed(ClassPrice(record));
  return entry;
}

std::string StudentsText(int enrolled, bool closed) { return std::to_string(enrolled) + (closed ? "*" : ""); }

std::string ClassDateTimeLine(const LocalDateTime& now) {
  return FormatShortTime(now.hour * 3600 + now.minute * 60 + now.second) + " | " +
         FormatMmmDdYyyy(DayFromCivil(now.date));
}

std::optional<std::string> DayOfKey(char key) {
  if (key < '1' || key > '7') return std::nullopt;
  return DayName(key - '0');
}

bool IsValidClassTime(std::string_view time) {
  if (time.size() < 10) return false;
  if (time.back() > '5') return false;
  if (time.find("A-") == std::string_view::npos && time.find("P-") == std::string_view::npos) return false;
  const double hour = LeadingNumber(time);
  return hour >= 1 && hour <= 12;
}

std::optional<int> FindTimeConflict(const std::vector<ClassRecord>& classes, int classNumber,
                                    std::string_view day, std::string_view time) {
  const std::string_view dayStart = day.substr(0, 2);
  const std::string_view timeStart = time.substr(0, std::min(time.size(), kConflictTimeWidth));
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    if (number == classNumber) continue;
    const ClassRecord& other = classes[i];
    if (std::string_view(other.Day).substr(0, 2) != dayStart) continue;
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
  record.Studio.resize(std::min(record.Studio.size(), kStudioWidth));
  record.ChronoKey = MakeChronoKey(DayDigit(entry.day), entry.time);
  record.EnrolledCount = enrolled;
  record.Extras = MakeExtras(closedMark, WholeValue(entry.length), ParseMoney(entry.amount));
  return record;
}

bool AmountSeemsTooHigh(std::string_view amount) { return ParseMoney(amount) > ParseMoney("200"); }

bool HasFiveFields(const ClassEntry& entry) {
  const std::array<const std::string*, 5> fields{&entry.day, &entry.time, &entry.description, &entry.teacher,
                                                 &entry.studio};
  return std::none_of(fields.begin(), fields.end(), [](const std::string* field) { return TrimBlanks(*field).empty(); });
}

}  // namespace pv
