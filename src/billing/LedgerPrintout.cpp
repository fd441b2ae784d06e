/*
 * Prints an account's ledger once a font is chosen: a heading, a bold column heading, one line per
 * entry from LedgerPrintLines with the year cut off, then a totals line. When fewer than three
 * line heights remain, a new page begins with the title marked "(cont)" and the column heading
 * repeated.
 */
#include "billing/LedgerPrintout.h"

#include <algorithm>
#include <cstdio>

#include "records/MoneyText.h"
#include "records/Printer.h"
#include "startup/PrintFonts.h"
#include "startup/ReportFrame.h"

namespace pv {
namespace {

constexpr int kLinesKeptFree = 3;
constexpr std::size_t kYearLength = 5;  // "yyyy-", left off the printed date

void PrintColumnHeading(Printer& printer, int m) {
  printer.setBold(true);
  printer.printLine(1, std::string(static_cast<std::size_t>(m + 3), ' ') + kLedgerColumnHeading);
  printer.setBold(false);
}

}  // namespace

std::string LedgerPrintTitle(const AccountRef& account, const std::string& storedName) {
  char number[8];
  // The account number is padded to five digits, so account 42 gives "00042". Trailing blanks of
  // the name are dropped, and an all-blank name becomes empty because npos + 1 wraps to 0.
  std::snprintf(number, sizeof number, "%05d", static_cast<int>(account.number));
  std::string name = storedName;
  name.erase(name.find_last_not_of(' ') + 1);
  return std::string(number) + " " + name + " - Account Ledger";
}

bool PrintAccountLedger(Session& session, const std::string& title, const AccountLedger& ledger,
                        const CategoryNameLines& names) {
  PrintValues& print = session.print;
  print.printJobNumber = kAccountLedgerPrintJob;
  print.recommendedFont = "Courier  or  Courier New";
  print.recommendedSize = 10;
  FontSelectionRoutine(session);
  if (session.lastAnswer == Answer::Cancel) return false;

  // The horizontal adjustment is held at -3 or more, so m + 3, the smallest indent used, never
  // drops below 0.
  const int m = std::max<int>(print.horizontalAdjustment, -3);
  PrintHeading(session, title);
  Printer& printer = *session.printer;
  printer.setFont(print.chosenFont, print.chosenFontSize);
  PrintColumnHeading(printer, m);
  for (const std::string& line : LedgerPrintLines(ledger, names)) {
    if (printer.heightLeft() < kLinesKeptFree * printer.lineHeight()) {
      printer.newPage();
      printer.currentY = print.verticalAdjustment * 90 + 365;
      printer.setBold(true);
      printer.printLine(m + 3, title + " (cont)");
      printer.setBold(false);
      printer.newLine();
      PrintColumnHeading(printer, m);
    }
    // Each line loses its first five characters, the "yyyy-" of the date; a line of five
    // characters or fewer prints blank.
    printer.printLine(m + 4, line.size() > kYearLength ? line.substr(kYearLength) : std::string());
  }
  printer.newLine();
  printer.printLine(m + 5, "Total Charges = " + FormatCurrency(ledger.totalCharges) + "     Total Payments = " +
                               FormatCurrency(ledger.totalPayments) + "     Current Balance = " +
                               FormatCurrency(ledger.balance()));
  PrintFooter(session);
  return true;
}

}  // namespace pv
