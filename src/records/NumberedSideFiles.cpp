/*
 * Drops every record keyed by one number from a side file: the records are read whole, filtered by
 * their first two bytes, and written back through RecordFile::replace.
 */
#include "records/NumberedSideFiles.h"

#include "records/RecordFields.h"

namespace pv {

std::string RecordsWithoutNumber(std::string_view bytes, std::size_t recordLength, std::int16_t number) {
  std::string kept;
  kept.reserve(bytes.size());
  for (std::size_t offset = 0; offset < bytes.size(); offset += recordLength) {
    const std::string_view record = bytes.substr(offset, recordLength);
    // A piece shorter than two bytes cannot hold a number, so it is kept.
    if (record.size() < 2 || GetInt16(record, 0) != number) kept.append(record);
  }
  return kept;
}

bool RemoveNumberRecords(RecordFile& file, std::int16_t number) {
  const std::string bytes = file.readAll();
  const std::string kept = RecordsWithoutNumber(bytes, file.recordLength(), number);
  // An unchanged size means no record matched, so nothing is written.
  if (kept.size() == bytes.size()) return false;
  file.replace(kept);
  return true;
}

}  // namespace pv
