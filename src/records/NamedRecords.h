#pragma once
// STUDENTS.DAT and FAMILY.DAT both begin each record with the 16-bit number
// and the 30-character name. The lookup tables of both are built the same way
// from one read of the whole file.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/LookupTables.h"
#include "records/RecordFields.h"
#include "records/SharedFile.h"

namespace pv {

inline constexpr std::size_t kRecordNameOffset = 2;
inline constexpr std::size_t kRecordNameWidth = 30;

// The whole file, as read in one go under the lock; a last record cut short
// reads as if completed with zero bytes.
struct NamedRecordsImage {
  std::string bytes;
  std::int64_t count = 0;
  std::size_t recordLength = 1;

  std::string_view record(std::int64_t r) const {
    return std::string_view(bytes).substr(static_cast<std::size_t>(r - 1) * recordLength, recordLength);
  }
  std::string_view name(std::int64_t r) const { return record(r).substr(kRecordNameOffset, kRecordNameWidth); }
  std::int16_t number(std::int64_t r) const;
};

// The open file whole, in one read; the caller holds the lock.
NamedRecordsImage ReadNamedRecords(const RecordFile& file);
// The same records (a last one cut short completed with zero bytes), a
// megabyte at a time into one reused buffer, each handed to `visit(number,
// bytes)` while it is fresh: a sweep that keeps a few records never holds the
// whole file. The caller holds the lock.
template <class Visit>
void SweepRecords(const RecordFile& file, Visit visit) {
  const std::size_t length = file.recordLength();
  const std::int64_t count = file.count();
  const std::int64_t perRead = std::max<std::int64_t>(1, static_cast<std::int64_t>((std::size_t{1} << 20) / length));
  // Not cleared first: every byte handed on is read, or zeroed below.
  const std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(perRead) * length]);
  for (std::int64_t first = 1; first <= count; first += perRead) {
    const std::int64_t records = std::min(perRead, count - first + 1);
    const std::size_t wanted = static_cast<std::size_t>(records) * length;
    const std::size_t got = file.readInto((first - 1) * static_cast<std::int64_t>(length), buffer.get(), wanted);
    if (got < wanted) std::fill(buffer.get() + got, buffer.get() + wanted, '\0');
    const std::string_view read(buffer.get(), wanted);
    for (std::int64_t i = 0; i < records; ++i)
      visit(static_cast<std::int32_t>(first + i), read.substr(static_cast<std::size_t>(i) * length, length));
  }
}
// The number every record of both files begins with.
inline std::int16_t RecordNumberOf(std::string_view record) { return GetInt16(record, 0); }

// A name beginning with a blank is left off the name lists.
bool IsListedName(std::string_view name);

// The records in alphabetical order of their full 30-character names,
// regardless of case; records with equal names keep their record order.
struct Alphabetical {
  std::string keys;  // the names in upper case, 30 bytes each, record after record
  std::vector<std::int32_t> order;

  std::string_view key(std::int32_t r) const {
    return std::string_view(keys).substr(static_cast<std::size_t>(r - 1) * kRecordNameWidth, kRecordNameWidth);
  }
};

Alphabetical SortByName(const NamedRecordsImage& image);
// The listed names, trimmed, in the same order.
std::vector<NameListItem> BuildNameList(const NamedRecordsImage& image, const Alphabetical& sorted);
// Entries 1 to count: the record numbers in name order; entry 0 unused.
std::vector<std::int32_t> BuildNameOrder(const Alphabetical& sorted);
// Entries 1 to count: entry r is the number of record r; entry 0 unused.
std::vector<std::int16_t> BuildNumberTable(const NamedRecordsImage& image);
// The first record r whose number-table entry is `number`; 0 when none.
std::int64_t RecordWithNumber(const std::vector<std::int16_t>& numbers, long number);

}  // namespace pv
