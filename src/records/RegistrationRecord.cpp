/*
 * Lays out the 60-byte registration record: the number in 2 bytes at 0, the date in 8 at 2, the
 * e-mail in 40 at 10 and the reserved bytes in 10 at 50.
 */
#include "records/RegistrationRecord.h"

#include "records/RecordFields.h"

namespace pv {

std::string EncodeRegistrationRecord(const RegistrationRecord& record) {
  std::string bytes(kRegistrationRecordLength, ' ');
  PutInt16(bytes, 0, record.number);
  PutDate(bytes, 2, record.registrationDate);
  PutText(bytes, 10, 40, record.oldEmail);
  std::string reserved = record.reserved;
  // Padding or cutting to exactly 10 bytes keeps the record at 60 bytes after the replace.
  reserved.resize(10, ' ');
  bytes.replace(50, 10, reserved);
  return bytes;
}

RegistrationRecord DecodeRegistrationRecord(std::string_view bytes) {
  std::string record(bytes.substr(0, kRegistrationRecordLength));
  // A short input is padded with zero bytes so every field read stays in range.
  record.resize(kRegistrationRecordLength, '\0');
  return {GetInt16(record, 0), GetDate(record, 2), GetText(record, 10, 40), record.substr(50, 10)};
}

}  // namespace pv
