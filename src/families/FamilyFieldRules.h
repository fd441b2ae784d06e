#pragma once
// What the ten fields of the Family Record Display do with their text when the
// cursor enters and leaves them. Entry numbers are those of the fields:
// 3 postal code, 8 tuition, 9 miscellaneous.
#include <array>
#include <string>
#include <string_view>

#include "records/Settings.h"
#include "students/StudentFieldRules.h"

namespace pv {

inline constexpr int kFamilyFields = 10;
inline constexpr int kFamilyPostalCodeEntry = 3;
inline constexpr int kFamilyTuitionEntry = 8;
// The most characters each field takes.
inline constexpr std::array<int, kFamilyFields> kFamilyFieldLimits{30, 30, 4, 10, 30, 12, 12, 12, 9, 62};

// The text a field shows once the cursor is in it: placeholders are emptied.
std::string FamilyTextOnEntry(int entry, std::string_view text);
// The text a field shows once the cursor leaves it: an empty field "--", the
// tuition by its own rule: digits and "." only, else refused and `stored` (the
// text of the stored tuition) stays.
FieldExit FamilyTextOnExit(int entry, std::string_view text, std::string_view stored);

// Entering the tuition field shows its reminder (FamShare/Tuition 11 or 21).
bool ShowsTuitionReminder(const Settings& settings);

}  // namespace pv
