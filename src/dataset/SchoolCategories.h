#pragma once
// The income categories of a made school (MONTHS.DAT), its non-student income
// categories (NSIC.DAT) and the amounts of taxable payments the data tool
// makes (the tax split itself is the payments' own, billing/Payments.h).
//
// MONTHS.DAT as the data tool writes it: each name line is a three-character
// prefix, the category's number in two digits and a blank ("01 "), then the
// nine-character name; a rate is written as a plain number ("0.0825"); an
// unused category is "---------", 0, "V". The files are written by the one
// writer of billing/IncomeCategories.h.
#include <array>
#include <string>

#include "billing/IncomeCategories.h"
#include "billing/Payments.h"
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

// The nearest amount from `amount` upwards, in whole cents, whose tax rounded
// from the net (net x rate) is also the rest of the amount: a payment of it
// is stored alike whether its tax was taken as the rest or rounded from the
// net, as older workstations did.
Money ExactlyTaxable(Money amount, TaxRate rate);

}  // namespace pv
