/*
 * Tests money held as a whole number of ten-thousandths in a 64-bit integer, read from text and
 * written back. ParseMoney is lenient: it takes whatever number leads the text. ReadTypedAmount
 * accepts an amount only when all of the text is well formed. The formatters round to cents, and
 * Money sums are held at the ends of the range instead of wrapping.
 */
#include "records/MoneyText.h"

#include <gtest/gtest.h>

#include <limits>

namespace pv {
namespace {

// ParseMoney rounds to four decimals with halves going up, so 0.00005 gives 1 and 0.00004 gives 0.
// It skips spaces between digits and stops at the first other character, so 12abc gives 120000.
// Text with no leading digits gives 0.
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

// Commas must split the whole part into groups of three. A plus sign, a dollar sign, an exponent
// or a fifth decimal is refused. 922337203685477 is also refused, since its ten-thousandths exceed
// the 922337203685477570 at which ParseMoney holds amounts below.
TEST(MoneyText, ReadsATypedAmountWholeOrNotAtAll) {
  const struct {
    const char* typed;
    std::optional<std::int64_t> tenThousandths;
  } cases[] = {
      {"45", 450000},        {"45.10", 451000},     {" 45.5 ", 455000},    {"-12", -120000},
      {".5", 5000},          {"5.", 50000},         {"1,250.125", 12501250}, {"12,345,678", 123456780000},
      {"0.0001", 1},         {"0", 0},
      // Typos: nothing is read from them.
      {"", std::nullopt},    {" ", std::nullopt},   {"abc", std::nullopt}, {"45a", std::nullopt},
      {"4/5", std::nullopt}, {"-", std::nullopt},   {".", std::nullopt},   {"1.2.3", std::nullopt},
      {"1-2", std::nullopt}, {"--5", std::nullopt}, {"$45", std::nullopt}, {"12,50", std::nullopt},
      {",500", std::nullopt}, {"1,000,", std::nullopt}, {"1000,000", std::nullopt}, {"1 234", std::nullopt},
      {"0.00001", std::nullopt}, {"+5", std::nullopt}, {"1e3", std::nullopt},
      // Too large to hold, never saturated nor wrapped round.
      {"99999999999999999999", std::nullopt}, {"922337203685477", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::optional<Money> read = ReadTypedAmount(c.typed);
    ASSERT_EQ(read.has_value(), c.tenThousandths.has_value());
    if (read) EXPECT_EQ(read->tenThousandths, *c.tenThousandths);
  }
}

// Cents round with halves away from zero. For example, 12345050 is 1234.5050 and shows 1234.51,
// -50 is -0.0050 and shows -0.01, and 49 shows 0.00. Currency adds a dollar sign and thousands
// commas, and puts negatives in parentheses.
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

// What a damaged file may hold: amounts at the ends of the range.
TEST(MoneyText, TheLargestAmountsParseAndFormatWithoutOverflow) {
  EXPECT_EQ(ParseMoney("92233720368547").tenThousandths, 922337203685470000);
  EXPECT_EQ(ParseMoney("92233720368548").tenThousandths, 922337203685477570) << "held at the limit";
  EXPECT_EQ(ParseMoney("922337203685479").tenThousandths, 922337203685477570);
  EXPECT_EQ(ParseMoney("-922337203685479.9999").tenThousandths, -922337203685477570);
  // The largest value is 922337203685477.5807, shown rounded to .58. The smallest is one
  // ten-thousandth further from zero and still formats, with a minus sign before the same digits.
  EXPECT_EQ(FormatMoneyFixed({std::numeric_limits<std::int64_t>::max()}), "922337203685477.58");
  EXPECT_EQ(FormatMoneyFixed({std::numeric_limits<std::int64_t>::min()}), "-922337203685477.58");
  EXPECT_EQ(FormatMoneyFixed({std::numeric_limits<std::int64_t>::max() - 7}), "922337203685477.58");
  EXPECT_EQ(FormatCurrency({std::numeric_limits<std::int64_t>::min()}), "($922,337,203,685,477.58)");
}

TEST(Money, ASumBeyondTheRangeIsHeldAtTheLargestAmountEitherWay) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ((Money{kMost} + Money{1}).tenThousandths, kMost);
  EXPECT_EQ((Money{kLeast} + Money{-1}).tenThousandths, kLeast);
  EXPECT_EQ((Money{kLeast} - Money{1}).tenThousandths, kLeast);
  EXPECT_EQ((Money{0} - Money{kLeast}).tenThousandths, kMost);
  // Operands of opposite sign cannot leave the range, so this sum stays exact rather than being
  // held.
  EXPECT_EQ((Money{kMost} + Money{kLeast}).tenThousandths, -1);
  Money sum{kMost - 5};
  sum += Money{10};
  EXPECT_EQ(sum.tenThousandths, kMost);
  sum -= Money{kMost};
  EXPECT_EQ(sum.tenThousandths, 0);
  EXPECT_EQ((Money{123} + Money{-23}).tenThousandths, 100) << "ordinary sums stay exact";
}

}  // namespace
}  // namespace pv
