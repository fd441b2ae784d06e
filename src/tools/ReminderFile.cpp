/*
 * Keeps reminders as fixed-length records, each an encoded day followed by blank-padded text, and
 * decodes them back with the padding and zero bytes removed. Every public operation runs inside
 * FileRoutine, opens and locks the file through OpenReminderRecord, and works from the count taken
 * under that lock. Saving and deleting read the whole file and use WhereShownIs to find the shown
 * reminder again by its content, so records moved by another workstation are neither overwritten
 * nor removed by mistake.
 */
#include "tools/ReminderFile.h"

#include "records/DateInput.h"
#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"

namespace pv {
namespace {

// A record holds the eight bytes of the encoded day from offset 0 and the text from offset 8.
constexpr std::size_t kDateOffset = 0;
constexpr std::size_t kTextOffset = 8;

// Drops leading and trailing spaces only: "  hi " gives "hi" (first 2, last 3, length 2), and an
// empty or all-blank text gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Every record of the file in one read; a last record cut short is completed.
std::string ReadAllReminders(const RecordFile& file, std::int64_t count) {
  std::string records = file.readAll();
  // Sized to exactly `count` records: bytes past them are cut, and a short last record is padded
  // with zero bytes, which DecodeReminder leaves out of the text.
  records.resize(static_cast<std::size_t>(count) * kReminderFile.recordLength, '\0');
  return records;
}

// Where the reminder shown as `shown` under `number` stands now: `number`
// itself when it still holds it, else the first record that does; 0 when gone.
std::int64_t WhereShownIs(const std::string& records, std::int64_t number, const ReminderRecord& shown) {
  const std::size_t length = kReminderFile.recordLength;
  const auto count = static_cast<std::int64_t>(records.size() / length);
  auto at = [&](std::int64_t n) {
    return DecodeReminder(std::string_view(records).substr(static_cast<std::size_t>(n - 1) * length, length));
  };
  // The record at `number` is tried first; otherwise the first equal record wins, so of two
  // identical reminders the lower-numbered one is taken.
  if (number >= 1 && number <= count && at(number) == shown) return number;
  for (std::int64_t n = 1; n <= count; ++n)
    if (at(n) == shown) return n;
  return 0;
}

ShownReminder ReadShown(const RecordFile& file, std::int64_t number, std::int64_t count) {
  ShownReminder shown;
  shown.number = number;
  shown.count = count;
  shown.record = DecodeReminder(file.read(number));
  return shown;
}

std::string Location(std::string_view routine) { return std::string(routine) + " frmReminder"; }

}  // namespace

std::string EncodeReminder(const ReminderRecord& record) {
  // The text is cut to kReminderTextWidth and blank-padded to exactly that width after the encoded
  // day.
  std::string text = record.reminderText.substr(0, kReminderTextWidth);
  text.resize(kReminderTextWidth, ' ');
  return EncodeDay(record.reminderDate) + text;
}

ReminderRecord DecodeReminder(std::string_view bytes) {
  ReminderRecord record;
  if (bytes.size() >= kTextOffset) record.reminderDate = DecodeDay(bytes.substr(kDateOffset, 8));
  std::string_view text = bytes.size() > kTextOffset ? bytes.substr(kTextOffset, kReminderTextWidth) : "";
  // The explicit length keeps the zero byte in the set of trailing characters; the literal alone
  // would stop before it.
  const auto last = text.find_last_not_of(std::string_view(" \0", 2));
  record.reminderText = std::string(last == std::string_view::npos ? "" : text.substr(0, last + 1));
  return record;
}

std::optional<DayNumber> ReadReminderDate(std::string_view typed, DayNumber today) {
  // "3/4" and "6/15/2009" are refused by their length, as dates of any other form are read.
  if (typed.size() < 10) return std::nullopt;
  return ParseDate(typed, today);
}

bool IsReminderDue(DayNumber date, DayNumber today) {
  const CivilDate when = CivilFromDay(date);
  const CivilDate now = CivilFromDay(today);
  // The year is ignored, so a reminder dated February 29 is due only in leap years.
  return when.month == now.month && when.day == now.day;
}

std::int64_t FirstDueReminder(std::string_view records, DayNumber today) {
  const std::size_t length = kReminderFile.recordLength;
  std::int64_t number = 1;
  // Each step needs the eight date bytes of a record; a trailing fragment shorter than that is not
  // tested.
  for (std::size_t offset = 0; offset + 8 <= records.size(); offset += length, ++number)
    if (IsReminderDue(DecodeDay(records.substr(offset + kDateOffset, 8)), today)) return number;
  return 0;
}

std::int64_t OpenReminderRecord(Session& session, RecordFile& file) {
  try {
    file.open(session.programFolder() / kReminderFile.name, kReminderFile.recordLength);
    file.lock(session.dialogs);
  } catch (const ChannelNotOpen&) {
    EndOnChannelNotOpen(session, Location("OpenReminderRecord"));
  }
  // Counted under the lock: another workstation may have added or removed one.
  return file.count();
}

ShownReminder LoadReminders(Session& session) {
  ShownReminder shown;
  FileRoutine(session, Location("Form Load"), [&] {
    RecordFile file;
    const std::int64_t count = OpenReminderRecord(session, file);
    // An empty file leaves number 0, meaning no reminder is shown.
    if (count == 0) return;
    const std::int64_t due = FirstDueReminder(ReadAllReminders(file, count), session.clock.today());
    shown = ReadShown(file, due > 0 ? due : 1, count);
    shown.due = due > 0;
  });
  return shown;
}

std::optional<std::int64_t> CountReminders(Session& session) {
  std::optional<std::int64_t> count;
  FileRoutine(session, Location("cmdAdd_Click"), [&] {
    RecordFile file;
    count = OpenReminderRecord(session, file);
  });
  return count;
}

std::optional<ShownReminder> StepReminder(Session& session, std::int64_t shown, Step step) {
  std::optional<ShownReminder> result;
  FileRoutine(session, Location(step == Step::Next ? "cmdNext_Click" : "cmdPrevious"), [&] {
    RecordFile file;
    const std::int64_t count = OpenReminderRecord(session, file);
    if (count == 0) return;
    std::int64_t number = step == Step::Next ? shown + 1 : shown - 1;
    // Next past the end wraps to 1; Previous from a number beyond a shrunken file lands on the
    // last record: shown 5 with 3 left gives 3.
    if (number > count) number = step == Step::Next ? 1 : count;  // also when the file has shrunk
    // Previous from 1 reaches 0 and wraps to the last record.
    if (number < 1) number = count;
    result = ReadShown(file, number, count);
  });
  return result;
}

std::optional<SavedReminder> SaveReminder(Session& session, std::int64_t number, ReminderRecord record,
                                          const ReminderRecord& shown) {
  // Trimmed before the cut, so leading blanks do not use up the 62 characters.
  record.reminderText = std::string(TrimBlanks(record.reminderText).substr(0, kReminderTextWidth));
  std::optional<SavedReminder> saved;
  FileRoutine(session, Location("cmdSave"), [&] {
    RecordFile file;
    const std::int64_t count = OpenReminderRecord(session, file);
    // A number below 1 skips the search, and a reminder the search no longer finds gives 0 as
    // well; both cases append.
    const std::int64_t at = number >= 1 ? WhereShownIs(ReadAllReminders(file, count), number, shown) : 0;
    SavedReminder done;
    if (at >= 1) {
      file.write(at, EncodeReminder(record));
      done.number = at;
    } else {
      done.number = file.append(EncodeReminder(record));
    }
    done.count = file.count();
    done.record = record;
    saved = done;
  });
  return saved;
}

bool DeleteReminder(Session& session, std::int64_t number, const ReminderRecord& shown) {
  session.dialogs.setBusyPointer(true);
  const bool ran = FileRoutine(session, Location("cmdDelete_Click"), [&] {
    RecordFile file;
    const std::int64_t count = OpenReminderRecord(session, file);
    std::string records = ReadAllReminders(file, count);
    const std::int64_t at = WhereShownIs(records, number, shown);
    // Gone already (another workstation's delete): nothing left to remove.
    if (at < 1) return;
    const std::size_t length = kReminderFile.recordLength;
    // Erasing the record's bytes moves every later record down by one number.
    records.erase(static_cast<std::size_t>(at - 1) * length, length);
    file.replace(records);
  });
  session.dialogs.setBusyPointer(false);
  return ran;
}

}  // namespace pv
