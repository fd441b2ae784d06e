/*
 * Reads typed text strictly as a whole number: only one leading minus and digits are accepted, and
 * anything else gives nullopt.
 */
#include "records/TypedNumber.h"

namespace pv {

std::optional<std::int64_t> ReadTypedWhole(std::string_view typed) {
  const std::size_t first = typed.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  // Cuts blanks and tabs at both ends, so " -42\t" becomes "-42".
  std::string_view text = typed.substr(first, typed.find_last_not_of(" \t") + 1 - first);
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  // Eighteen digits always fit in 64 bits.
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

}  // namespace pv
