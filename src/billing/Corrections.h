#pragma once
// Correcting an account's money after the fact: an adjustment (a signed
// "Adj " ledger entry), a changed or voided charge (a ledger entry rewritten,
// or removed through the crash-safe rewrite of the ledger), a changed or
// voided payment (a TransactionRecord rewritten in place).
//
// Every correction is a delta on the account record read again under its lock
// (in the same category: minus the old amount, plus the new), never balances
// copied when the window opened. The entry or record being corrected is read
// again under its own lock and the correction is refused (Stale) when it no
// longer is what the window opened: another workstation changed or removed
// it, or the payment no longer belongs to this account. Lock order: TRANS.DAT,
// then the account file, then the account's ledger.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "billing/AccountPosting.h"
#include "billing/IncomeCategories.h"
#include "billing/LedgerEntry.h"
#include "billing/TransactionRecord.h"
#include "records/Dates.h"
#include "records/Money.h"

namespace pv {

inline constexpr Money kLargestAdjustment = Money::FromCents(800000);

struct Corrected {
  Posted posted;
  bool stale = false;  // the entry or record is no longer what was opened; nothing written
};

// An adjustment as typed: any sign, not 0, at most 8000 either way.
bool IsAdjustmentAmount(Money typed);
// The amount an adjustment adds to a balance: a balance due (or zero) goes
// down by the amount typed, a credit goes up towards zero.
Money AppliedAdjustment(Money balance, Money typed);

struct Adjustment {
  int category = 0;    // 1 to 20
  Money amount;        // as typed
  std::string memo;    // required; the entry reads "Adj " and the memo, cut to 16
  DayNumber date = 0;  // the posting date
  // The status when the balance comes to exactly zero ('P' or 'Z'), asked
  // before posting; without it a balance read again at zero refuses.
  char statusAtZero = 0;
};

// The adjustment applied to the balance read again under the lock, its status
// set ("+", "-", or `statusAtZero` at zero), its entry appended. Refused, with
// nothing written, for an empty memo, an amount out of range or no category.
Posted PostAdjustment(Session& session, std::string_view location, AccountRef& account, const Adjustment& adjustment);

// A changed charge: entry `entryNumber` as the window opened it, and what it
// becomes. An amount of 0 voids it.
struct ChargeChange {
  std::int64_t entryNumber = 0;
  LedgerEntry opened;
  int category = 0;
  Money amount;
  std::string memo;
  std::optional<DayNumber> newDate;  // the posting date when the date line was clicked
};

// Refused for an amount below 0 or above 8000, no category, or a chosen
// category whose balance without the entry plus the new amount passes 8900.
Corrected ChangeCharge(Session& session, std::string_view location, AccountRef& account, const ChargeChange& change);
// The entry's amount taken off its category's balance, the status set from
// the balance, and the ledger rewritten without it (the later entries move up).
Corrected VoidCharge(Session& session, std::string_view location, AccountRef& account, std::int64_t entryNumber,
                     const LedgerEntry& opened);

// A changed payment: transaction `number` as the window opened it, and what it
// becomes. An amount of 0 voids it.
struct PaymentChange {
  std::int64_t number = 0;
  TransactionRecord opened;
  int category = 0;
  Money amount;      // tax included
  TaxRate taxRate;   // the chosen category's
  std::string reference;
  Money total;
  std::string memo;
  std::optional<DayNumber> newDate;
};

// Refused for an amount below 0 or above 8000, or no category.
Corrected ChangePayment(Session& session, std::string_view location, AccountRef& account, const PaymentChange& change);
// The old AllocatedAmount given back to its category, the status set from the
// balance, and the record rewritten as a voided payment voided on `today`.
Corrected VoidPayment(Session& session, std::string_view location, AccountRef& account, std::int64_t number,
                      const TransactionRecord& opened, DayNumber today);

// The record as voided: AccountCode 0, "Void mm/dd/yyyy", totals and category
// 0, memo "Void F-7" or "Void S-101"; its date, method and apportion slots kept.
TransactionRecord VoidedPayment(const TransactionRecord& record, const AccountRef& account, DayNumber today);

}  // namespace pv
