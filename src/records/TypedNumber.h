#pragma once
// Whole numbers as the office types them into entry boxes and input boxes: a
// class number, a length in minutes, a registration number. A typo is never
// read as the number it starts with, nor as 0.
#include <cstdint>
#include <optional>
#include <string_view>

namespace pv {

// The number a typed text is, whole: blanks around it, "-" before it, digits
// only. nullopt for anything else ("12a", "1.5", "1e3", "", a number too long
// to hold); the caller refuses the entry and keeps the value it had.
std::optional<std::int64_t> ReadTypedWhole(std::string_view typed);

}  // namespace pv
