// One record of FAMILY.DAT: the round trip, and the fields a sweep reads
// straight from the bytes agree with the whole record's decoding.
#include "FuzzSupport.h"
#include "families/FamilyRecord.h"
#include "families/FamilyRecordParts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pv;
  const std::string_view bytes = fuzz::Bytes(data, size);
  fuzz::CheckRoundTrip(bytes, kFamilyRecordLength, &DecodeFamilyRecord, &EncodeFamilyRecord);
  const std::string record = fuzz::WholeRecord(bytes, kFamilyRecordLength);
  const FamilyRecord family = DecodeFamilyRecord(record);
  for (int c = 0; c < kFamilyCategoryEntries; ++c) {
    fuzz::Expect(FamilyCategoryBalanceOf(record, c) == family.CategoryBalance[c], "a balance read from the bytes differs");
    fuzz::Expect(FamilyCategoryStatusOf(record, c) == family.CategoryStatus[c], "a status read from the bytes differs");
  }
  fuzz::Expect(FamilyHomePhoneOf(record) == family.HomePhone && FamilyWorkPhoneOf(record) == family.WorkPhone,
               "a text read from the bytes differs");
  return 0;
}
