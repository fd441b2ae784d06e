/*
 * Prints the income ledgers, the audit, the income analysis and the income spreadsheet. Each
 * printout first runs its job's font choice and returns false, printing nothing, when that choice
 * is cancelled. The ledgers and the audit read transactions one at a time from a TransactionSource
 * callback and keep a running sum of AllocatedAmount. They write each line through LedgerPage,
 * which starts a fresh headed page when the page runs low. The analysis and spreadsheet take
 * ready-made lines and print them through ListPage. Every printout ends with the footer and the
 * "Operation complete" message.
 */
#include "ledgers/IncomePrintouts.h"

#include "records/Dialogs.h"
#include "records/MessageBoxes.h"
#include "records/Printer.h"
#include "reports/ListPrinting.h"
#include "startup/ReportFrame.h"

namespace pv {
namespace {

// Before the font choice: a current size the report's columns cannot take is
// announced, so that the choice that follows can mend it.
void WarnFontSize(Session& session, double largest) {
  // A size of zero or less, or one above `largest`, shows the warning. For example, 12 with a
  // largest of 10 warns, and 10 does not. The font choice still follows either way.
  const double size = session.print.chosenFontSize;
  if (size > 0 && size <= largest) return;
  session.dialogs.show({"Print Problem", {"The current font configuration is not valid."}, Buttons::Ok});
}

// The ledgers' and audits' page: its body from `column`, and a new page headed
// by the page number, the Location and the title, then the column heading,
// when less than three lines' height is left.
struct LedgerPage {
  Session& session;
  std::string title;
  std::string columnHeading;
  int column = 1;

  // Must be called once before line(). It prints the first heading and sets the chosen font, so
  // the later lines use that font.
  void start() {
    PrintHeading(session, title);
    session.printer->setFont(session.print.chosenFont, session.print.chosenFontSize);
    session.print.columnHeadingTab = column;
    PrintBoldLine(session, columnHeading);
  }
  // Prints the line first and then checks the room that is left. A full page is therefore never
  // left without a following heading, and the final line never opens an empty page.
  void line(const std::string& text) {
    Printer& printer = *session.printer;
    printer.printLine(column, text);
    // Three line heights is the threshold. With a line height of 200, a page break happens once
    // less than 600 is left after printing.
    if (printer.heightLeft() >= 3 * printer.lineHeight()) return;
    printer.newPage();
    printer.setBold(true);
    // Places the repeated heading at a fixed offset shifted by the user's vertical adjustment. For
    // example, an adjustment of 2 gives 2 * 90 + 365 = 545.
    printer.currentY = session.print.verticalAdjustment * 90 + 365;
    printer.printCentred(std::to_string(printer.page()) + " - Studio " + std::to_string(session.locationNumber()) +
                         "  " + title);
    printer.newLine();
    printer.setBold(false);
    // Restores the tab for the column heading on every new page, because the same tab field is
    // shared with other printing code.
    session.print.columnHeadingTab = column;
    PrintBoldLine(session, columnHeading);
  }
};

// Updates the dialog only on every 256th record, with the value scaled to 0–1000. For example,
// done 512 of all 2000 gives 256.0. An `all` of zero or less never updates, which avoids dividing
// by zero.
void ShowProgress(Session& session, std::int64_t done, std::int64_t all) {
  if (all > 0 && done % 256 == 0) session.dialogs.progress().setValue(1000.0 * static_cast<double>(done) / all);
}

// A voided payment, and a damaged record naming no category, print nowhere.
bool Counted(const TransactionRecord& record) {
  return !IsVoided(record) && InLedgerCategories(record.CategoryNumber);
}

}  // namespace

bool PrintMasterLedger(Session& session, const TransactionSource& source,
                       const LedgerCategoryLabels& labels, TransactionRange range) {
  WarnFontSize(session, 10);
  if (!ChooseJobFont(session, kIncomeLedgerJob, "Courier New  or  Condensed", 8)) return false;
  LedgerPage page{session, "Master Income Ledger", kMasterLedgerHeading, 1};
  page.start();
  Money running;
  source(range, [&](std::int64_t n, const TransactionRecord& record) {
    // The progress counts from the start of the range. For range 101–600, record 101 is 0 of 500.
    ShowProgress(session, n - range.from, range.to - range.from + 1);
    if (!Counted(record)) return;
    // The running sum includes only printed records, so each line shows the total so far of the
    // lines above it.
    running += record.AllocatedAmount;
    page.line(MasterLedgerLine(n, record, labels, running));
  });
  PrintFooter(session);
  MsgOperationComplete(session);
  return true;
}

bool PrintCategoryLedger(Session& session, const TransactionSource& source,
                         const LedgerCategoryLabels& labels, int category, TransactionRange range) {
  // A category outside the ledger categories prints nothing and returns false before any font
  // choice is shown.
  if (!InLedgerCategories(category)) return false;
  WarnFontSize(session, 10);
  if (!ChooseJobFont(session, kIncomeLedgerJob, "Courier New  or  Condensed", 8)) return false;
  LedgerPage page{session, CategoryLabel(labels, category) + " Income Ledger", kCategoryLedgerHeading, 1};
  page.start();
  Money running;
  source(range, [&](std::int64_t n, const TransactionRecord& record) {
    ShowProgress(session, n - range.from, range.to - range.from + 1);
    // Only the category number selects a record here, so the Counted filter is not applied.
    if (record.CategoryNumber != category) return;
    running += record.AllocatedAmount;
    page.line(CategoryLedgerLine(n, record, labels, running));
  });
  PrintFooter(session);
  MsgOperationComplete(session);
  return true;
}

bool PrintAudit(Session& session, const TransactionSource& source, const LedgerCategoryLabels& labels,
                const AuditRequest& request, const AccountNames& names) {
  if (!ChooseJobFont(session, kAuditJob, "Courier New  or  Condensed", 8)) return false;
  const std::string title = AuditPrintTitle(request);
  LedgerPage page{session, title, kAuditHeading, 8};
  page.start();
  IncomeSums sums;
  Money running;
  // The progress here is measured against the session's whole transaction count, not against the
  // range, because an audit range always runs to kEveryTransaction.to.
  const std::int64_t count = session.transactionCount;
  // Only a Special audit starts from the request's own first transaction. Every other kind starts
  // at 1, and InAudit then picks the records.
  const TransactionRange range{request.kind == AuditKind::Special ? request.from : 1, kEveryTransaction.to};
  source(range, [&](std::int64_t n, const TransactionRecord& record) {
    ShowProgress(session, n, count);
    if (!Counted(record) || !InAudit(request, n, record)) return;
    running += record.AllocatedAmount;
    sums.add(record);
    page.line(AuditLine(n, record, labels, names.of(record.AccountCode), running));
  });
  Printer& printer = *session.printer;
  const std::vector<std::string> summary = AuditSummaryLines(sums, labels, title, session.locationNumber());
  // Keeps the summary together. If its lines plus four more line heights do not fit, it starts a
  // new page. For example, 10 lines at height 200 need 2800 left. Otherwise it only leaves a blank
  // line.
  if (printer.heightLeft() < static_cast<int>(summary.size() + 4) * printer.lineHeight()) {
    printer.newPage();
    printer.currentY = session.print.verticalAdjustment * 90 + 365;
  } else {
    printer.newLine();
  }
  for (std::size_t i = 0; i < summary.size(); ++i) {
    // The first three summary lines print in bold, and the rest print plain.
    printer.setBold(i < 3);
    printer.printLine(8, summary[i]);
    if (printer.heightLeft() < 3 * printer.lineHeight()) printer.newPage();
  }
  printer.setBold(false);
  PrintFooter(session);
  MsgOperationComplete(session);
  return true;
}

bool PrintIncomeAnalysis(Session& session, const std::vector<std::string>& lines) {
  if (!ChooseJobFont(session, kIncomeAnalysisJob, "Courier  or  CourierNew", 12)) return false;
  ListPage page{session, "Income Analysis", {}, false, 1};
  page.start();
  for (const std::string& line : lines) page.line(8, line, false);
  PrintFooter(session);
  MsgOperationComplete(session);
  return true;
}

bool PrintIncomeSpreadsheet(Session& session, const IncomeByMonth& income, const LedgerCategoryLabels& labels) {
  WarnFontSize(session, 11);
  if (!ChooseJobFont(session, kIncomeSpreadsheetJob, "Courier New", 7)) return false;
  // Clamps the adjustment to at least -1 and writes it back to the session, so the column is at
  // least 1. For example, -3 becomes -1 and gives column 1, while 2 gives column 4.
  if (session.print.horizontalAdjustment < -1) session.print.horizontalAdjustment = -1;
  const int column = session.print.horizontalAdjustment + 2;
  ListPage page{session, "Income Spreadsheet", kSpreadsheetHeading, false, column};
  page.start();
  for (const std::string& line : SpreadsheetLines(income, labels)) page.line(column, line, false);
  PrintFooter(session);
  MsgOperationComplete(session);
  return true;
}

}  // namespace pv
