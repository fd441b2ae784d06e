#pragma once
// The income categories of a made school (MONTHS.DAT), its non-student income
// categories (NSIC.DAT) and the arithmetic of a taxable payment, shared by
// the postings the data tool makes.
//
// MONTHS.DAT as the data tool writes it: each name line is a three-character
// prefix, the category's number in two digits and a blank ("01 "), then the
// nine-character name; a rate is written as a plain number ("0.0825"); an
// unused category is "---------", 0, "V". The files are written by the one
// writer of billing/IncomeCategories.h.
#include <array>
#include <string>

#include "billing/IncomeCategories.h"
#include "records/Money.h"

namespace pv {

// The categories the made schools post to.
inline constexpr int kTuitionCategory = 1;
inline constexpr int kCostumeCategory = 2;       // taxable
inline constexpr int kRegistrationCategory = 3;  // fixed
inline constexpr int kRecitalCategory = 4;       // fixed
inline constexpr int kLateFeeCategory = 7;       // the LATE FEE category

// Written with FormatIncomeCategories and FormatNonStudentCategories.
IncomeCategoryTable SchoolIncomeCategories();
NonStudentCategoryTable SchoolNonStudentCategories();

// An amount divided by a whole number, rounded to four decimals, halves to even.
Money DivideHalfEven(Money amount, std::int64_t divisor);

// A payment that includes tax at `rate`: net = amount / (1 + rate) and
// tax = net x rate, each rounded to four decimals, halves to even.
struct TaxSplit {
  Money net;
  Money tax;
};
TaxSplit SplitTax(Money amount, TaxRate rate);

// The nearest amount from `amount` upwards, in whole cents, whose net and tax
// add up to it exactly: a payment of it lowers the balance by exactly what
// TRANS.DAT records as allocated.
Money ExactlyTaxable(Money amount, TaxRate rate);

}  // namespace pv
