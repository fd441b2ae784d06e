#pragma once
// The fields of a fixed-length record at their byte offsets: texts blank-padded
// on the right and cut to their width, 16-bit integers and amounts
// little-endian, dates as the 8-byte day numbers of records/Dates.h.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/Dates.h"
#include "records/Money.h"

namespace pv {

// The text without its trailing blanks.
std::string GetText(std::string_view record, std::size_t offset, std::size_t width);
void PutText(std::string& record, std::size_t offset, std::size_t width, std::string_view text);

std::int16_t GetInt16(std::string_view record, std::size_t offset);
void PutInt16(std::string& record, std::size_t offset, std::int16_t value);

Money GetMoney(std::string_view record, std::size_t offset);
void PutMoney(std::string& record, std::size_t offset, Money value);

DayNumber GetDate(std::string_view record, std::size_t offset);
void PutDate(std::string& record, std::size_t offset, DayNumber day);

// `text` without trailing blanks; `TrimBlanks` without leading ones as well.
std::string_view TrimTrailingBlanks(std::string_view text);
std::string_view TrimBlanks(std::string_view text);

}  // namespace pv
