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

// What a field shows once the cursor leaves it. A refused entry leaves the
// stored value where it was: `text` is then the text of that value, and
// `problem` the sentence of the Data Entry Problem box (which beeps).
struct FieldExit {
  std::string text;
  std::string problem;

  bool refused() const { return !problem.empty(); }
};
inline constexpr const char* kIncorrectAmount = "You entered an incorrect amount.";
// Empty: "0.00". Otherwise an amount (digits, "," between thousands, ".",
// "-" before it) shown as "0.00". Any other character, a "/" or a text that is
// no amount is refused and `stored` (the text of the stored tuition) stays.
FieldExit TuitionFieldExit(std::string_view typed, std::string_view stored);

struct BirthDateExit {
  std::string text;
  bool beep = false;
  bool showBox = false;    // show EnteringABirthDateBox()
  std::optional<int> age;  // the age the age box shows now; nullopt: as it was
};
// Empty: today, age 0. A date of 10 characters or more, not after today: the
// date in the date form and the age it gives today. Anything else (shorter,
// no date, a date to come) beeps and shows the box, and `stored` (the text of
// the stored birth date) stays with its age.
BirthDateExit BirthDateFieldExit(std::string_view typed, std::string_view stored, DayNumber today);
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
