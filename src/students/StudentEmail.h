#pragma once
// Whether a student has an e-mail address on file (StRD2.dat in the program folder).
#include <cstdint>

#include "records/Session.h"

namespace pv {

bool StudentHasEmail(Session& session, std::int16_t studentNumber);

}  // namespace pv
