#pragma once
// Upper case of the single-byte (Windows-1252) texts in records: names are
// listed, compared and searched by their letters regardless of case.
#include <string>
#include <string_view>

namespace pv {

char UpperCase(char c);
std::string UpperCase(std::string_view text);

}  // namespace pv
