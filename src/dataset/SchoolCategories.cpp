#include "dataset/SchoolCategories.h"

#include <cstdio>

#include "records/TextRecords.h"

namespace pv {
namespace {

// The rate of the school's sales tax.
constexpr Money kSalesTax{825};

std::int64_t DivideRounded(std::int64_t numerator, std::int64_t denominator) {
  if (denominator < 0) numerator = -numerator, denominator = -denominator;
  std::int64_t quotient = numerator / denominator;
  std::int64_t remainder = numerator % denominator;
  if (remainder < 0) remainder += denominator, quotient -= 1;
  if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0)) quotient += 1;
  return quotient;
}

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

IncomeCategories SchoolIncomeCategories() {
  IncomeCategories c;
  for (IncomeCategory& category : c) category = {kUnusedCategoryName, Money{}, "V"};
  c[kTuitionCategory - 1] = {"TUITION", Money{}, "T"};
  c[kCostumeCategory - 1] = {"COSTUMES", kSalesTax, "V"};
  c[kRegistrationCategory - 1] = {"REGISTER", Money{}, "35"};
  c[kRecitalCategory - 1] = {"RECITAL", Money{}, "40"};
  c[4] = {"DANCEWEAR", kSalesTax, "V"};
  c[5] = {"PRIVATES", Money{}, "V"};
  c[kLateFeeCategory - 1] = {"LATE FEE", Money{}, "10"};
  return c;
}

NonStudentCategories SchoolNonStudentCategories() {
  NonStudentCategories c;
  for (NonStudentCategory& category : c) category = {kUnusedCategoryName, Money{}};
  c[0] = {"RENTAL", Money{}};
  c[1] = {"CONCESSNS", kSalesTax};
  c[2] = {"TICKETS", Money{}};
  c[3] = {"DONATIONS", Money{}};
  return c;
}

std::string FormatIncomeCategories(const IncomeCategories& categories) {
  TextRecordWriter writer;
  for (int i = 0; i < kIncomeCategories; ++i) {
    char prefix[4];
    std::snprintf(prefix, sizeof prefix, "%02d ", i + 1);
    writer.write({std::string(prefix) + Padded(categories[static_cast<std::size_t>(i)].name, 9)});
  }
  for (const IncomeCategory& category : categories) writer.write({category.taxRate});
  for (const IncomeCategory& category : categories) writer.write({category.type});
  return writer.text();
}

std::string FormatNonStudentCategories(const NonStudentCategories& categories) {
  TextRecordWriter writer;
  for (const NonStudentCategory& category : categories) writer.write({Padded(category.name, 9)});
  for (const NonStudentCategory& category : categories) writer.write({category.taxRate});
  return writer.text();
}

Money DivideHalfEven(Money amount, std::int64_t divisor) {
  return Money{DivideRounded(amount.tenThousandths, divisor)};
}

TaxSplit SplitTax(Money amount, Money rate) {
  constexpr std::int64_t kOne = 10000;
  const Money net{DivideRounded(amount.tenThousandths * kOne, kOne + rate.tenThousandths)};
  const Money tax{DivideRounded(net.tenThousandths * rate.tenThousandths, kOne)};
  return {net, tax};
}

Money ExactlyTaxable(Money amount, Money rate) {
  for (;;) {
    const TaxSplit split = SplitTax(amount, rate);
    if (split.net + split.tax == amount) return amount;
    amount += Money::FromCents(1);
  }
}

}  // namespace pv
