#pragma once
// How an account's balances are shown: the balance list of the charge,
// payment and adjustment windows and of the account ledger's panel (one line
// per income category), the account total, and the names of the status letters.
#include <array>
#include <string>

#include "billing/AccountPosting.h"
#include "records/Money.h"

namespace pv {

// The 12-character name lines of categories 1 to 20 as MONTHS.DAT holds them
// (entry 0 is not used).
using CategoryNameLines = std::array<std::string, kLastCategory + 1>;

struct BalanceList {
  std::array<std::string, kLastCategory> lines;  // categories 1 to 20
  Money accountTotal;  // the balances of the categories whose status is neither "V" nor "P"
};

// LoadBalances: for each category its name line, two blanks, and its amount:
// "    - 0 -" for "V", "     Paid" for "P", else the balance as currency
// right-aligned in 9 characters.
BalanceList LoadBalances(const CategoryNameLines& names, const AccountMoney& money);
std::string BalanceAmountText(Money balance, char status);

// "Balance Due", "Credit Balance", "Paid", "Zero" or "Natural State".
std::string StatusName(char status);

// Where a balance list line shows its category's name: the 9 characters from
// character 4 of the name line.
std::string ShownCategoryName(const std::string& nameLine);
// A balance list line (or a name line) of a category not in use: "--" found
// from its second character on.
bool IsInactiveCategoryLine(const std::string& line);

}  // namespace pv
