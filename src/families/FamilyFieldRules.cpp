#include "families/FamilyFieldRules.h"

namespace pv {

std::string FamilyTextOnEntry(int, std::string_view text) { return std::string(text); }
FieldExit FamilyTextOnExit(int, std::string_view text) { return {std::string(text)}; }
bool ShowsTuitionReminder(const Settings&) { return false; }

}  // namespace pv
