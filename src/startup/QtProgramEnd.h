#pragma once
// Commands started from a window run through RunGuarded: no exception may
// cross the Qt event loop.
#include <functional>

#include "records/Session.h"

namespace pv {

// Runs `command`. When it ends the program (ProgramEnd, its box already shown),
// the student and family files are closed and the process ends at once with the
// exit code. A file failure that reached this far ends the command quietly.
// Anything else is a fault of the program and terminates it.
void RunGuarded(Session& session, const std::function<void()>& command) noexcept;

}  // namespace pv
