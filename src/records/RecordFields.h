#pragma once
// The fields of a fixed-length record at their byte offsets: texts blank-padded
// on the right and cut to their width, 16-bit integers and amounts
// little-endian, dates as the 8-byte day numbers of records/Dates.h.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "records/Dates.h"
#include "records/Money.h"

namespace pv {

// The text without its trailing blanks.
std::string GetText(std::string_view record, std::size_t offset, std::size_t width);
void PutText(std::string& record, std::size_t offset, std::size_t width, std::string_view text);

namespace detail {
// One load, turned round on a big-endian machine.
template <class Unsigned>
Unsigned GetLittleEndian(std::string_view record, std::size_t offset) {
  Unsigned value;
  std::memcpy(&value, record.data() + offset, sizeof value);
  if constexpr (std::endian::native == std::endian::big) {
    Unsigned turned = 0;
    for (std::size_t i = 0; i < sizeof value; ++i, value >>= 8) turned = static_cast<Unsigned>((turned << 8) | (value & 0xFF));
    value = turned;
  }
  return value;
}
}  // namespace detail

// Inline: the sweeps over a whole school read them by the hundred thousand.
inline std::int16_t GetInt16(std::string_view record, std::size_t offset) {
  return static_cast<std::int16_t>(detail::GetLittleEndian<std::uint16_t>(record, offset));
}
void PutInt16(std::string& record, std::size_t offset, std::int16_t value);

inline Money GetMoney(std::string_view record, std::size_t offset) {
  return {static_cast<std::int64_t>(detail::GetLittleEndian<std::uint64_t>(record, offset))};
}
void PutMoney(std::string& record, std::size_t offset, Money value);

DayNumber GetDate(std::string_view record, std::size_t offset);
void PutDate(std::string& record, std::size_t offset, DayNumber day);

// `text` without trailing blanks; `TrimBlanks` without leading ones as well.
std::string_view TrimTrailingBlanks(std::string_view text);
std::string_view TrimBlanks(std::string_view text);

}  // namespace pv
