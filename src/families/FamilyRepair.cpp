#include "families/FamilyRepair.h"

namespace pv {

bool AskToFixFamily(Session&, std::int16_t) { return false; }
void ReportFamilyFixed(Session&) {}

}  // namespace pv
