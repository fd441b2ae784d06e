/*
 * Shows a student's registration date, or asks for one, through the shared registration-date
 * routine. The routine is given one set of boxes built once for students, keyed by the student's
 * number and name.
 */
#include "students/RegistrationDate.h"

#include <limits>

#include "records/RegistrationDates.h"

namespace pv {

void ShowRegistrationDate(Session& session, const StudentRecord& student) {
  static const RegistrationDateBoxes boxes{
      kStudentRegistrationFile,
      "mnuRegDate_Click frmSRD",
      "Student Registration Date",
      {"When you register a student, Pavolistra automatically records the", "Registration Date."},
      "student",
      std::numeric_limits<DayNumber>::min(),
      false};
  ShowOrAskRegistrationDate(session, boxes, student.StudentNumber, student.StudentName);
}

}  // namespace pv
