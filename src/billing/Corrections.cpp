/*
 * Applies after-the-fact corrections to an account's money: adjustments, changed or voided
 * charges, and changed or voided payments. Each goes through PostToAccount with a money step that
 * edits the AccountMoney read under the account lock, and a write step for the ledger entry or
 * transaction record. Charge corrections read the ledger entry again through HoldEntry inside the
 * money step. Payment corrections go through CorrectPayment, which locks TRANS.DAT first and reads
 * the transaction again before posting. A mismatch sets stale, and the outcome becomes Refused.
 */
#include "billing/Corrections.h"

#include <cstdio>
#include <vector>

#include "billing/Charges.h"
#include "billing/LedgerFile.h"
#include "billing/Payments.h"
#include "billing/TransactionFile.h"
#include "records/FileRoutine.h"

namespace pv {
namespace {

bool IsCategory(int category) { return category >= 1 && category <= kLastCategory; }

// Drops leading blanks only, so a memo made entirely of blanks comes out empty.
std::string Blankless(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// The month and day are padded to two digits and the year to four; sixteen bytes hold the ten
// characters and the terminator.
std::string MmDdYyyy(DayNumber day) {
  const CivilDate d = CivilFromDay(day);
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", static_cast<int>(d.month), static_cast<int>(d.day),
                static_cast<int>(d.year));
  return text;
}

// Under the account file's lock, the account's ledger opened and entry n read
// again: false (stale) when it is gone or no longer the entry opened.
bool HoldEntry(Session& session, const AccountRef& account, RecordFile& ledger, std::int64_t entryNumber,
               const LedgerEntry& opened) {
  // Opened read-write because the caller's write step rewrites this entry, or the whole ledger,
  // through the same handle; the caller closes it.
  if (!OpenExistingLedger(session, ledger, account.kind, account.number, OpenMode::ReadWriteExisting)) return false;
  // Another workstation's void can shrink the ledger below entry n, which counts as stale.
  if (entryNumber < 1 || entryNumber > ledger.count()) return false;
  // Equality with the opened copy catches an entry changed in place, and also one moved up by a
  // void of an earlier entry.
  return ReadLedgerEntry(ledger, entryNumber) == opened;
}

// Under TRANS.DAT's lock: transaction n read again, then the account posted
// with `change` and the record rewritten as `rewrite` makes it.
template <class Rewrite>
Corrected CorrectPayment(Session& session, std::string_view location, AccountRef& account, std::int64_t number,
                         const TransactionRecord& opened, const AccountChange& change, Rewrite rewrite) {
  Corrected result;
  // A read-only session is refused before any lock is taken.
  if (session.accessMode == AccessMode::ReadOnly) {
    result.posted.outcome = PostingOutcome::ReadOnly;
    return result;
  }
  const bool ran = FileRoutine(session, location, [&] {
    RecordFile trans;
    // TRANS.DAT is locked before PostToAccount takes the account file, keeping the lock order
    // TRANS.DAT, account, ledger.
    OpenAndLockTrans(session, trans);
    if (number < 1 || number > session.transactionCount) {
      result.stale = true;
    } else {
      const TransactionRecord record = ReadTransaction(trans, number);
      // Stale when the record differs from what the window opened (for example already voided,
      // with AccountCode 0) or is not a payment of this account.
      if (!IsPaymentOf(record, AccountCodeOf(account)) || record != opened) {
        result.stale = true;
      } else {
        // The record rewrite is handed to PostToAccount as its write step, still inside
        // TRANS.DAT's lock, with the record just read.
        result.posted = PostToAccount(session, location, account, change,
                                      [&] { WriteTransaction(trans, number, rewrite(record)); });
      }
    }
    trans.close();
  });
  // The stale test comes second, so a stale record reports Refused even when the routine also
  // reports a failure.
  if (!ran) result.posted.outcome = PostingOutcome::Failed;
  if (result.stale) result.posted.outcome = PostingOutcome::Refused;
  return result;
}

}  // namespace

bool IsAdjustmentAmount(Money typed) {
  // Zero is refused, and the bounds are symmetric: -8000 to 8000.
  return typed != Money() && typed <= kLargestAdjustment && typed >= Money() - kLargestAdjustment;
}

// The typed sign is flipped unless the balance is a credit. For example, on a balance of 50 a
// typed 20 applies -20 and leaves 30, while on a balance of -50 it applies +20 and leaves -30. A
// typed -20 on 50 applies +20.
Money AppliedAdjustment(Money balance, Money typed) { return balance < Money() ? typed : Money() - typed; }

Posted PostAdjustment(Session& session, std::string_view location, AccountRef& account, const Adjustment& adjustment) {
  // The checks that need no file come first; a memo of only blanks counts as empty.
  if (!IsCategory(adjustment.category) || !IsAdjustmentAmount(adjustment.amount) || Blankless(adjustment.memo).empty())
    return {PostingOutcome::Refused, {}};
  const auto c = static_cast<std::size_t>(adjustment.category);
  // The amount stays zero here and is set in the money step, because it depends on the balance
  // read under the lock.
  LedgerEntry entry{adjustment.date, static_cast<std::int16_t>(adjustment.category), Money(),
                    ("Adj " + adjustment.memo).substr(0, kEntryDescriptionWidth)};
  return PostToAccount(
      session, location, account,
      [&](AccountMoney& money) {
        entry.EntryAmount = AppliedAdjustment(money.balance[c], adjustment.amount);
        const Money balance = money.balance[c] + entry.EntryAmount;
        // A balance landing exactly on zero needs the status asked for beforehand; with
        // statusAtZero 0 the money step refuses.
        if (balance == Money() && adjustment.statusAtZero == 0) return false;
        money.balance[c] = balance;
        money.status[c] = balance == Money() ? adjustment.statusAtZero : StatusFromBalance(balance);
        return true;
      },
      [&] { AppendLedgerStep(session, account, entry)(); });
}

Corrected ChangeCharge(Session& session, std::string_view location, AccountRef& account, const ChargeChange& change) {
  // A zero amount is a void, so it skips the range checks below.
  if (change.amount == Money()) return VoidCharge(session, location, account, change.entryNumber, change.opened);
  Corrected result;
  // The category and amount are checked before any lock; the 8900 balance limit is checked under
  // it.
  if (!IsCategory(change.category) || change.amount < Money() || change.amount > kLargestCharge) {
    result.posted.outcome = PostingOutcome::Refused;
    return result;
  }
  const auto oldCategory = static_cast<std::size_t>(change.opened.EntryCategory);
  const auto newCategory = static_cast<std::size_t>(change.category);
  // Starting from the opened copy keeps every field not edited here; the date changes only when
  // newDate holds one.
  LedgerEntry changed = change.opened;
  changed.EntryCategory = static_cast<std::int16_t>(change.category);
  changed.EntryAmount = change.amount;
  changed.EntryDescription = change.memo.substr(0, kEntryDescriptionWidth);
  if (change.newDate) changed.EntryDate = *change.newDate;
  RecordFile ledger;
  result.posted = PostToAccount(
      session, location, account,
      [&](AccountMoney& money) {
        // A bad stored category is found under the lock and reported as stale, the same as a moved
        // entry.
        if (!IsCategory(change.opened.EntryCategory) ||
            !HoldEntry(session, account, ledger, change.entryNumber, change.opened)) {
          result.stale = true;
          return false;
        }
        // The old amount comes off first, so the limit applies to the balance without this entry.
        // For example, a balance of 8500 holding an entry of 500, changed to 800 in the same
        // category, gives 8000 + 800 = 8800, which is within 8900.
        money.balance[oldCategory] -= change.opened.EntryAmount;
        if (!FitsChargedBalance(money.balance[newCategory], change.amount)) return false;
        money.balance[newCategory] += change.amount;
        // Both statuses come from the balances; when the two categories are the same, the second
        // line sets the same status again.
        money.status[oldCategory] = StatusFromBalance(money.balance[oldCategory]);
        money.status[newCategory] = StatusFromBalance(money.balance[newCategory]);
        return true;
      },
      [&] { WriteLedgerEntry(ledger, change.entryNumber, changed); });
  // Closed here because HoldEntry opened the ledger inside the money step, and the write step used
  // the same handle.
  ledger.close();
  return result;
}

Corrected VoidCharge(Session& session, std::string_view location, AccountRef& account, std::int64_t entryNumber,
                     const LedgerEntry& opened) {
  Corrected result;
  // An opened entry without a valid category is reported as stale without taking any lock.
  if (!IsCategory(opened.EntryCategory)) {
    result.stale = true;
    result.posted.outcome = PostingOutcome::Refused;
    return result;
  }
  const auto c = static_cast<std::size_t>(opened.EntryCategory);
  RecordFile ledger;
  result.posted = PostToAccount(
      session, location, account,
      [&](AccountMoney& money) {
        if (!HoldEntry(session, account, ledger, entryNumber, opened)) {
          result.stale = true;
          return false;
        }
        money.balance[c] -= opened.EntryAmount;
        money.status[c] = StatusFromBalance(money.balance[c]);
        return true;
      },
      [&] {
        // The whole ledger is read and replaced without entry n, so each later entry moves up one
        // place; entryNumber is 1-based and HoldEntry has range-checked it.
        std::vector<LedgerEntry> entries = ReadLedgerEntries(ledger);
        entries.erase(entries.begin() + (entryNumber - 1));
        ReplaceLedgerEntries(ledger, entries);
      });
  ledger.close();
  return result;
}

Corrected ChangePayment(Session& session, std::string_view location, AccountRef& account,
                        const PaymentChange& change) {
  // A zero amount voids the payment, dated today by the session clock.
  if (change.amount == Money()) return VoidPayment(session, location, account, change.number, change.opened,
                                                   session.clock.today());
  if (!IsCategory(change.category) || !IsPaymentAmount(change.amount))
    return {{PostingOutcome::Refused, {}}, false};
  // The tax split is computed once, from the typed amount and the chosen category's rate.
  const TaxSplit split = SplitTax(change.amount, change.taxRate);
  const auto newCategory = static_cast<std::size_t>(change.category);
  return CorrectPayment(
      session, location, account, change.number, change.opened,
      [&](AccountMoney& money) {
        const auto oldCategory = static_cast<std::size_t>(change.opened.CategoryNumber);
        // Payments lower a balance, so the old allocation is added back to its category and the
        // new amount is taken from the new category.
        money.balance[oldCategory] += change.opened.AllocatedAmount;
        money.balance[newCategory] -= change.amount;
        money.status[oldCategory] = StatusFromBalance(money.balance[oldCategory]);
        money.status[newCategory] = StatusFromBalance(money.balance[newCategory]);
        return true;
      },
      [&](TransactionRecord record) {
        if (change.newDate) record.PostingDate = *change.newDate;
        // CorrectPayment has already checked that the record is a payment of this account.
        record.AccountCode = AccountCodeOf(account);
        record.Reference = StoredReference(record.PaymentMethod, change.reference);
        record.DocumentTotal = change.total;
        record.CategoryNumber = static_cast<std::int16_t>(change.category);
        record.AllocatedAmount = split.net + split.tax;
        record.TaxIncluded = split.tax;
        record.PaymentMemo = change.memo.substr(0, kPaymentMemoWidth);
        return record;
      });
}

Corrected VoidPayment(Session& session, std::string_view location, AccountRef& account, std::int64_t number,
                      const TransactionRecord& opened, DayNumber today) {
  return CorrectPayment(
      session, location, account, number, opened,
      [&](AccountMoney& money) {
        const auto c = static_cast<std::size_t>(opened.CategoryNumber);
        // Voiding returns the allocation to its category, raising that balance by the same amount.
        money.balance[c] += opened.AllocatedAmount;
        money.status[c] = StatusFromBalance(money.balance[c]);
        return true;
      },
      [&](const TransactionRecord& record) { return VoidedPayment(record, account, today); });
}

TransactionRecord VoidedPayment(const TransactionRecord& record, const AccountRef& account, DayNumber today) {
  TransactionRecord voided = record;
  // The totals and category are zeroed so the record carries no money; the memo keeps the account
  // kind (F- or S-) and its number.
  voided.AccountCode = 0;
  voided.Reference = "Void " + MmDdYyyy(today);
  voided.DocumentTotal = Money();
  voided.CategoryNumber = 0;
  voided.TaxIncluded = Money();
  voided.AllocatedAmount = Money();
  voided.PaymentMemo = std::string("Void ") + (account.kind == AccountKind::Family ? "F-" : "S-") +
                       std::to_string(account.number);
  return voided;
}

}  // namespace pv
