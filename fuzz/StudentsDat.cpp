// One record of STUDENTS.DAT: the round trip, and the fields a sweep reads
// straight from the bytes agree with the whole record's decoding.
#include "FuzzSupport.h"
#include "students/StudentRecord.h"
#include "students/StudentRecordParts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pv;
  const std::string_view bytes = fuzz::Bytes(data, size);
  fuzz::CheckRoundTrip(bytes, kStudentRecordLength, &DecodeStudentRecord, &EncodeStudentRecord);
  const std::string record = fuzz::WholeRecord(bytes, kStudentRecordLength);
  const StudentRecord student = DecodeStudentRecord(record);
  fuzz::Expect(StudentFamilyNumberOf(record) == student.FamilyNumber, "FamilyNumber read from the bytes differs");
  for (int c = 0; c < kCategoryEntries; ++c) {
    fuzz::Expect(StudentCategoryBalanceOf(record, c) == student.CategoryBalance[c], "a balance read from the bytes differs");
    fuzz::Expect(StudentCategoryStatusOf(record, c) == student.CategoryStatus[c], "a status read from the bytes differs");
  }
  fuzz::Expect(StudentCodesOf(record) == student.Codes && StudentPhone1Of(record) == student.Phone1 &&
                   StudentPhone2Of(record) == student.Phone2,
               "a text read from the bytes differs");
  return 0;
}
