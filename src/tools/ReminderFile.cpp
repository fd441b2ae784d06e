#include "tools/ReminderFile.h"

#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"

namespace pv {
namespace {

constexpr std::size_t kDateOffset = 0;
constexpr std::size_t kTextOffset = 8;

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Every record of the file in one read; a last record cut short is completed.
std::string ReadAllReminders(const RecordFile& file, std::int64_t count) {
  std::string records = file.readAll();
  records.resize(static_cast<std::size_t>(count) * kReminderFile.recordLength, '\0');
  return records;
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
  std::string text = record.reminderText.substr(0, kReminderTextWidth);
  text.resize(kReminderTextWidth, ' ');
  return EncodeDay(record.reminderDate) + text;
}

ReminderRecord DecodeReminder(std::string_view bytes) {
  ReminderRecord record;
  if (bytes.size() >= kTextOffset) record.reminderDate = DecodeDay(bytes.substr(kDateOffset, 8));
  std::string_view text = bytes.size() > kTextOffset ? bytes.substr(kTextOffset, kReminderTextWidth) : "";
  const auto last = text.find_last_not_of(std::string_view(" \0", 2));
  record.reminderText = std::string(last == std::string_view::npos ? "" : text.substr(0, last + 1));
  return record;
}

bool IsReminderDue(DayNumber date, DayNumber today) {
  const CivilDate when = CivilFromDay(date);
  const CivilDate now = CivilFromDay(today);
  return when.month == now.month && when.day == now.day;
}

std::int64_t FirstDueReminder(std::string_view records, DayNumber today) {
  const std::size_t length = kReminderFile.recordLength;
  std::int64_t number = 1;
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
    if (number > count) number = step == Step::Next ? 1 : count;  // also when the file has shrunk
    if (number < 1) number = count;
    result = ReadShown(file, number, count);
  });
  return result;
}

std::optional<SavedReminder> SaveReminder(Session& session, std::int64_t number, ReminderRecord record) {
  record.reminderText = std::string(TrimBlanks(record.reminderText).substr(0, kReminderTextWidth));
  std::optional<SavedReminder> saved;
  FileRoutine(session, Location("cmdSave"), [&] {
    RecordFile file;
    const std::int64_t count = OpenReminderRecord(session, file);
    SavedReminder done;
    if (number >= 1 && number <= count) {
      file.write(number, EncodeReminder(record));
      done.number = number;
    } else {
      done.number = file.append(EncodeReminder(record));
    }
    done.count = file.count();
    saved = done;
  });
  return saved;
}

bool DeleteReminder(Session& session, std::int64_t number) {
  session.dialogs.setBusyPointer(true);
  const bool ran = FileRoutine(session, Location("cmdDelete_Click"), [&] {
    RecordFile file;
    const std::int64_t count = OpenReminderRecord(session, file);
    // Gone already (another workstation's delete): nothing left to remove.
    if (number < 1 || number > count) return;
    std::string records = ReadAllReminders(file, count);
    const std::size_t length = kReminderFile.recordLength;
    records.erase(static_cast<std::size_t>(number - 1) * length, length);
    file.replace(records);
  });
  session.dialogs.setBusyPointer(false);
  return ran;
}

}  // namespace pv
