/*
 * Reads and writes fields in place inside a record string at given byte offsets and widths; the
 * record must already be long enough, since the standard substr and replace calls do the bounds
 * checks. The writers here match the inline readers in the header.
 */
#include "records/RecordFields.h"

#include <algorithm>

namespace pv {

std::string_view TrimTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view TrimBlanks(std::string_view text) {
  text = TrimTrailingBlanks(text);
  // An all-blank text is already empty after the trailing trim; min keeps the npos result from
  // going past the end.
  return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
}

std::string GetText(std::string_view record, std::size_t offset, std::size_t width) {
  return std::string(TrimTrailingBlanks(record.substr(offset, width)));
}

void PutText(std::string& record, std::size_t offset, std::size_t width, std::string_view text) {
  // A text longer than the field is cut to fit: width 5 with "abcdefg" stores "abcde".
  text = text.substr(0, width);
  record.replace(offset, text.size(), text);
  // The rest is padded with blanks: width 5 with "ab" stores "ab" and three blanks.
  record.replace(offset + text.size(), width - text.size(), width - text.size(), ' ');
}

namespace {

void PutLittleEndian(std::string& record, std::size_t offset, std::size_t width, std::uint64_t value) {
  // Lowest byte first, shifting down eight bits each step: -2 as int16 becomes 0xFFFE and is
  // written FE FF.
  for (std::size_t i = 0; i < width; ++i, value >>= 8) record[offset + i] = static_cast<char>(value & 0xFF);
}

}  // namespace

void PutInt16(std::string& record, std::size_t offset, std::int16_t value) {
  PutLittleEndian(record, offset, 2, static_cast<std::uint16_t>(value));
}

void PutMoney(std::string& record, std::size_t offset, Money value) {
  PutLittleEndian(record, offset, 8, static_cast<std::uint64_t>(value.tenThousandths));
}

DayNumber GetDate(std::string_view record, std::size_t offset) { return DecodeDay(record.substr(offset, 8)); }

void PutDate(std::string& record, std::size_t offset, DayNumber day) { record.replace(offset, 8, EncodeDay(day)); }

}  // namespace pv
