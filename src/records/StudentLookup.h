#pragma once
// Building the student tables from STUDENTS.DAT, and finding students by
// number and by name. Each routine reads the file once, whole, under the lock:
// it takes the lock only when this workstation does not hold it already, and
// releases (and closes the file) only when it took it.
#include <cstdint>

#include "records/Session.h"

namespace pv {

// The name list, then the warning for every two students of the same name.
void LoadStudents(Session& session);
// StudentNameOrder.
void MakeSTRecords(Session& session);
// StudentNumberTable.
void MakeSTNumbers(Session& session);
// All three tables from one read of the file, with the same warnings, as the
// record displays rebuild them.
void LoadStudentTables(Session& session);

// The record number whose StudentNumberTable entry is `number`, from record 1
// on; 0 when none, after the "can't find Student" box unless `quiet`.
std::int64_t StudentRecordNum(Session& session, long number, bool quiet = false);

// Asks for a number or any part of a name and shows each student found. The
// record number of the student the search stopped at, or 0.
std::int64_t FindAStudent(Session& session);

}  // namespace pv
