#pragma once
// What the fields of the Student Record Display do with their text when the
// cursor enters and leaves them, and which keys the codes field takes. Entry
// numbers are those of the display's fields: 8 tuition, 10 birth date, 12 codes.
#include <optional>
#include <string>
#include <string_view>

#include "records/Dates.h"
#include "records/Dialogs.h"
#include "records/Settings.h"

namespace pv {

inline constexpr int kTuitionEntry = 8;
inline constexpr int kBirthDateEntry = 10;
inline constexpr int kCodesEntry = 12;

struct FieldExit {
  std::string text;
  bool beep = false;
};
FieldExit TuitionFieldExit(std::string_view typed);

struct BirthDateExit {
  std::string text;
  bool beep = false;
  bool showBox = false;       // show EnteringABirthDateBox()
  std::optional<int> age;     // the new age for the age box, when it is known
};
BirthDateExit BirthDateFieldExit(std::string_view typed, DayNumber today, const Settings& settings);
MessageBox EnteringABirthDateBox();

// A key the codes field takes (any other beeps and leaves "%").
bool CodesKeyAccepted(char key);

// The text a field shows once the cursor is in it. `today`: today in the date form.
std::string TextOnEntry(int entry, std::string_view text, std::string_view today);
// The text of an empty field once the cursor leaves it ("--", or "%" for the codes).
std::string TextOnExit(int entry, std::string_view text);

}  // namespace pv
