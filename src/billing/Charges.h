#pragma once
// Posting one charge to one account (the Post A Charge window, and later the
// payment window's charge on the way): the amount added to the category's
// balance as the account record holds it under its lock, the status "+" (even
// on a credit balance), and one entry appended to the account's ledger.
#include <string>

#include "billing/AccountPosting.h"
#include "records/Dates.h"
#include "records/Money.h"

namespace pv {

inline constexpr Money kSmallestCharge = Money::FromCents(1);
inline constexpr Money kLargestCharge = Money::FromCents(800000);
// No category's balance is taken above this by a charge.
inline constexpr Money kLargestChargedBalance = Money::FromCents(890000);

struct Charge {
  int category = 0;  // 1 to 20
  Money amount;
  std::string memo;  // the ledger entry's description, cut to 16 characters
  DayNumber date = 0;  // the posting date
};

// 0.01 to 8000.
bool IsChargeAmount(Money amount);
// The category's balance plus the charge stays at most 8900.
bool FitsChargedBalance(Money balance, Money amount);

// Adds the charge to the account (status "+") and appends its ledger entry, as
// the file routine `location`. Refused, with nothing written, when the amount
// or the category is out of range or the balance read again under the lock
// would pass 8900. AccountGone or a failed write leave no ledger entry.
Posted PostCharge(Session& session, std::string_view location, AccountRef& account, const Charge& charge);

}  // namespace pv
