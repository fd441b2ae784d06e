#pragma once
// Switching the class lists between numerical and chronological order.
#include "records/Session.h"

namespace pv {

// The "Class List Configuration" question; Yes switches the setting and
// rewrites the settings file. True when the order changed (the class lists
// must be built again).
bool AskClassListOrderChange(Session& session);

}  // namespace pv
