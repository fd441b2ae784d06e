// Reminder.DAT: a record, and the whole file's bytes as the search for the
// reminder due today reads them.
#include "FuzzSupport.h"
#include "tools/ReminderFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = pv::fuzz::Bytes(data, size);
  pv::fuzz::CheckRoundTrip(bytes, pv::kReminderFile.recordLength, &pv::DecodeReminder, &pv::EncodeReminder);
  const pv::ReminderRecord record = pv::DecodeReminder(bytes);
  pv::fuzz::Expect(pv::DecodeReminder(pv::EncodeReminder(record)) == record, "a reminder changed on its way back");
  const std::int64_t due = pv::FirstDueReminder(bytes, pv::DayFromCivil({2026, 12, 12}));
  pv::fuzz::Expect(due >= 0 && due <= static_cast<std::int64_t>(size / pv::kReminderFile.recordLength) + 1,
                   "a due reminder past the file");
  return 0;
}
