/*
 * Lays the made school's income and non-student categories over the unused tables, and finds
 * payment amounts whose tax comes out alike whether taken as the rest of the amount or rounded
 * from the net.
 */
#include "dataset/SchoolCategories.h"

#include <cstdio>

namespace pv {
namespace {

// The rate of the school's sales tax.
constexpr TaxRate kSalesTax{82500};

// Rounds to the nearest whole number, ties to even. The divisor's sign is moved onto the
// numerator, then the remainder is made non-negative. 5/2 gives 2, 7/2 gives 4, and -5/2 gives
// quotient -3 with remainder 1; that tie goes to the even -2.
std::int64_t DivideRounded(std::int64_t numerator, std::int64_t denominator) {
  if (denominator < 0) numerator = -numerator, denominator = -denominator;
  std::int64_t quotient = numerator / denominator;
  std::int64_t remainder = numerator % denominator;
  if (remainder < 0) remainder += denominator, quotient -= 1;
  if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0)) quotient += 1;
  return quotient;
}

// "01 " to "20 ": the category's number in two digits and a blank.
std::string Prefix(std::size_t index) {
  char prefix[4];
  // Index 0 gives "01 ", and the buffer holds the three characters and the terminator.
  std::snprintf(prefix, sizeof prefix, "%02d ", static_cast<int>(index + 1));
  return prefix;
}

IncomeCategory Category(std::size_t index, std::string_view name, TaxRate rate, std::string type) {
  return {CategoryLine(Prefix(index), name), rate, std::move(type)};
}

}  // namespace

IncomeCategoryTable SchoolIncomeCategories() {
  IncomeCategoryTable c = UnusedIncomeCategoryTable();
  c[kTuitionCategory - 1] = Category(kTuitionCategory - 1, "TUITION", {}, "T");
  c[kCostumeCategory - 1] = Category(kCostumeCategory - 1, "COSTUMES", kSalesTax, "V");
  c[kRegistrationCategory - 1] = Category(kRegistrationCategory - 1, "REGISTER", {}, "35");
  c[kRecitalCategory - 1] = Category(kRecitalCategory - 1, "RECITAL", {}, "40");
  c[4] = Category(4, "DANCEWEAR", kSalesTax, "V");
  c[5] = Category(5, "PRIVATES", {}, "V");
  c[kLateFeeCategory - 1] = Category(kLateFeeCategory - 1, "LATE FEE", {}, "10");
  return c;
}

NonStudentCategoryTable SchoolNonStudentCategories() {
  NonStudentCategoryTable c = UnusedNonStudentCategoryTable();
  c[0] = {NonStudentCategoryName("RENTAL"), {}};
  c[1] = {NonStudentCategoryName("CONCESSNS"), kSalesTax};
  c[2] = {NonStudentCategoryName("TICKETS"), {}};
  c[3] = {NonStudentCategoryName("DONATIONS"), {}};
  return c;
}

Money ExactlyTaxable(Money amount, TaxRate rate) {
  for (;;) {
    const TaxSplit split = SplitTax(amount, rate);
    // The net's tenThousandths times the rate's millionths, divided by 1,000,000, is the tax
    // rounded from the net. When that differs from SplitTax's tax, the next cent up is tried.
    if (split.tax.tenThousandths == DivideRounded(split.net.tenThousandths * rate.millionths, 1'000'000)) return amount;
    amount += Money::FromCents(1);
  }
}

}  // namespace pv
