/*
 * Builds the lookup tables of a numbered name file from one image of it. ReadNamedRecords gives
 * the image, SortByName produces the name order from it, and BuildNameList and BuildNameOrder are
 * derived from that order. BuildNumberTable and RecordWithNumber map record numbers both ways.
 * Records are counted from 1 throughout, and slot 0 of each table is a placeholder.
 */
#include "records/NamedRecords.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "records/RecordFields.h"
#include "records/TextCase.h"

namespace pv {

std::int16_t NamedRecordsImage::number(std::int64_t r) const { return RecordNumberOf(record(r)); }

NamedRecordsImage ReadNamedRecords(const RecordFile& file) {
  NamedRecordsImage image;
  image.recordLength = file.recordLength();
  image.count = file.count();
  image.bytes = file.readAll();
  // This makes bytes exactly count records long, padding with zero bytes, so record(r) always has
  // recordLength bytes.
  image.bytes.resize(static_cast<std::size_t>(image.count) * image.recordLength, '\0');
  return image;
}

bool IsListedName(std::string_view name) { return !name.empty() && name.front() != ' '; }

Alphabetical SortByName(const NamedRecordsImage& image) {
  Alphabetical sorted;
  sorted.keys.reserve(static_cast<std::size_t>(image.count) * kRecordNameWidth);
  for (std::int64_t r = 1; r <= image.count; ++r) sorted.keys += image.name(r);
  for (char& c : sorted.keys) c = UpperCase(c);
  sorted.order.resize(static_cast<std::size_t>(image.count));
  std::iota(sorted.order.begin(), sorted.order.end(), 1);
  // Compared by character code (memcmp compares unsigned bytes).
  std::sort(sorted.order.begin(), sorted.order.end(), [&](std::int32_t a, std::int32_t b) {
    const int c = std::memcmp(sorted.key(a).data(), sorted.key(b).data(), kRecordNameWidth);
    // Equal names are ordered by record number, because std::sort alone does not keep their order.
    return c != 0 ? c < 0 : a < b;
  });
  return sorted;
}

// A trimmed name sorts as its padded form does, since the blank comes before
// every printable character.
std::vector<NameListItem> BuildNameList(const NamedRecordsImage& image, const Alphabetical& sorted) {
  std::vector<NameListItem> list;
  // Records whose name begins with a blank or is empty are skipped, so list positions are not
  // record order.
  for (std::int32_t r : sorted.order)
    if (IsListedName(image.name(r))) list.push_back({std::string(TrimBlanks(image.name(r))), r});
  return list;
}

std::vector<std::int32_t> BuildNameOrder(const Alphabetical& sorted) {
  std::vector<std::int32_t> order;
  order.reserve(sorted.order.size() + 1);
  // The placeholder makes order[i] the i-th record in name order.
  order.push_back(0);
  order.insert(order.end(), sorted.order.begin(), sorted.order.end());
  return order;
}

std::vector<std::int16_t> BuildNumberTable(const NamedRecordsImage& image) {
  std::vector<std::int16_t> numbers(static_cast<std::size_t>(image.count) + 1, 0);
  for (std::int64_t r = 1; r <= image.count; ++r) numbers[static_cast<std::size_t>(r)] = image.number(r);
  return numbers;
}

std::int64_t RecordWithNumber(const std::vector<std::int16_t>& numbers, long number) {
  // A number outside 16 bits is refused before the cast, which would otherwise wrap: 65537 would
  // become 1.
  if (numbers.size() <= 1 || number < INT16_MIN || number > INT16_MAX) return 0;
  const auto found = std::find(numbers.begin() + 1, numbers.end(), static_cast<std::int16_t>(number));
  // Entry 0 is skipped, so the index is the record number.
  return found != numbers.end() ? found - numbers.begin() : 0;
}

}  // namespace pv
