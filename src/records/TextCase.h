#pragma once
// Upper case of the single-byte (Windows-1252) texts in records: names are
// listed, compared and searched by their letters regardless of case.
#include <array>
#include <string>
#include <string_view>

namespace pv {

namespace detail {
constexpr char UpperOfByte(unsigned char u) {
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
  // Accented small letters of the code page, and its four odd ones out.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
  switch (u) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return static_cast<char>(u);
  }
}
// Looked up, not worked out: a name list upper-cases every name of the school.
inline constexpr std::array<char, 256> kUpperCase = [] {
  std::array<char, 256> upper{};
  for (int u = 0; u < 256; ++u) upper[static_cast<std::size_t>(u)] = UpperOfByte(static_cast<unsigned char>(u));
  return upper;
}();
}  // namespace detail

inline char UpperCase(char c) { return detail::kUpperCase[static_cast<unsigned char>(c)]; }
std::string UpperCase(std::string_view text);

}  // namespace pv
