// LastFont.Dat: a record, and the whole file's bytes as the search for a print
// job's font reads them.
#include "FuzzSupport.h"
#include "startup/LastFontFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = pv::fuzz::Bytes(data, size);
  pv::fuzz::CheckRoundTrip(bytes, pv::kLastFontRecordLength, &pv::DecodeLastFont, &pv::EncodeLastFont);
  for (int job : {0, 1, 7, -3}) {
    if (auto found = pv::FindLastFont(bytes, job)) {
      pv::fuzz::Expect(found->recordNumber >= 1, "a record number below 1");
      pv::fuzz::Expect(found->record.font.size() <= pv::kLastFontNameWidth, "a font name past its width");
    }
  }
  return 0;
}
