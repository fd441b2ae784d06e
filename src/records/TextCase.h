#pragma once
// Case-insensitive comparison of the single-byte (Windows-1252) texts in records:
// names are listed and searched by their letters regardless of case.
#include <string>
#include <string_view>

namespace pv {

char UpperCase(char c);
std::string UpperCase(std::string_view text);

// True when `a` comes before `b` with both in upper case, by character code.
bool LessIgnoringCase(std::string_view a, std::string_view b);

}  // namespace pv
