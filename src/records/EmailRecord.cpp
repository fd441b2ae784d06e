/*
 * Packs and unpacks the 82-byte e-mail record: the number at bytes 0-1, the first address at 2-41,
 * the second at 42-81.
 */
#include "records/EmailRecord.h"

#include "records/RecordFields.h"

namespace pv {

std::string EncodeEmailRecord(const EmailRecord& record) {
  std::string bytes(kEmailRecordLength, ' ');
  PutInt16(bytes, 0, record.number);
  PutText(bytes, 2, 40, record.firstAddress);
  PutText(bytes, 42, 40, record.secondAddress);
  return bytes;
}

EmailRecord DecodeEmailRecord(std::string_view bytes) {
  // Input longer than a record is cut; shorter input is padded with zeros, so every read stays
  // inside 82 bytes.
  std::string record(bytes.substr(0, kEmailRecordLength));
  record.resize(kEmailRecordLength, '\0');
  return {GetInt16(record, 0), GetText(record, 2, 40), GetText(record, 42, 40)};
}

bool HoldsAddress(const EmailRecord& record) { return record.firstAddress.find('@') != std::string::npos; }

}  // namespace pv
