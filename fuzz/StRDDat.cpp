// The registration-date files StRD.dat and FmRD.dat: a record, and the whole
// file's bytes as the lookups read them.
#include "FuzzSupport.h"
#include "records/RegistrationDates.h"
#include "records/RegistrationRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = pv::fuzz::Bytes(data, size);
  pv::fuzz::CheckRoundTrip(bytes, pv::kRegistrationRecordLength, &pv::DecodeRegistrationRecord,
                           &pv::EncodeRegistrationRecord);
  // The first two bytes, low byte first, pick the number to search for: bytes 0x05 0x01 give 261.
  // An input under two bytes searches for 1.
  const std::int16_t number = size >= 2 ? static_cast<std::int16_t>(data[0] | data[1] << 8) : 1;
  // Zero is treated as not found, and a positive result is a record number counted from 1.
  const std::int64_t found = pv::FindRegistrationRecord(bytes, number);
  pv::fuzz::Expect(found >= 0, "a negative record number");
  const auto count = static_cast<std::int64_t>(size / pv::kRegistrationRecordLength);
  if (found > 0) {
    // count + 1 allows a final partial record left over by the integer division.
    pv::fuzz::Expect(found <= count + 1, "a record number past the file");
    pv::fuzz::Expect(pv::RegistrationRecordAt(bytes, found).number == number, "found the wrong record");
  }
  // Reading one record past the whole records must not crash, whether or not a partial record lies
  // there.
  pv::RegistrationRecordAt(bytes, count + 1);
  return 0;
}
