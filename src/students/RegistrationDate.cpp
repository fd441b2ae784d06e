#include "students/RegistrationDate.h"

#include <optional>
#include <string>
#include <string_view>

#include "records/DateInput.h"
#include "records/DisplayNames.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/HelpViewer.h"
#include "records/MessageBoxes.h"
#include "records/RegistrationRecord.h"

namespace pv {
namespace {

constexpr std::string_view kLocation = "mnuRegDate_Click frmSRD";

std::filesystem::path RegistrationPath(const Session& session) {
  return session.programFolder() / kStudentRegistrationFile.name;
}

// The record number of the student's record in the file's bytes, or 0.
std::int64_t FindRecord(const std::string& bytes, std::int16_t studentNumber) {
  std::int64_t recordNumber = 0;
  for (std::size_t offset = 0; offset < bytes.size(); offset += kRegistrationRecordLength) {
    ++recordNumber;
    if (DecodeRegistrationRecord(std::string_view(bytes).substr(offset, kRegistrationRecordLength)).number ==
        studentNumber)
      return recordNumber;
  }
  return 0;
}

// The registration date on file, 0 when none; nullopt when the file could
// not be read (then nothing is offered).
std::optional<DayNumber> RegistrationDateOnFile(Session& session, std::int16_t studentNumber) {
  std::string bytes;
  const bool read = FileRoutine(session, kLocation, [&] {
    RecordFile file(RegistrationPath(session), kRegistrationRecordLength);
    file.lock(session.dialogs);
    bytes = file.readAll();
  });
  if (!read) return std::nullopt;
  const std::int64_t recordNumber = FindRecord(bytes, studentNumber);
  if (recordNumber == 0) return 0;
  const auto offset = static_cast<std::size_t>(recordNumber - 1) * kRegistrationRecordLength;
  return DecodeRegistrationRecord(std::string_view(bytes).substr(offset, kRegistrationRecordLength))
      .registrationDate;
}

// Into the student's own record, found again under this lock, or a new one
// appended at the count this lock sees.
void RecordRegistrationDate(Session& session, std::int16_t studentNumber, DayNumber date) {
  FileRoutine(session, kLocation, [&] {
    RecordFile file(RegistrationPath(session), kRegistrationRecordLength);
    file.lock(session.dialogs);
    const std::int64_t recordNumber = FindRecord(file.readAll(), studentNumber);
    if (recordNumber == 0) {
      RegistrationRecord record;
      record.number = studentNumber;
      record.registrationDate = date;
      file.append(EncodeRegistrationRecord(record));
      return;
    }
    RegistrationRecord record = DecodeRegistrationRecord(file.read(recordNumber));
    record.registrationDate = date;
    file.write(recordNumber, EncodeRegistrationRecord(record));
  });
}

void AskRegistrationDate(Session& session, std::int16_t studentNumber) {
  const std::optional<std::string> typed = session.dialogs.input(
      {"Enter a Registration Date (or [Help]).\r\n\r\nOr, use Cancel to select no date.", "Enter Registration Date",
       ""});
  if (!typed) return;
  if (!typed->empty() && (typed->front() == 'H' || typed->front() == 'h')) {
    if (session.help) session.help->show({1013, 1040, "Income Posting Date"});
    return;
  }
  if (typed->size() != 10) {
    MsgDataEntryProblem(session, "You entered an incorrect date.");
    return;
  }
  const std::optional<DayNumber> date = ParseDate(*typed, session.clock.today());
  if (!date) {
    MsgDataEntryProblem(session, "You entered an incorrect date format.");
    return;
  }
  RecordRegistrationDate(session, studentNumber, *date);
}

}  // namespace

void ShowRegistrationDate(Session& session, const StudentRecord& student) {
  const std::string name = NameInDisplayOrder(student.StudentName);
  const std::optional<DayNumber> onFile = RegistrationDateOnFile(session, student.StudentNumber);
  if (!onFile) return;
  if (const DayNumber date = *onFile; date != 0) {
    session.dialogs.show({"Student Registration Date",
                          {"When you register a student, Pavolistra automatically records the", "Registration Date.",
                           "", "The Registration Date for " + name + " is " + FormatMmmDdYyyy(date) + "."}});
    return;
  }
  session.dialogs.beep();
  const Answer answer = session.dialogs.show(
      {"Student Registration Date",
       {"When you register a student, Pavolistra", "automatically records the Registration Date.", "",
        "Sorry, there is no Registration Date available", "for " + name + ".", "", "Would you like to enter one?"},
       Buttons::YesNo});
  if (answer != Answer::Yes || RefuseReadOnly(session)) return;
  AskRegistrationDate(session, student.StudentNumber);
}

}  // namespace pv
