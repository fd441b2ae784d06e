#include "startup/LastFontFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pv {
namespace {

// The files are little-endian, as this platform is.
void PutInt16(std::string& bytes, std::size_t offset, std::int16_t value) {
  std::memcpy(bytes.data() + offset, &value, 2);
}

std::int16_t GetInt16(std::string_view bytes, std::size_t offset) {
  std::int16_t value = 0;
  std::memcpy(&value, bytes.data() + offset, 2);
  return value;
}

// A 32-bit size read back as the decimal it was written from (8.5, 10.3), not
// as the nearest double of the float.
double FloatToDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return std::strtod(text, nullptr);
}

}  // namespace

std::string EncodeLastFont(const LastFontRecord& record) {
  std::string bytes(kLastFontRecordLength, ' ');
  PutInt16(bytes, 0, record.job);
  std::string font = record.font;
  while (!font.empty() && font.back() == ' ') font.pop_back();
  font.resize(kLastFontNameWidth, ' ');
  bytes.replace(2, kLastFontNameWidth, font);
  const float size = static_cast<float>(record.size);
  std::memcpy(bytes.data() + 17, &size, 4);
  PutInt16(bytes, 21, record.vertical);
  PutInt16(bytes, 23, record.horizontal);
  return bytes;
}

LastFontRecord DecodeLastFont(std::string_view bytes) {
  std::string full(bytes.substr(0, kLastFontRecordLength));
  full.resize(kLastFontRecordLength, '\0');
  LastFontRecord record;
  record.job = GetInt16(full, 0);
  record.font = full.substr(2, kLastFontNameWidth);
  while (!record.font.empty() && (record.font.back() == ' ' || record.font.back() == '\0')) record.font.pop_back();
  float size = 0;
  std::memcpy(&size, full.data() + 17, 4);
  record.size = FloatToDecimal(size);
  record.vertical = GetInt16(full, 21);
  record.horizontal = GetInt16(full, 23);
  return record;
}

std::optional<FoundLastFont> FindLastFont(std::string_view fileBytes, int job) {
  std::int64_t number = 1;
  for (std::size_t offset = 0; offset + 2 <= fileBytes.size(); offset += kLastFontRecordLength, ++number) {
    LastFontRecord record = DecodeLastFont(fileBytes.substr(offset));
    if (std::abs(record.job) == std::abs(job)) return FoundLastFont{number, record};
  }
  return std::nullopt;
}

}  // namespace pv
