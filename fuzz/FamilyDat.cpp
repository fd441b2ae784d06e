// One record of FAMILY.DAT.
#include "FuzzSupport.h"
#include "families/FamilyRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pv::fuzz::CheckRoundTrip(pv::fuzz::Bytes(data, size), pv::kFamilyRecordLength, &pv::DecodeFamilyRecord, &pv::EncodeFamilyRecord);
  return 0;
}
