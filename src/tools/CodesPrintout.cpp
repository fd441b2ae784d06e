/*
 * Prints the student codes in two columns after the user picks a font; a cancelled font choice
 * prints nothing.
 */
#include "tools/CodesPrintout.h"

#include "records/Printer.h"
#include "startup/PrintFonts.h"
#include "startup/ReportFrame.h"

namespace pv {
namespace {

constexpr int kLines = 27;
constexpr int kColumn = 15;

std::string EntryOf(const CodeTable& table, int entry) {
  // Entries past 53 print as 22 blanks.
  if (entry > kLastDefinableCode) return std::string(kCodeEntryLength, ' ');
  if (entry < static_cast<int>(table.size())) return table[static_cast<std::size_t>(entry)];
  return DefaultCodeEntry(entry);
}

}  // namespace

bool PrintCodes(Session& session, const CodeTable& table) {
  PrintValues& print = session.print;
  print.printJobNumber = kCodesPrintJob;
  print.recommendedFont = "Courier  or  Courier New";
  print.recommendedSize = 12;
  FontSelectionRoutine(session);
  if (session.lastAnswer == Answer::Cancel) return false;

  PrintHeading(session, "Student Codes");
  Printer& printer = *session.printer;
  printer.setFont(print.chosenFont, print.chosenFontSize);
  // The code list keeps its column whatever the adjustment; only the footer moves.
  for (int i = 1; i <= kLines; ++i)
    printer.printLine(kColumn, EntryOf(table, i) + std::string(10, ' ') + EntryOf(table, i + kLines));
  PrintFooter(session);
  return true;
}

}  // namespace pv
