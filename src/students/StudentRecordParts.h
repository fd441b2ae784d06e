#pragma once
// The few fields a sweep over every student looks at first, read straight
// from a record's bytes, so that records the sweep passes over are never
// decoded whole.
#include <cstdint>
#include <string_view>

#include "records/Money.h"

namespace pv {

std::int16_t StudentFamilyNumberOf(std::string_view record);
// Entry `category` (0 to 20) of CategoryBalance.
Money StudentCategoryBalanceOf(std::string_view record, int category);

}  // namespace pv
