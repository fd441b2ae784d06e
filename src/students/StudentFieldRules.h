#pragma once
// What the fields of the Student Record Display do with their text when the
// cursor enters and leaves them, and which keys the codes field takes. Entry
// numbers are those of the display's fields: 3 postal code, 8 tuition,
// 10 birth date, 12 codes.
#include <optional>
#include <string>
#include <string_view>

#include "records/Dates.h"
#include "records/Dialogs.h"

namespace pv {

inline constexpr int kPostalCodeEntry = 3;
inline constexpr int kTuitionEntry = 8;
inline constexpr int kBirthDateEntry = 10;
inline constexpr int kCodesEntry = 12;

struct FieldExit {
  std::string text;
  bool beep = false;
};
// Empty: "0.00". Characters other than , - . / and the digits, or a "/": a
// beep and "0.00". Otherwise the amount as "0.00" (commas are thousands
// separators).
FieldExit TuitionFieldExit(std::string_view typed);

struct BirthDateExit {
  std::string text;
  bool beep = false;
  bool showBox = false;    // show EnteringABirthDateBox()
  std::optional<int> age;  // the age the age box shows now
};
// Empty: today. Shorter than 10 characters or not a date: a beep, today, age 0
// and the box. Otherwise the date in the date form and the age it gives today.
BirthDateExit BirthDateFieldExit(std::string_view typed, DayNumber today);
MessageBox EnteringABirthDateBox();

// A key the codes field takes: Backspace, Enter and "&" to "Z". Any other beeps
// and leaves "%" in the field.
bool CodesKeyAccepted(char key);

// The text a field shows once the cursor is in it: placeholders are emptied.
// `today`: today in the date form.
std::string TextOnEntry(int entry, std::string_view text, std::string_view today);
// The text a field shows once the cursor leaves it, before the tuition and
// birth date rules: an empty field shows "--", the codes field "%".
std::string TextOnExit(int entry, std::string_view text);

}  // namespace pv
