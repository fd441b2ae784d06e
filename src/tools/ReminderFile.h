#pragma once
// The office's dated reminders: Reminder.DAT in the program folder, one list for
// every Location and year, in the order they were added. A reminder is due on
// the month and day of its date in every year. Every operation opens the file,
// takes its lock, and releases and closes it before it returns.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/Dates.h"
#include "records/Session.h"

namespace pv {

inline constexpr std::size_t kReminderTextWidth = 62;

// One record of Reminder.DAT (70 bytes): the date as a day number at 0, the
// message blank-padded at 8.
struct ReminderRecord {
  DayNumber reminderDate = 0;
  std::string reminderText;  // without the padding
  friend bool operator==(const ReminderRecord&, const ReminderRecord&) = default;
};

std::string EncodeReminder(const ReminderRecord& record);
// Trailing blanks (and the zero bytes of a record cut short) are dropped.
ReminderRecord DecodeReminder(std::string_view bytes);

// The date box's text as a reminder's date: ten characters or more that make
// a date. nullopt for anything else ("3/4", "6/1/2026", "not a date"): the
// box is refused and keeps the date it had.
std::optional<DayNumber> ReadReminderDate(std::string_view typed, DayNumber today);
inline constexpr const char* kIncorrectReminderDate = "The form of the date which you entered\r\nis Not Correct.";

// Due today when the month and the day agree; the year does not count.
bool IsReminderDue(DayNumber date, DayNumber today);

// The number of the first due record among the whole file's bytes, 0 when none.
std::int64_t FirstDueReminder(std::string_view records, DayNumber today);

// Opens Reminder.DAT in the program folder into `file` (created empty when
// missing), takes its lock and returns the number of reminders.
std::int64_t OpenReminderRecord(Session& session, RecordFile& file);

// A reminder as the Reminder window shows it.
struct ShownReminder {
  std::int64_t number = 0;  // record number; 0 when none is shown
  ReminderRecord record;
  std::int64_t count = 0;   // reminders in the file when it was read
  bool due = false;         // the window opened on a reminder due today
};

// The window's opening: the first reminder due today, else reminder 1, else
// none (number 0).
ShownReminder LoadReminders(Session& session);

// The number of reminders, for a new one; nullopt when the file failed.
std::optional<std::int64_t> CountReminders(Session& session);

enum class Step { Previous, Next };

// The reminder before or after `shown`, wrapping round at either end. nullopt
// when there are no reminders or the file failed.
std::optional<ShownReminder> StepReminder(Session& session, std::int64_t shown, Step step);

struct SavedReminder {
  std::int64_t number = 0;  // the record written
  std::int64_t count = 0;   // reminders in the file afterwards
  ReminderRecord record;    // as written
};

// Writes `record` (message trimmed and cut to 62). `number` 0 appends it after
// the last record counted under the lock, so a reminder another workstation
// added meanwhile is kept. Otherwise it replaces reminder `number`, which was
// shown as `shown`: when another workstation's delete has moved the reminders
// since, the reminder is found again by its content, and one that is gone is
// appended instead of overwriting another.
std::optional<SavedReminder> SaveReminder(Session& session, std::int64_t number, ReminderRecord record,
                                          const ReminderRecord& shown = {});

// Removes reminder `number`, shown as `shown` (found again by its content when
// the reminders have moved; nothing removed when it is gone); the later ones
// move down by one. The file is replaced whole under its lock, so a crash
// leaves the old list or the new one.
bool DeleteReminder(Session& session, std::int64_t number, const ReminderRecord& shown);

}  // namespace pv
