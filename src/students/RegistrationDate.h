#pragma once
// A student's registration date (StRD.dat in the program folder): shown, or
// asked for and recorded when there is none.
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

void ShowRegistrationDate(Session& session, const StudentRecord& student);

}  // namespace pv
