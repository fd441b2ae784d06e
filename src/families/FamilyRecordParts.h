#pragma once
// The family twin of students/StudentRecordParts.h: a category balance read
// straight from a record's bytes.
#include <string_view>

#include "records/Money.h"

namespace pv {

// Entry `category` (0 to 20) of CategoryBalance.
Money FamilyCategoryBalanceOf(std::string_view record, int category);

}  // namespace pv
