#pragma once
// The boxes around a family whose member slot names a student who is not there.
#include <cstdint>

#include "records/Session.h"

namespace pv {

// The problem and the question whether to fix the family: true on Yes.
bool AskToFixFamily(Session& session, std::int16_t missingStudentNumber);
// After the empty slot was written: the family can be shown again.
void ReportFamilyFixed(Session& session);

}  // namespace pv
