#pragma once
// Printing statements: each account's page placed on the printer in the
// statement font, its print document ended, and only then the account's
// previous statement date and balance written back. The records are read once
// for the run, each file under its own lock released before anything is
// printed or asked, so no account file is held while a box waits.
#include <functional>
#include <string>
#include <vector>

#include "receivables/StatementPage.h"
#include "receivables/StatementRuns.h"
#include "records/Printer.h"

namespace pv {

inline constexpr int kMasterListPrintJob = 7;
inline constexpr int kClassListPrintJob = 8;
inline constexpr int kStatementPrintJob = 9;

// The statement font chosen for print job 9 and the page's adjustments.
struct StatementFont {
  std::string name;
  double size = 12;
};

// Places the page's lines: a line with `y` starts there, the others follow
// line after line; pieces go to their Tab column or their `x`; a centred line
// is centred on the page. The print document is left open.
void PrintStatementPage(Printer& printer, const StatementPage& page, const StatementFont& font);

// What a run printed, and the accounts it could not finish.
struct StatementsPrinted {
  int printed = 0;
  // "F-00007" for each account whose page stopped at a member who could not
  // be found: its page was finished, its record left alone.
  std::vector<std::string> unfinished;
};

// The page of one account as the run's records give it: the account's
// record and, for a family, its members looked up among `records.students`.
// False when the account has no record in the run's read.
bool MakeStatementOf(const AccountRecords& records, const ReceivableAccount& account, const StatementRun& run,
                     const CategoryNameLines& names, StatementPage& page);

// Prints the statements of `accounts` (from `records`), each its own print
// document, and writes each account's previous statement back once its page
// is printed. `ask`, when given, is asked before each account: Yes prints,
// No passes over it, Cancel ends the pass of its kind (students, then
// families). The progress bar moves by one per account offered.
using AskForAccount = std::function<Answer(const ReceivableAccount&, Money balance)>;
StatementsPrinted PrintStatements(Session& session, const AccountRecords& records,
                                  const std::vector<const ReceivableAccount*>& accounts, const StatementRun& run,
                                  const CategoryNameLines& names, const StatementFont& font,
                                  const AskForAccount& ask = {});

// The "Print A Statement for . . ." question of You Select: the name, " -
// Balance Due: " and the balance ("#,##0.00"); No is the default.
MessageBox AskStatementFor(const ReceivableAccount& account, Money balance);

// The box after a run that could not finish some accounts' statements.
MessageBox UnfinishedStatementsBox(const std::vector<std::string>& accounts);

}  // namespace pv
