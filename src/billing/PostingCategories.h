#pragma once
// The category facts the money windows use, taken from the table of MONTHS.DAT.
#include "billing/Balances.h"
#include "billing/IncomeCategories.h"

namespace pv {

// The 12-character name lines, by category number (entry 0 empty).
CategoryNameLines NameLinesOf(const IncomeCategoryTable& table);
// Category `number` (1 to 20) of the table.
const IncomeCategory& CategoryOf(const IncomeCategoryTable& table, int number);

// The amount a charge's category offers when none was typed: the account's
// tuition for a tuition category, the fixed amount of a fixed one, else 0.
Money OfferedCharge(const IncomeCategory& category, Money accountTuition);

}  // namespace pv
