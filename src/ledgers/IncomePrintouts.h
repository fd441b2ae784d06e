#pragma once
// The printed income ledgers, audits, income analysis and spreadsheet, each
// after the font choice of its print job (a cancelled choice prints nothing
// and returns false). Voided payments print in none of them.
#include <string>
#include <vector>

#include "ledgers/IncomeLedger.h"

namespace pv {

inline constexpr int kIncomeSpreadsheetJob = 31;
inline constexpr int kIncomeLedgerJob = 32;
inline constexpr int kAuditJob = 33;
inline constexpr int kIncomeAnalysisJob = 48;

// Transactions `range` of the master ledger.
bool PrintMasterLedger(Session& session, const TransactionSource& source,
                       const LedgerCategoryLabels& labels, TransactionRange range);
// The transactions of `category` within `range`.
bool PrintCategoryLedger(Session& session, const TransactionSource& source,
                         const LedgerCategoryLabels& labels, int category, TransactionRange range);
// The audit's lines, then its analysis and summary on a page section of its
// own, the footer and "Operation complete.".
bool PrintAudit(Session& session, const TransactionSource& source, const LedgerCategoryLabels& labels,
                const AuditRequest& request, const AccountNames& names);
// The analysis list's lines under the heading "Income Analysis".
bool PrintIncomeAnalysis(Session& session, const std::vector<std::string>& lines);
bool PrintIncomeSpreadsheet(Session& session, const IncomeByMonth& income, const LedgerCategoryLabels& labels);

}  // namespace pv
