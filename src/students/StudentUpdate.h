#pragma once
// Reading the shown student and saving what the Student Record Display edited.
//
// Several workstations work on one STUDENTS.DAT. Writing back the whole record
// from the copies taken when the student was shown would undo what another
// workstation did meanwhile (a payment's balances, an enrolment's class slots,
// a statement's date), and after another workstation's permanent delete the
// record number may name a different student. So a save reads the record again
// under the lock, makes sure it still holds the student (finding the student
// again by number when it does not), and changes only the fields the window
// edited.
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/RecordSave.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

// The window's fields: entries 0 to 22 in the order of its text boxes, then
// the name box and the age box.
enum class StudentField {
  Address, City, State, PostalCode, Guardian, Phone1, Phone2, Phone3,
  StudentTuition, YearEnrolled, BirthDate, Grade, Codes, Miscellaneous,
  Bust, Waist, Hips, Inseam, Outseam, Girth, Height, Size, MeasureMisc,
  StudentName, Age,
};
inline constexpr int kStudentEntries = 23;
inline constexpr int kStudentFields = 25;

// Which fields the window changed, and their new values in `values`; the other
// fields of `values` mean nothing.
struct StudentEdits {
  StudentRecord values;
  std::bitset<kStudentFields> changed;

  bool empty() const { return changed.none(); }
  bool has(StudentField field) const { return changed.test(static_cast<std::size_t>(field)); }
  void mark(StudentField field) { changed.set(static_cast<std::size_t>(field)); }

  // Entry `entry` (0 to 22) as its text box shows it, stored as a save stores
  // it: texts as typed (cut to their widths when written), the tuition as an
  // amount, the birth date as a date, empty Code(s) as "%", a measurement
  // beginning with "--" as empty. A tuition that is no amount or a birth date
  // that is no date is not taken (false): the stored value stays.
  bool setEntry(int entry, std::string_view text, DayNumber today);
  void setName(std::string_view name);
  void setAge(std::string_view age);
};

// Copies the changed fields of `edits` into `student`; every other field keeps
// what `student` holds.
void ApplyStudentEdits(const StudentEdits& edits, StudentRecord& student);

using SavedStudent = SavedRecord<StudentRecord>;

// UpdateCurrentStudent: under the student file's lock, reads record
// `recordNum` again; when it no longer holds `studentNumber`, finds the
// student's record by number in the file (`recordNum` follows it, 0 when the
// student is gone) and writes nothing when there is none. Writes the record
// with the edits applied. Read-only access never writes. The lock is taken
// only when this workstation does not hold it already, and then let go.
SavedStudent SaveStudentEdits(Session& session, std::int64_t& recordNum, std::int16_t studentNumber,
                              const StudentEdits& edits);

// The record at `recordNum` as ShowAStudent reads it, under the lock; nullopt
// when the routine failed quietly or the record is past the end of the file.
std::optional<StudentRecord> ReadShownStudent(Session& session, std::int64_t recordNum);

}  // namespace pv
