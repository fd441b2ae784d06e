/*
 * Turns typed text into Money and Money into printed text. ParseMoney reads the leading number
 * leniently and always gives an amount, while ReadTypedAmount reads the whole entry strictly and
 * gives nullopt for anything malformed. The three formatters all round to whole cents with
 * RoundedCents and write the digits with CentsText; they differ only in digit grouping and in how
 * a negative amount is marked.
 */
#include "records/MoneyText.h"

#include <cstdint>
#include <limits>

namespace pv {

Money ParseMoney(std::string_view text) {
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  skipBlanks();
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Only a saturated result uses this value, returned with the sign read; amounts that fit are
  // exact.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 10 - 10;
  std::int64_t units = 0;  // ten-thousandths
  int decimals = -1;       // -1: before the point
  bool roundUp = false;
  bool saturated = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // Blanks inside the number are skipped, so "1 234.5" reads as 1234.5.
    if (c == ' ' || c == '\t') continue;
    // A second point falls through to the final else and ends the number.
    if (c == '.' && decimals < 0) {
      decimals = 0;
    } else if (c >= '0' && c <= '9') {
      const int digit = c - '0';
      // Once an integer digit would push the amount past kLimit after its four decimals are added,
      // saturated is set; later digits are then ignored, because the result is ±kLimit.
      if (decimals < 0) {
        // Held within kLimit once the four decimals are added.
        if (units > (kLimit / 10000 - digit) / 10) saturated = true;
        else units = units * 10 + digit;
      } else if (decimals < 4) {
        units = units * 10 + digit;
        ++decimals;
      } else if (decimals == 4) {
        roundUp = digit >= 5;
        ++decimals;
      }
    } else {
      break;
    }
  }
  if (saturated) return {negative ? -kLimit : kLimit};
  // Scales to four decimals. "45.1" gives units 451 with decimals 1, multiplied by 1000 to 451000;
  // "7" has decimals -1 and is multiplied by 10000.
  for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) units *= 10;
  if (roundUp) ++units;
  // Rounding works on the magnitude and the sign is applied afterwards, so a half rounds away from
  // zero for negative amounts too.
  return {negative ? -units : units};
}

std::optional<Money> ReadTypedAmount(std::string_view typed) {
  const std::size_t first = typed.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view text = typed.substr(first, typed.find_last_not_of(" \t") + 1 - first);
  // text is not empty here, because a non-blank character was found.
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // A lone "-" or "." leaves both parts empty.
  if (whole.empty() && decimals.empty()) return std::nullopt;
  if (decimals.size() > 4) return std::nullopt;
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max() / 100000;
  std::int64_t units = 0;
  std::size_t sinceComma = 0;
  bool comma = false;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    const char c = whole[i];
    // For "1,250", the comma comes after 1 digit (at most 3 is allowed), and exactly 3 follow it.
    // "1234,567" fails at the comma, and "12,50" fails the check after the loop.
    if (c == ',') {
      // Only between groups of three: "12,50" is no amount.
      if (i == 0 || (comma && sinceComma != 3) || (!comma && sinceComma > 3)) return std::nullopt;
      comma = true;
      sinceComma = 0;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    // kLargest is max/100000, so checking before each digit keeps units*10+digit, and later
    // units*10000, within 64 bits.
    if (units > kLargest) return std::nullopt;
    units = units * 10 + (c - '0');
    ++sinceComma;
  }
  if (comma && sinceComma != 3) return std::nullopt;
  if (units > kLargest) return std::nullopt;
  units *= 10000;
  // Each decimal is worth its place value: "0.05" adds 0 and then 5*100, giving 500
  // ten-thousandths.
  std::int64_t scale = 1000;
  for (const char c : decimals) {
    if (c < '0' || c > '9') return std::nullopt;
    units += (c - '0') * scale;
    scale /= 10;
  }
  return Money{negative ? -units : units};
}

namespace {

// Whole cents, the half cent rounding away from zero (for any amount a file
// may hold, the largest ones included).
std::int64_t RoundedCents(Money value) {
  // Integer division truncates toward zero, so rest carries the amount's sign. For -12350, cents
  // is -123 and rest is -50, giving -124; for -12345 the result stays -123.
  const std::int64_t cents = value.tenThousandths / 100;
  const std::int64_t rest = value.tenThousandths % 100;
  if (rest >= 50) return cents + 1;
  if (rest <= -50) return cents - 1;
  return cents;
}

std::string CentsText(std::int64_t cents, bool groupThousands) {
  // Negating as unsigned gives the magnitude of INT64_MIN as well, which signed negation could
  // not.
  const std::uint64_t magnitude = cents < 0 ? -static_cast<std::uint64_t>(cents) : cents;
  // Written from the right: the cents, the point, then the whole amount's
  // digits, a "," before every third when grouped.
  char text[40];
  // 40 bytes holds the 20 digits a 64-bit magnitude can have, their commas, the point and two
  // cents digits.
  char* const end = text + sizeof text;
  char* at = end;
  *--at = static_cast<char>('0' + magnitude % 10);
  *--at = static_cast<char>('0' + magnitude / 10 % 10);
  *--at = '.';
  std::uint64_t whole = magnitude / 100;
  int digits = 0;
  do {
    // A comma comes before every third whole digit: 123456789 cents has whole part 1234567 and
    // prints "1,234,567.89".
    if (groupThousands && digits > 0 && digits % 3 == 0) *--at = ',';
    *--at = static_cast<char>('0' + whole % 10);
    whole /= 10;
    ++digits;
  } while (whole > 0);
  return std::string(at, end);
}

}  // namespace

std::string FormatMoneyFixed(Money value) {
  const std::int64_t cents = RoundedCents(value);
  // The sign is taken from the rounded cents, so -0.004 prints "0.00" with no minus.
  return (cents < 0 ? "-" : "") + CentsText(cents, false);
}

std::string FormatMoneyGrouped(Money value) {
  const std::int64_t cents = RoundedCents(value);
  return (cents < 0 ? "-" : "") + CentsText(cents, true);
}

std::string FormatCurrency(Money value) {
  const std::int64_t cents = RoundedCents(value);
  const std::string amount = "$" + CentsText(cents, true);
  // A negative amount shows its magnitude inside parentheses instead of a minus.
  return cents < 0 ? "(" + amount + ")" : amount;
}

}  // namespace pv
