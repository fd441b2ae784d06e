#pragma once
// A student enters STUDENTS.DAT: registered with the installation's next
// student number, or transferred from another year or Location keeping its own.
//
// Two workstations may register at once. The number is read, raised and
// written back under one lock of the last-numbers file, and the record is
// appended at the count the student file's lock sees, so both keep their
// student and no number is issued twice.
#include <cstdint>
#include <string>
#include <string_view>

#include "records/Session.h"

namespace pv {

// Register A New Student: read-only access refused, the number-conflict
// warning, the name asked for and checked, then NewStudent. The new student's
// record number, or 0 when nothing was registered.
std::int64_t RegisterNewStudent(Session& session);

// NewStudent: the record of a new student named `name`, with the next student
// number, appended to STUDENTS.DAT; its registration date in StRD.dat (never
// in the Practice Year, whose numbers the real years may also use); the
// student tables rebuilt. The record number, or 0.
std::int64_t NewStudent(Session& session, std::string_view name);

// The name typed for a new student or family: refused with a box when it
// begins with a blank or has no comma and blank after the last name.
bool AcceptNewName(Session& session, std::string_view name);

// Transfer A Student: asks the number, year and Location, and copies the
// student into the active year with no classes, no family and a blank ledger.
// The questions are asked with no file locked; the number is checked again
// under the lock before the record is appended. The new record number, or 0.
std::int64_t TransferStudent(Session& session);

// Another year's or Location's data folder.
std::filesystem::path OtherDataFolder(const Session& session, const std::string& year, int location);

}  // namespace pv
