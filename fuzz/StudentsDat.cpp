// One record of STUDENTS.DAT.
#include "FuzzSupport.h"
#include "students/StudentRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pv::fuzz::CheckRoundTrip(pv::fuzz::Bytes(data, size), pv::kStudentRecordLength, &pv::DecodeStudentRecord, &pv::EncodeStudentRecord);
  return 0;
}
