#pragma once
// Moving an account's records to another account when a student joins a
// family, and back when the last member leaves it: the ledger entries and the
// payments in TRANS.DAT. The balances and statuses in the student and family
// records are moved by the member operations themselves.
//
// A move that stops half-way (a failure, or the machine going down) never
// loses an entry: the receiving ledger is written whole, in one step, before
// the giving ledger is removed, and payments are rewritten one record at a time.
#include <cstdint>

#include "records/Session.h"

namespace pv {

// The entries of ST<student>.DAT appended, in order, to FM<family>.DAT and
// ST<student>.DAT removed; every payment with the student number as its
// AccountCode rewritten with minus the family number. True when it all ran.
bool MoveStudentAccountToFamily(Session& session, std::int16_t studentNumber, std::int16_t familyNumber);

// The student's own ledger file (if any) replaced by FM<family>.DAT, which
// takes the name ST<student>.DAT; every payment with minus the family number as
// its AccountCode rewritten with the student number. True when it all ran.
bool MoveFamilyAccountToStudent(Session& session, std::int16_t familyNumber, std::int16_t studentNumber);

}  // namespace pv
