#pragma once
// LastFont.Dat in the program folder: the font choice remembered for each print
// job, shared by every workstation. Records of 25 bytes, no header.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pv {

inline constexpr std::size_t kLastFontRecordLength = 25;
inline constexpr std::size_t kLastFontNameWidth = 15;

struct LastFontRecord {
  std::int16_t job = 0;  // negative: the user asked not to be reminded for this job
  std::string font;      // without its padding blanks
  double size = 0;       // held in the file as a 32-bit float
  std::int16_t vertical = 0;
  std::int16_t horizontal = 0;

  bool remind() const { return job >= 0; }
};

// The 25 bytes of a record: the font name cut to 15 characters and blank-padded.
std::string EncodeLastFont(const LastFontRecord& record);
LastFontRecord DecodeLastFont(std::string_view bytes);

// The record of print job `job` (its number taken without sign) among the whole
// file's bytes, with its record number from 1.
struct FoundLastFont {
  std::int64_t recordNumber;
  LastFontRecord record;
};
std::optional<FoundLastFont> FindLastFont(std::string_view fileBytes, int job);

}  // namespace pv
