#pragma once
// Asking for a student's new name.
#include <optional>
#include <string>

#include "records/Session.h"

namespace pv {

// Read-only access (the read-only box) or no students (a beep): the name cannot
// change. True when refused.
bool RefuseNameChange(Session& session);

// The "Change A Student Name" input box and the checks of the typed name. The
// accepted name, or nullopt when cancelled, empty or refused with a box.
std::optional<std::string> AskNewStudentName(Session& session);

}  // namespace pv
