/*
 * Looks up categories 1 to 20 in the income category table by position, and derives their name
 * lines and offered charge amounts.
 */
#include "billing/PostingCategories.h"

namespace pv {

CategoryNameLines NameLinesOf(const IncomeCategoryTable& table) {
  CategoryNameLines names;
  // Entry c takes table entry c - 1, since CategoryOf counts from 1.
  for (int c = 1; c <= kLastCategory; ++c) names[static_cast<std::size_t>(c)] = CategoryOf(table, c).line;
  return names;
}

const IncomeCategory& CategoryOf(const IncomeCategoryTable& table, int number) {
  // at() throws std::out_of_range for a number outside the table, such as 0.
  return table.at(static_cast<std::size_t>(number - 1));
}

Money OfferedCharge(const IncomeCategory& category, Money accountTuition) {
  switch (category.kind()) {
    case CategoryKind::Tuition: return accountTuition;
    case CategoryKind::Fixed: return category.amount();
    case CategoryKind::Variable: break;
  }
  // A variable category offers a zero amount.
  return {};
}

}  // namespace pv
