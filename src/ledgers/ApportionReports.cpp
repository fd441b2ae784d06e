/*
 * Builds the apportionment reports from a transaction source. ClassIncome and MasterApportionment
 * walk every transaction through EachCountedSlot and add each counted slot into 13-entry money
 * arrays. The line builders turn those arrays into display or print text, and the print functions
 * send them to the printer. A caller computes the sums first and then passes them to
 * PrintClassIncomeReport or PrintMasterApportionment. Each print function returns false, with
 * nothing printed, when ChooseJobFont fails; otherwise it ends with the footer and the
 * operation-complete message.
 */
#include "ledgers/ApportionReports.h"

#include "ledgers/IncomeLedger.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/Printer.h"
#include "reports/ListPrinting.h"
#include "startup/ReportFrame.h"

namespace pv {
namespace {

// Calls `add(class, amount)` for each slot of a payment that counts.
template <typename Add>
void EachCountedSlot(const TransactionRecord& record, std::int64_t classCount, Add&& add) {
  if (IsVoided(record)) return;
  // Slot 0 is never read; slots run from 1 to the last index of ApportionClass.
  for (std::size_t slot = 1; slot < record.ApportionClass.size(); ++slot) {
    const int cls = record.ApportionClass[slot];
    // ClassIncome passes its own class number as the bound, so classes above it are dropped here
    // and its equality test keeps just the one class.
    if (cls < 1 || cls > classCount) continue;
    add(cls, record.ApportionAmount[slot]);
  }
}

}  // namespace

std::string ClassDescriptionLine(int classNumber, const ClassRecord& record) {
  // Only the teacher's trailing blanks are trimmed, because it is the last column; the other three
  // fields are padded so the teacher column lines up.
  std::string teacher = record.Teacher;
  while (!teacher.empty() && teacher.back() == ' ') teacher.pop_back();
  return RightAligned(std::to_string(classNumber), 3) + " " + Padded(record.Day, 4) + Padded(record.Time, 14) +
         Padded(record.Description, 14) + teacher;
}

std::array<Money, 13> ClassIncome(const TransactionSource& source, int classNumber) {
  std::array<Money, 13> income{};
  source(kEveryTransaction, [&](std::int64_t, const TransactionRecord& record) {
    const int month = CivilFromDay(record.PostingDate).month;
    EachCountedSlot(record, classNumber, [&](int cls, Money amount) {
      if (cls != classNumber) return;
      // The calendar month indexes the array directly: a March payment of 40.00 adds 40.00 to
      // income[3] and also to income[0].
      income[static_cast<std::size_t>(month)] += amount;
      income[0] += amount;
    });
  });
  return income;
}

std::vector<std::string> ClassIncomeLines(const std::array<Money, 13>& income, const std::string& description) {
  std::vector<std::string> lines{"Class Income Apportionment Report", ""};
  for (int month = 1; month <= 12; ++month)
    lines.push_back(std::string(17, ' ') + Padded(MonthName(month), 9) + "  " +
                    RightAligned(FormatCurrency(income[static_cast<std::size_t>(month)]), 10));
  lines.emplace_back();
  lines.push_back(std::string(17, ' ') + "Total" + std::string(6, ' ') + RightAligned(FormatCurrency(income[0]), 10));
  lines.emplace_back();
  lines.push_back(description);
  return lines;
}

bool PrintClassIncomeReport(Session& session, const std::array<Money, 13>& income, const std::string& description) {
  if (!ChooseJobFont(session, kClassIncomeReportJob, "Courier  or  Courier New", 12)) return false;
  ListPage page{session, "Class Income Apportionment Report", description + std::string(5, ' '), false, 1};
  page.start();
  const std::vector<std::string> lines = ClassIncomeLines(income, description);
  // The month lines and the total line: the list's lines 3 to 16 without the description.
  for (std::size_t i = 2; i + 2 < lines.size(); ++i) page.line(1, std::string(12, ' ') + lines[i], false);
  PrintFooter(session);
  MsgOperationComplete(session);
  return true;
}

// September becomes 1, December 4, January 5 and August 12; MasterApportionment subtracts 1 to get
// the column.
int SchoolYearMonth(int calendarMonth) { return calendarMonth >= 9 ? calendarMonth - 8 : calendarMonth + 4; }

std::vector<ClassMonths> MasterApportionment(const TransactionSource& source, std::int64_t classCount) {
  // Each class gets a row, plus the unused row 0; a negative count gives only that row, so the
  // report lists no class.
  std::vector<ClassMonths> sums(static_cast<std::size_t>(classCount < 0 ? 0 : classCount) + 1);
  source(kEveryTransaction, [&](std::int64_t, const TransactionRecord& record) {
    const int month = CivilFromDay(record.PostingDate).month;
    // A posting date whose month is outside 1 to 12 adds to no class.
    if (month < 1 || month > 12) return;
    const auto column = static_cast<std::size_t>(SchoolYearMonth(month) - 1);
    EachCountedSlot(record, classCount, [&](int cls, Money amount) {
      ClassMonths& row = sums[static_cast<std::size_t>(cls)];
      row[column] += amount;
      row[12] += amount;
    });
  });
  return sums;
}

std::vector<std::string> MasterApportionmentRow(int classNumber, const ClassMonths& months) {
  // Fourteen texts: the number, then the twelve months and the total in array order.
  std::vector<std::string> row{RightAligned(std::to_string(classNumber), 3)};
  for (Money m : months) row.push_back(FormatCurrency(m));
  return row;
}

std::string MasterApportionmentAmounts(const ClassMonths& months) {
  std::string line;
  for (std::size_t i = 0; i < months.size(); ++i) {
    if (i > 0) line += ' ';
    line += RightAligned(GroupedMoney(months[i]), 9);
  }
  return line;
}

bool PrintMasterApportionment(Session& session, const std::vector<ClassMonths>& sums,
                              const std::vector<ClassRecord>& classes) {
  if (!ChooseJobFont(session, kMasterApportionmentJob, "Courier New  or  Condensed", 8)) return false;
  PrintHeading(session, "Class Income Distribution Master List");
  Printer& printer = *session.printer;
  printer.setFont(session.print.chosenFont, session.print.chosenFontSize);
  session.print.columnHeadingTab = 1;
  PrintBoldLine(session, kMasterApportionmentHeading);
  for (std::size_t cls = 1; cls < sums.size(); ++cls) {
    // A class number beyond the end of `classes` prints with an empty record, so its line shows
    // only the number.
    const ClassRecord record = cls <= classes.size() ? classes[cls - 1] : ClassRecord{};
    printer.printLine(4, ClassDescriptionLine(static_cast<int>(cls), record));
    printer.printLine(2, MasterApportionmentAmounts(sums[cls]));
    // A new page starts once the position passes 14400 or less than three line heights remain. The
    // new page repeats the caption with its page number and the bold heading, so every page shows
    // the month columns.
    if (printer.currentY + printer.printableTop() > 14400 || printer.heightLeft() < 3 * printer.lineHeight()) {
      printer.newPage();
      printer.printLine(84, " CLASS INCOME DISTRIBUTION MASTER LIST - Page" + std::to_string(printer.page()));
      printer.newLine();
      printer.newLine();
      PrintBoldLine(session, kMasterApportionmentHeading);
    }
  }
  PrintFooter(session);
  MsgOperationComplete(session);
  return true;
}

}  // namespace pv
