#pragma once
// Asking for a family's new name.
#include <optional>
#include <string>

#include "families/FamilyRecord.h"
#include "records/Session.h"

namespace pv {

// Read-only access (the read-only box), no families or a temporarily deleted
// family (a beep): the name cannot change. True when refused.
bool RefuseFamilyNameChange(Session& session, const FamilyRecord& family);

// The "Change A Family Name" input box and the checks of the typed name. The
// accepted name, or nullopt when cancelled, empty or refused with a box.
std::optional<std::string> AskNewFamilyName(Session& session);

}  // namespace pv
