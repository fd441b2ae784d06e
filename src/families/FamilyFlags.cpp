#include "families/FamilyFlags.h"

namespace pv {

bool AskTemporaryDelete(Session&, const FamilyRecord&) { return false; }
bool AskReinstate(Session&, const FamilyRecord&) { return false; }
bool HiddenDeleteCodeMatches(std::string_view, std::int16_t) { return false; }
bool HiddenDeleteAllowed(Session&, const FamilyRecord&) { return false; }

}  // namespace pv
