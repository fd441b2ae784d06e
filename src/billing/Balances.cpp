/*
 * Builds the text of an account's balance list: each category's name line, two blanks and an
 * amount column, plus a total over the categories that carry a real balance. The amount column
 * shows a fixed word for the natural-state and paid statuses and formatted currency otherwise. The
 * status names and the name-line checks read the same status letters and line layout.
 */
#include "billing/Balances.h"

#include "records/MoneyText.h"

namespace pv {
namespace {

// Currency shorter than this is padded on the left; longer text is returned whole, so a wide
// amount widens its line.
constexpr std::size_t kAmountWidth = 9;

std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::string BalanceAmountText(Money balance, char status) {
  // Both fixed texts are nine characters wide, so they line up with the padded amounts.
  if (status == kNaturalState) return "    - 0 -";
  if (status == kPaid) return "     Paid";
  return RightAligned(FormatCurrency(balance), kAmountWidth);
}

BalanceList LoadBalances(const CategoryNameLines& names, const AccountMoney& money) {
  BalanceList list;
  for (int c = 1; c <= kLastCategory; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const char status = money.status[i];
    // The category arrays are 1-based and list.lines is 0-based, hence i - 1.
    list.lines[i - 1] = names[i] + "  " + BalanceAmountText(money.balance[i], status);
    // Categories showing no amount are kept out of the total; every other status, a credit
    // included, adds its signed balance.
    if (status != kNaturalState && status != kPaid) list.accountTotal += money.balance[i];
  }
  return list;
}

std::string StatusName(char status) {
  switch (status) {
    case kBalanceDue: return "Balance Due";
    case kCreditBalance: return "Credit Balance";
    case kPaid: return "Paid";
    case kZeroBalance: return "Zero";
    default: return "Natural State";
  }
}

std::string ShownCategoryName(const std::string& nameLine) {
  // A line of three characters or fewer has no name.
  return nameLine.size() > 3 ? nameLine.substr(3, 9) : std::string();
}

// The search starts at index 1, so a "--" at the very first character alone does not count.
bool IsInactiveCategoryLine(const std::string& line) { return line.find("--", 1) != std::string::npos; }

}  // namespace pv
