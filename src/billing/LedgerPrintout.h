#pragma once
// The printed account ledger: every charge and payment of the account in date
// order (all of them, however many), then its totals.
#include <string>
#include <vector>

#include "billing/AccountLedger.h"

namespace pv {

inline constexpr int kAccountLedgerPrintJob = 21;
inline constexpr const char* kLedgerColumnHeading =
    "Date    Category        Charge        Paid  TotalPd    Reference         Memo";

// "00042 Smith, Mary - Account Ledger": the account number, the stored name
// right-trimmed.
std::string LedgerPrintTitle(const AccountRef& account, const std::string& storedName);

// After the font choice of its print job (cancelled: nothing prints, false):
// the report heading, the bold column heading, the print lines from their
// sixth character (the year left off), a new page headed by the title and
// " (cont)" when less than three lines are left, the totals, the footer.
bool PrintAccountLedger(Session& session, const std::string& title, const AccountLedger& ledger,
                        const CategoryNameLines& names);

}  // namespace pv
