#pragma once
// The family twin of students/StudentRecordParts.h: the fields a sweep over
// every family looks at, read straight from a record's bytes.
#include <string>
#include <string_view>

#include "families/FamilyRecord.h"
#include "records/Money.h"
#include "records/RecordFields.h"

namespace pv {

// Entry `category` (0 to 20) of CategoryBalance and of CategoryStatus.
inline Money FamilyCategoryBalanceOf(std::string_view record, int category) {
  const std::size_t at = kFamilyCategoryBalanceOffset + 8 * static_cast<std::size_t>(category);
  return record.size() >= at + 8 ? GetMoney(record, at) : Money();
}
inline char FamilyCategoryStatusOf(std::string_view record, int category) {
  const std::size_t at = kFamilyCategoryStatusOffset + static_cast<std::size_t>(category);
  return at < record.size() ? record[at] : '\0';
}
// HomePhone and WorkPhone, trimmed as the whole record's decoding trims them.
std::string FamilyHomePhoneOf(std::string_view record);
std::string FamilyWorkPhoneOf(std::string_view record);

}  // namespace pv
