#pragma once
// The account ledger: an account's charges from its ledger file and its
// payments from TRANS.DAT, their totals, the lines of its printout, and the
// two commands that change the account from it (Change Status, Delete All
// Charges).
//
// The ledger never holds the account file while it reads: TRANS.DAT is read
// first under its own lock, then the ledger file under its own; the account
// file is taken only for the moment a command writes the account (through the
// posting service), never across the user's work. A ledger file that does not
// exist is an empty ledger, and reading it never creates it.
#include <cstdint>
#include <string>
#include <vector>

#include "billing/AccountPosting.h"
#include "billing/Balances.h"
#include "billing/TransactionFile.h"
#include "records/Dates.h"
#include "records/Money.h"

namespace pv {

// One row: a charge (an entry of the ledger file) or a payment (a record of TRANS.DAT).
struct LedgerRow {
  bool payment = false;
  std::int64_t number = 0;  // the entry number, or the transaction number
  DayNumber date = 0;
  int category = 0;
  Money charge;     // charges
  Money paid;       // payments: AllocatedAmount
  Money totalPaid;  // payments: DocumentTotal
  std::int16_t method = 0;
  std::string reference;
  std::string memo;  // the entry's description, or the payment's memo
};

struct AccountLedger {
  std::vector<LedgerRow> rows;  // the charges in file order, then the payments
  Money totalCharges;
  Money totalPayments;
  Money balance() const { return totalCharges - totalPayments; }
  bool empty() const { return rows.empty(); }
};

// The charges and payments of the account, TRANS.DAT read before the ledger
// file (the file routines "LoadPayments frmAcctLedger" and "LoadCharges
// frmAcctLedger"). False when a routine stopped on a failure.
bool LoadAccountLedger(Session& session, const AccountRef& account, AccountLedger& ledger);
// The same from the files' contents.
AccountLedger MakeAccountLedger(const std::vector<LedgerEntry>& entries,
                                const std::vector<NumberedTransaction>& payments);

// A date as the ledger shows it, "yyyy-mm/dd".
std::string LedgerDate(DayNumber day);
// An amount as the ledger shows it, "#,##0.00" right-aligned in 8 characters.
std::string LedgerAmount(Money amount);
// The list's row texts: the first column ("n", or "»n" for a payment as
// Windows-1252 bytes), the date, the category's name, charge, paid, total
// paid, method, reference, memo.
inline constexpr int kLedgerColumns = 9;
std::vector<std::string> LedgerRowTexts(const LedgerRow& row, const CategoryNameLines& names);
// The print lines of every row, sorted as text (so in date order).
std::vector<std::string> LedgerPrintLines(const AccountLedger& ledger, const CategoryNameLines& names);

// Change Status: the category's balance set to 0 and its status to `letter`
// ("P", "Z" or "V"), on the record read again under its lock.
Posted ChangeCategoryStatus(Session& session, AccountRef& account, int category, char letter);

// Delete All Charges: the account's payments read from TRANS.DAT first; then,
// under the account file's lock, every balance set to 0 and "V", each payment
// subtracted from its category with "-", the record written, and the ledger
// file removed (the record put back when it cannot be).
Posted DeleteAllCharges(Session& session, AccountRef& account);

}  // namespace pv
