/*
 * Handles the registration-date files as whole byte strings read under the file's lock and
 * searched one 60-byte record at a time, with record numbers counted from 1. A change runs in one
 * file routine under the lock, finds the entry again there and either rewrites it or appends a new
 * one. ShowOrAskRegistrationDate reads once to show the date; only when none is shown, the user
 * says yes and the session may write does it ask for a date, then store it through
 * ChangeRegistrationRecord, which searches again under its own lock.
 */
#include "records/RegistrationDates.h"

#include "records/DataFiles.h"
#include "records/DateInput.h"
#include "records/DisplayNames.h"
#include "records/FileRoutine.h"
#include "records/HelpViewer.h"
#include "records/MessageBoxes.h"

namespace pv {
namespace {

// The date typed, or nullopt after the box that says what is wrong with it.
std::optional<DayNumber> AskDate(Session& session, const RegistrationDateBoxes& boxes) {
  const std::optional<std::string> typed = session.dialogs.input(
      {"Enter a Registration Date (or [Help]).\r\n\r\nOr, use Cancel to select no date.", "Enter Registration Date",
       ""});
  // Cancel gives no date and no message.
  if (!typed) return std::nullopt;
  // Any answer starting with H or h opens the help page and gives no date.
  if (!typed->empty() && (typed->front() == 'H' || typed->front() == 'h')) {
    if (session.help) session.help->show({1013, 1040, "Income Posting Date"});
    return std::nullopt;
  }
  // Only 10-character answers go on to parsing, except that an empty answer does too when
  // emptyIsBadFormat is set, so it fails there with "incorrect date format" rather than "incorrect
  // date".
  if (typed->size() != 10 && !(typed->empty() && boxes.emptyIsBadFormat)) {
    MsgDataEntryProblem(session, "You entered an incorrect date.");
    return std::nullopt;
  }
  const std::optional<DayNumber> date = ParseDate(*typed, session.clock.today());
  if (!date) MsgDataEntryProblem(session, "You entered an incorrect date format.");
  return date;
}

}  // namespace

std::optional<std::string> ReadRegistrationFile(Session& session, FileName file, std::string_view location) {
  std::string bytes;
  const bool read = FileRoutine(session, location, [&] {
    RecordFile records;
    // A file that cannot be opened leaves `bytes` empty.
    if (!OpenToRead(records, session.programFolder() / file.name, file.recordLength)) return;
    records.lock(session.dialogs);
    bytes = records.readAll();
  });
  if (!read) return std::nullopt;
  return bytes;
}

RegistrationRecord RegistrationRecordAt(std::string_view bytes, std::int64_t recordNumber) {
  // Record 3 starts at byte 2 × 60 = 120.
  const auto offset = static_cast<std::size_t>(recordNumber - 1) * kRegistrationRecordLength;
  return DecodeRegistrationRecord(bytes.substr(offset, kRegistrationRecordLength));
}

std::int64_t FindRegistrationRecord(std::string_view bytes, std::int16_t number, const RegistrationFilter& wanted) {
  // Integer division leaves out a trailing partial record.
  const auto records = static_cast<std::int64_t>(bytes.size() / kRegistrationRecordLength);
  for (std::int64_t r = 1; r <= records; ++r) {
    const RegistrationRecord record = RegistrationRecordAt(bytes, r);
    if (record.number == number && (!wanted || wanted(record))) return r;
  }
  return 0;
}

void ChangeRegistrationRecord(Session& session, FileName file, std::string_view location, std::int16_t number,
                              const RegistrationFilter& wanted,
                              const std::function<void(RegistrationRecord&)>& change) {
  FileRoutine(session, location, [&] {
    RecordFile records(session.programFolder() / file.name, file.recordLength);
    records.lock(session.dialogs);
    // The search is repeated under this lock because another workstation may have changed the file
    // since the caller last read it.
    const std::int64_t recordNumber = FindRegistrationRecord(records.readAll(), number, wanted);
    RegistrationRecord record;
    // A new entry starts from the defaults: this number, date 0, blank e-mail and reserved bytes.
    record.number = number;
    if (recordNumber != 0) record = DecodeRegistrationRecord(records.read(recordNumber));
    change(record);
    // With no entry found, the new one goes at the end of the file; otherwise the found record is
    // overwritten in place.
    if (recordNumber == 0)
      records.append(EncodeRegistrationRecord(record));
    else
      records.write(recordNumber, EncodeRegistrationRecord(record));
  });
}

void ShowOrAskRegistrationDate(Session& session, const RegistrationDateBoxes& boxes, std::int16_t number,
                               std::string_view storedName) {
  const std::optional<std::string> bytes = ReadRegistrationFile(session, boxes.file, boxes.location);
  if (!bytes) return;
  const std::string name = NameInDisplayOrder(storedName);
  const std::int64_t recordNumber = FindRegistrationRecord(*bytes, number);
  // A missing entry and a stored date of 0 both mean no date.
  const DayNumber onFile = recordNumber == 0 ? 0 : RegistrationRecordAt(*bytes, recordNumber).registrationDate;
  // A date earlier than earliestShown counts as none and leads to the offer to enter one.
  if (onFile != 0 && onFile >= boxes.earliestShown) {
    MessageBox box{boxes.title, boxes.aboutLines};
    box.lines.insert(box.lines.end(),
                     {"", "The Registration Date for " + name + " is " + FormatMmmDdYyyy(onFile) + "."});
    session.dialogs.show(box);
    return;
  }
  session.dialogs.beep();
  const Answer answer = session.dialogs.show(
      {boxes.title,
       {"When you register a " + boxes.kind + ", Pavolistra", "automatically records the Registration Date.", "",
        "Sorry, there is no Registration Date available", "for " + name + ".", "", "Would you like to enter one?"},
       Buttons::YesNo});
  // A read-only session stops before the date is asked for.
  if (answer != Answer::Yes || RefuseReadOnly(session)) return;
  const std::optional<DayNumber> date = AskDate(session, boxes);
  if (!date) return;
  // The empty filter changes the first entry of the number, whatever it holds.
  ChangeRegistrationRecord(session, boxes.file, boxes.location, number, {},
                           [&](RegistrationRecord& record) { record.registrationDate = *date; });
}

}  // namespace pv
