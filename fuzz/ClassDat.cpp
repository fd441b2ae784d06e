// One record of CLASS.DAT.
#include "FuzzSupport.h"
#include "classes/ClassRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pv::fuzz::CheckRoundTrip(pv::fuzz::Bytes(data, size), pv::kClassRecordLength, &pv::DecodeClassRecord, &pv::EncodeClassRecord);
  return 0;
}
