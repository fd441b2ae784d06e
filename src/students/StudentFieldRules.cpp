#include "students/StudentFieldRules.h"

namespace pv {

FieldExit TuitionFieldExit(std::string_view) { return {"0.00", false}; }
BirthDateExit BirthDateFieldExit(std::string_view, DayNumber, const Settings&) { return {}; }
MessageBox EnteringABirthDateBox() { return {}; }
bool CodesKeyAccepted(char) { return true; }
std::string TextOnEntry(int, std::string_view text, std::string_view) { return std::string(text); }
std::string TextOnExit(int, std::string_view text) { return std::string(text); }

}  // namespace pv
