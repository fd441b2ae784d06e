/*
 * Checks ReadTypedWhole, which accepts only a run of digits with an optional minus sign and blanks
 * around it, and gives no value otherwise.
 */
#include "records/TypedNumber.h"

#include <gtest/gtest.h>

namespace pv {
namespace {

TEST(TypedNumber, ReadsAWholeNumberOrNothing) {
  const struct {
    const char* typed;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"12", 12},           {" 7 ", 7},           {"0", 0},             {"-3", -3},
      {"007", 7},           {"999999999999999999", 999999999999999999},
      {"", std::nullopt},   {"  ", std::nullopt}, {"12a", std::nullopt}, {"a12", std::nullopt},
      {"1.5", std::nullopt}, {"1e3", std::nullopt}, {"-", std::nullopt}, {"1 2", std::nullopt},
      {"+4", std::nullopt}, {"1,000", std::nullopt}, {"9999999999999999999", std::nullopt},
  };
  // 9999999999999999999 is above the int64 maximum of about 9.22e18, so it gives no value. A plus
  // sign, a decimal point, an exponent and commas are refused as well.
  for (const auto& c : cases) EXPECT_EQ(ReadTypedWhole(c.typed), c.value) << c.typed;
}

}  // namespace
}  // namespace pv
