#pragma once
// A file the program carries and keeps in its program folder (the help text,
// CALENDAR.DAT): put there when missing or different, crash-safe under the
// file's lock, and otherwise never opened for writing.
#include <string_view>

#include "records/Session.h"

namespace pv {

// A program folder that does not exist is left alone. `location` names the
// routine in the box for a file channel that is not open.
void InstallShippedFile(Session& session, std::string_view name, std::string_view text, std::string_view location);

}  // namespace pv
