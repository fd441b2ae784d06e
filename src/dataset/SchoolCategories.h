#pragma once
// The income categories of a made school (MONTHS.DAT), its non-student income
// categories (NSIC.DAT) and the arithmetic of a taxable payment, shared by
// the postings the data tool makes.
//
// MONTHS.DAT as the data tool writes it: each name line is a three-character
// prefix, the category's number in two digits and a blank ("01 "), then the
// nine-character name; a rate is written as a plain number ("0.0825"); an
// unused category is "---------", 0, "V".
#include <array>
#include <string>

#include "records/Money.h"

namespace pv {

inline constexpr int kIncomeCategories = 20;
inline constexpr int kNonStudentCategories = 10;

// The categories the made schools post to.
inline constexpr int kTuitionCategory = 1;
inline constexpr int kCostumeCategory = 2;       // taxable
inline constexpr int kRegistrationCategory = 3;  // fixed
inline constexpr int kRecitalCategory = 4;       // fixed
inline constexpr int kLateFeeCategory = 7;       // the LATE FEE category

inline constexpr const char* kUnusedCategoryName = "---------";

struct IncomeCategory {
  std::string name;  // nine characters at most
  Money taxRate;     // a fraction: 0.0825 is 825 ten-thousandths
  std::string type;  // "T", "V", or the fixed amount
};

using IncomeCategories = std::array<IncomeCategory, kIncomeCategories>;  // category 1 first

struct NonStudentCategory {
  std::string name;
  Money taxRate;
};

using NonStudentCategories = std::array<NonStudentCategory, kNonStudentCategories>;

IncomeCategories SchoolIncomeCategories();
NonStudentCategories SchoolNonStudentCategories();

// The 60 lines of MONTHS.DAT and the 20 of NSIC.DAT.
std::string FormatIncomeCategories(const IncomeCategories& categories);
std::string FormatNonStudentCategories(const NonStudentCategories& categories);

// An amount divided by a whole number, rounded to four decimals, halves to even.
Money DivideHalfEven(Money amount, std::int64_t divisor);

// A payment that includes tax at `rate`: net = amount / (1 + rate) and
// tax = net x rate, each rounded to four decimals, halves to even.
struct TaxSplit {
  Money net;
  Money tax;
};
TaxSplit SplitTax(Money amount, Money rate);

// The nearest amount from `amount` upwards, in whole cents, whose net and tax
// add up to it exactly: a payment of it lowers the balance by exactly what
// TRANS.DAT records as allocated.
Money ExactlyTaxable(Money amount, Money rate);

}  // namespace pv
