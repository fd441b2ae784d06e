// One record of the e-mail files StRD2.dat and FmRd2.dat.
#include "FuzzSupport.h"
#include "records/EmailRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pv::fuzz::CheckRoundTrip(pv::fuzz::Bytes(data, size), pv::kEmailRecordLength, &pv::DecodeEmailRecord, &pv::EncodeEmailRecord);
  return 0;
}
