/*
 * Turns the Student Record Display's edits into a set of changed fields and writes only those
 * fields back. setEntry, setName and setAge fill `values` and mark each field they accept.
 * ApplyStudentEdits later copies just the marked fields onto a record, using TextField for the
 * text fields and handling the tuition and birth date itself. SaveStudentEdits passes that copy to
 * SaveRecordChange as the change to make on the record it reads again.
 */
#include "students/StudentUpdate.h"

#include "records/DateInput.h"
#include "records/DataFileHold.h"
#include "records/MoneyText.h"

namespace pv {
namespace {

// The text fields behind the entries and the name box, by StudentField; null
// for the tuition, the birth date and the age.
template <class Record>
auto TextField(Record& s, StudentField field) -> decltype(&s.Address) {
  // Every text member has the same type as Address, so one pointer type covers them all. Callers
  // must deal with the two nulls themselves, as setEntry and ApplyStudentEdits do before
  // dereferencing.
  switch (field) {
    case StudentField::Address: return &s.Address;
    case StudentField::City: return &s.City;
    case StudentField::State: return &s.State;
    case StudentField::PostalCode: return &s.PostalCode;
    case StudentField::Guardian: return &s.Guardian;
    case StudentField::Phone1: return &s.Phone1;
    case StudentField::Phone2: return &s.Phone2;
    case StudentField::Phone3: return &s.Phone3;
    case StudentField::YearEnrolled: return &s.YearEnrolled;
    case StudentField::Grade: return &s.Grade;
    case StudentField::Codes: return &s.Codes;
    case StudentField::Miscellaneous: return &s.Miscellaneous;
    case StudentField::Bust: return &s.Bust;
    case StudentField::Waist: return &s.Waist;
    case StudentField::Hips: return &s.Hips;
    case StudentField::Inseam: return &s.Inseam;
    case StudentField::Outseam: return &s.Outseam;
    case StudentField::Girth: return &s.Girth;
    case StudentField::Height: return &s.Height;
    case StudentField::Size: return &s.Size;
    case StudentField::MeasureMisc: return &s.MeasureMisc;
    case StudentField::StudentName: return &s.StudentName;
    case StudentField::Age: return &s.Age;
    case StudentField::StudentTuition:
    case StudentField::BirthDate:
      return nullptr;
  }
  return nullptr;
}

// This relies on the enum order: Bust through MeasureMisc are contiguous, so a field added between
// them would count as a measurement.
bool IsMeasurement(StudentField field) { return field >= StudentField::Bust && field <= StudentField::MeasureMisc; }

}  // namespace

bool StudentEdits::setEntry(int entry, std::string_view text, DayNumber today) {
  // Only entries 0 to 22 come through here; the name and the age (fields 23 and 24) have their own
  // setters. A refused entry returns before mark, so its bit stays clear and a save leaves the
  // stored value alone.
  if (entry < 0 || entry >= kStudentEntries) return false;
  const auto field = static_cast<StudentField>(entry);
  if (field == StudentField::StudentTuition) {
    const std::optional<Money> tuition = ReadTypedAmount(text);
    if (!tuition) return false;
    values.StudentTuition = *tuition;
  } else if (field == StudentField::BirthDate) {
    const std::optional<DayNumber> birthDate = ParseDate(text, today);
    if (!birthDate) return false;
    values.BirthDate = *birthDate;
  } else if (field == StudentField::Codes) {
    values.Codes = CodesOrAllStudents(text);
  } else if (IsMeasurement(field) && text.substr(0, 2) == "--") {
    TextField(values, field)->clear();
  } else {
    *TextField(values, field) = std::string(text);
  }
  mark(field);
  return true;
}

void StudentEdits::setName(std::string_view name) {
  mark(StudentField::StudentName);
  values.StudentName = std::string(name);
}

void StudentEdits::setAge(std::string_view age) {
  mark(StudentField::Age);
  values.Age = std::string(age);
}

void ApplyStudentEdits(const StudentEdits& edits, StudentRecord& student) {
  // This walks all 25 fields by number, so the enum values must stay 0 to 24 in order.
  for (int i = 0; i < kStudentFields; ++i) {
    const auto field = static_cast<StudentField>(i);
    if (!edits.has(field)) continue;
    // The tuition and the birth date are not text, and TextField gives null for them, so they are
    // copied here directly.
    if (field == StudentField::StudentTuition) {
      student.StudentTuition = edits.values.StudentTuition;
    } else if (field == StudentField::BirthDate) {
      student.BirthDate = edits.values.BirthDate;
    } else {
      *TextField(student, field) = *TextField(edits.values, field);
    }
  }
}

SavedStudent SaveStudentEdits(Session& session, std::int64_t& recordNum, std::int16_t studentNumber,
                              const StudentEdits& edits) {
  // No edits means no lock, no read and no write: an empty SavedStudent comes back.
  if (edits.empty()) return {};
  // The lambda runs on the record as read again under the lock, so fields the window did not touch
  // keep what other workstations wrote.
  return SaveRecordChange<StudentFileHold>(session, "General UpdateCurrentStudent SRD_bas", session.studentFile,
                                           recordNum, studentNumber, DecodeStudentRecord, EncodeStudentRecord,
                                           [&](StudentRecord& student) { ApplyStudentEdits(edits, student); });
}

std::optional<StudentRecord> ReadShownStudent(Session& session, std::int64_t recordNum) {
  std::optional<StudentRecord> student;
  FileRoutine(session, "General ShowAStudent SRD_bas", [&] {
    StudentFileHold hold(session);
    // Record numbers run from 1 to count(), and they are checked while the hold is in place.
    // Outside that range `student` stays nullopt.
    if (recordNum >= 1 && recordNum <= session.studentFile.count())
      student = DecodeStudentRecord(session.studentFile.read(recordNum));
  });
  return student;
}

}  // namespace pv
