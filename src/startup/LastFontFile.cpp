/*
 * Converts LastFont.Dat records to and from their 25 fixed bytes and finds a print job's record by
 * scanning the whole file's bytes. The layout is the job at 0 (2 bytes), the name at 2 (15), the
 * size as a float at 17 = 2 + 15 (4 bytes), vertical at 21 and horizontal at 23, which ends at 25.
 */
#include "startup/LastFontFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "records/RecordFields.h"

namespace pv {
namespace {

// A 32-bit size read back as the decimal it was written from (8.5, 10.3), not
// as the nearest double of the float.
double FloatToDecimal(float value) {
  char text[32];
  // Seven significant digits print the float's decimal form, so 10.3f becomes "10.3" and strtod
  // gives 10.3, not 10.300000190734863.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return std::strtod(text, nullptr);
}

}  // namespace

std::string EncodeLastFont(const LastFontRecord& record) {
  std::string bytes(kLastFontRecordLength, ' ');
  PutInt16(bytes, 0, record.job);
  PutText(bytes, 2, kLastFontNameWidth, TrimTrailingBlanks(record.font));
  const float size = static_cast<float>(record.size);
  std::memcpy(bytes.data() + 17, &size, 4);
  PutInt16(bytes, 21, record.vertical);
  PutInt16(bytes, 23, record.horizontal);
  return bytes;
}

LastFontRecord DecodeLastFont(std::string_view bytes) {
  std::string full(bytes.substr(0, kLastFontRecordLength));
  // A cut-off last record is filled with zero bytes to 25, so every field can be read; the zeros
  // come off the name like blanks.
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
  // A record is looked at once its two job bytes are there, even when the rest of it is missing.
  for (std::size_t offset = 0; offset + 2 <= fileBytes.size(); offset += kLastFontRecordLength, ++number) {
    LastFontRecord record = DecodeLastFont(fileBytes.substr(offset));
    // The sign is ignored on both sides, so a job stored as -3 (not reminded) is found for 3; the
    // first match wins.
    if (std::abs(record.job) == std::abs(job)) return FoundLastFont{number, record};
  }
  return std::nullopt;
}

}  // namespace pv
