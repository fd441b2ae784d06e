#pragma once
// Bytes as two hex digits each, blank-separated, so that a failed record
// comparison shows which byte differs.
#include <string>
#include <string_view>

namespace pv::test {

inline std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (unsigned char c : bytes) {
    if (!text.empty()) text += ' ';
    text += digits[c >> 4];
    text += digits[c & 15];
  }
  return text;
}

}  // namespace pv::test
