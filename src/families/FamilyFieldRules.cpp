#include "families/FamilyFieldRules.h"

#include <cmath>

namespace pv {

std::string FamilyTextOnEntry(int entry, std::string_view text) {
  // The tuition is emptied only when it shows no amount; its text never
  // stands for a placeholder.
  if (entry == kFamilyTuitionEntry) return text == "0.00" ? std::string() : std::string(text);
  return TextOnEntry(entry, text, {});
}

FieldExit FamilyTextOnExit(int entry, std::string_view text, std::string_view stored) {
  if (entry != kFamilyTuitionEntry) return {TextOnExit(entry, text)};
  // Only digits and a point make a family tuition: no separators, no sign.
  for (char c : text)
    if ((c < '0' || c > '9') && c != '.') return {std::string(stored), kIncorrectAmount};
  return TuitionFieldExit(text, stored);
}

bool ShowsTuitionReminder(const Settings& settings) {
  // The second digit of FamShare/Tuition (10, 11, 20 or 21) turns the reminder on.
  return std::fmod(settings.familyShareTuitionHelp, 10.0) == 1.0;
}

}  // namespace pv
