#pragma once
// The few fields a sweep over every student looks at first, read straight
// from a record's bytes, so that records the sweep passes over are never
// decoded whole. Inline: a sweep reads them for every record of the school.
#include <cstdint>
#include <string>
#include <string_view>

#include "records/Money.h"
#include "records/RecordFields.h"
#include "students/StudentRecord.h"

namespace pv {

inline std::int16_t StudentFamilyNumberOf(std::string_view record) {
  return record.size() >= kStudentFamilyNumberOffset + 2 ? GetInt16(record, kStudentFamilyNumberOffset) : 0;
}
// Entry `category` (0 to 20) of CategoryBalance and of CategoryStatus.
inline Money StudentCategoryBalanceOf(std::string_view record, int category) {
  const std::size_t at = kStudentCategoryBalanceOffset + 8 * static_cast<std::size_t>(category);
  return record.size() >= at + 8 ? GetMoney(record, at) : Money();
}
inline char StudentCategoryStatusOf(std::string_view record, int category) {
  const std::size_t at = kStudentCategoryStatusOffset + static_cast<std::size_t>(category);
  return at < record.size() ? record[at] : '\0';
}
// Codes, Phone1 and Phone2, trimmed as the whole record's decoding trims them.
std::string StudentCodesOf(std::string_view record);
std::string StudentPhone1Of(std::string_view record);
std::string StudentPhone2Of(std::string_view record);

}  // namespace pv
