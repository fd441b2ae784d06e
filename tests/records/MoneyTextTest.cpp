#include "records/MoneyText.h"

#include <gtest/gtest.h>

namespace pv {
namespace {

TEST(MoneyText, ParsesTypedAmountsExactly) {
  const struct {
    const char* text;
    std::int64_t tenThousandths;
  } cases[] = {
      {"45", 450000},       {"45.10", 451000},  {" 1 234.5", 12345000}, {"-3.25", -32500},
      {"0.00005", 1},       {"0.00004", 0},     {"12abc", 120000},      {"abc", 0},
      {"", 0},              {"/", 0},           {"150.0", 1500000},     {"+.5", 5000},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseMoney(c.text).tenThousandths, c.tenThousandths) << c.text;
}

TEST(MoneyText, FormatsFixedAndCurrency) {
  const struct {
    std::int64_t tenThousandths;
    const char* fixed;
    const char* currency;
  } cases[] = {
      {0, "0.00", "$0.00"},
      {450000, "45.00", "$45.00"},
      {12345050, "1234.51", "$1,234.51"},
      {-120000, "-12.00", "($12.00)"},
      {49, "0.00", "$0.00"},
      {-50, "-0.01", "($0.01)"},
      {12345678900000, "1234567890.00", "$1,234,567,890.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatMoneyFixed({c.tenThousandths}), c.fixed);
    EXPECT_EQ(FormatCurrency({c.tenThousandths}), c.currency);
  }
}

}  // namespace
}  // namespace pv
