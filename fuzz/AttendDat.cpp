// One attendance sheet of ATTEND.DAT.
#include "FuzzSupport.h"
#include "attendance/AttendanceSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Any input size works: CheckRoundTrip cuts or zero-pads it to one sheet's length before
  // decoding.
  pv::fuzz::CheckRoundTrip(pv::fuzz::Bytes(data, size), pv::kAttendanceSheetLength, &pv::DecodeAttendanceSheet, &pv::EncodeAttendanceSheet);
  return 0;
}
