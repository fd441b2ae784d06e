/*
 * Applies the display's field rules as functions of the text alone, with no session or file
 * access. TextOnExit runs first and leaves an empty tuition or birth date field empty, so
 * TuitionFieldExit and BirthDateFieldExit see "" and put in "0.00" or today. TextOnEntry removes
 * those same placeholders when the cursor comes back.
 */
#include "students/StudentFieldRules.h"

#include "records/DateInput.h"
#include "records/MoneyText.h"
#include "startup/Startup.h"

namespace pv {

FieldExit TuitionFieldExit(std::string_view typed, std::string_view stored) {
  if (typed.empty()) return {"0.00"};
  // Every refusal keeps the stored text and carries the incorrect-amount sentence, so refused() is
  // true.
  const FieldExit refused{std::string(stored), kIncorrectAmount};
  for (char c : typed) {
    // Codes 44 to 57: , - . / and the digits; a slash makes a date of the
    // text, never an amount.
    if (c < ',' || c > '9' || c == '/') return refused;
  }
  // Text such as "1,250.50" passes the character check above; whether it is an amount is left to
  // ReadTypedAmount.
  const std::optional<Money> amount = ReadTypedAmount(typed);
  if (!amount) return refused;
  return {FormatMoneyFixed(*amount)};
}

BirthDateExit BirthDateFieldExit(std::string_view typed, std::string_view stored, DayNumber today) {
  if (typed.empty()) return {FormatMmmDdYyyy(today), false, false, 0};
  // Fewer than 10 characters skips parsing and is refused. For example, "3/4/2001" (8 characters)
  // beeps even though it reads as a date.
  const std::optional<DayNumber> date = typed.size() < 10 ? std::nullopt : ParseDate(typed, today);
  if (!date || *date > today) return {std::string(stored), true, true, std::nullopt};
  return {FormatMmmDdYyyy(*date), false, false, ComputeAge(*date, today)};
}

MessageBox EnteringABirthDateBox() {
  return {"Entering A Birth Date",
          {"You must enter a birthdate.  If you do not, it will default to today's date.  When entering a "
           "birthdate, use the format for your country setting defined in the International Section of the "
           "Control Panel.  You must enter two digits for both the Month and Day; and four digits for any year "
           "through 2099."}};
}

bool CodesKeyAccepted(char key) { return key == '\b' || key == '\r' || (key >= '&' && key <= 'Z'); }

std::string TextOnEntry(int entry, std::string_view text, std::string_view today) {
  if (entry == kBirthDateEntry && text == today) return {};
  if (entry == kTuitionEntry && text == "0.00") return {};
  if (text.substr(0, 2) == "--") return {};
  if (entry == kPostalCodeEntry && text == "0") return {};
  return std::string(text);
}

std::string TextOnExit(int entry, std::string_view text) {
  if (!text.empty() || entry == kTuitionEntry || entry == kBirthDateEntry) return std::string(text);
  // An empty codes field gets "%", which CodesOrAllStudents also uses for no codes.
  return entry == kCodesEntry ? "%" : "--";
}

}  // namespace pv
