#include "families/FamilyName.h"

namespace pv {

bool RefuseFamilyNameChange(Session&, const FamilyRecord&) { return true; }
std::optional<std::string> AskNewFamilyName(Session&) { return std::nullopt; }

}  // namespace pv
