#pragma once
// The boxes around a family whose member slot names a student who is not there.
#include <cstdint>

#include "records/Session.h"

namespace pv {

// True when the repair may be offered at all: in write access, and only while
// STUDENTS.DAT is whole and holds records. A member missing from an empty or
// damaged student file is the student file's fault, not the family's, and
// emptying the slot would lose the member for good.
bool MayOfferFamilyRepair(Session& session);

// The problem and the question whether to fix the family: true on Yes.
bool AskToFixFamily(Session& session, std::int16_t missingStudentNumber);
// After the empty slot was written: the family can be shown again.
void ReportFamilyFixed(Session& session);

}  // namespace pv
