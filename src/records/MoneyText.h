#pragma once
// Amounts as the office types and reads them. Parsing is exact: a typed
// "45.10" is 451000 ten-thousandths, never a binary fraction.
#include <optional>
#include <string>
#include <string_view>

#include "records/Money.h"

namespace pv {

// The leading decimal value of a text, read as `LeadingNumber` reads numbers
// (blanks skipped, a sign, digits and one point; anything else ends it), kept
// to four decimals, the fifth rounding half away from zero. 0 when the text
// does not start with a number; a value too large to hold saturates.
Money ParseMoney(std::string_view text);

// An amount typed into an entry box, read whole: blanks around it, "-" before
// it, digits with "," only between groups of three ("1,250.50"), and at most
// four decimals after one ".". Anything else is no amount (nullopt): a letter,
// a second point, "12,50", a lone "-", a value too large to hold. The caller
// then keeps the amount it had; a typo is never read as 0 or as part of itself.
std::optional<Money> ReadTypedAmount(std::string_view typed);

// "0.00": at least one integer digit, exactly two decimals, no separators,
// "-" before a negative value; the third decimal rounds half away from zero.
std::string FormatMoneyFixed(Money value);

// "#,##0.00": as FormatMoneyFixed, the thousands grouped with ",".
std::string FormatMoneyGrouped(Money value);

// As a currency amount: "$1,234.50"; a negative one in parentheses, "($12.00)".
std::string FormatCurrency(Money value);

}  // namespace pv
