/*
 * Checks a charge's amount and the balance it would reach, then posts it. The range checks run
 * before any file is touched. PostToAccount applies the money change to the account record, and
 * AppendLedgerStep supplies the step that adds the ledger entry.
 */
#include "billing/Charges.h"

namespace pv {

bool IsChargeAmount(Money amount) { return amount >= kSmallestCharge && amount <= kLargestCharge; }

bool FitsChargedBalance(Money balance, Money amount) { return balance + amount <= kLargestChargedBalance; }

Posted PostCharge(Session& session, std::string_view location, AccountRef& account, const Charge& charge) {
  if (charge.category < 1 || charge.category > kLastCategory || !IsChargeAmount(charge.amount))
    return {PostingOutcome::Refused, {}};
  const auto c = static_cast<std::size_t>(charge.category);
  // The entry is built before posting, with the memo cut to the description width, so the money
  // step only changes balances.
  const LedgerEntry entry{charge.date, static_cast<std::int16_t>(charge.category), charge.amount,
                          charge.memo.substr(0, kEntryDescriptionWidth)};
  return PostToAccount(
      session, location, account,
      [&](AccountMoney& money) {
        // Tested on the balance read under the lock, not the balance the window showed; returning
        // false refuses the charge.
        if (!FitsChargedBalance(money.balance[c], charge.amount)) return false;
        money.balance[c] += charge.amount;
        money.status[c] = kBalanceDue;
        return true;
      },
      AppendLedgerStep(session, account, entry));
}

}  // namespace pv
