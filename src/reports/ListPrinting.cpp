/*
 * Shared printing helpers for the lists: the font choice and the blank-line question leave their
 * answer in session.lastAnswer, and ListPage prints the heading, each body line, and a
 * continuation page that repeats the column heading when the page runs low.
 */
#include "reports/ListPrinting.h"

#include "records/Printer.h"
#include "startup/PrintFonts.h"
#include "startup/ReportFrame.h"

namespace pv {

bool ChooseJobFont(Session& session, int job, const char* font, double size) {
  PrintValues& print = session.print;
  print.printJobNumber = job;
  print.recommendedFont = font;
  print.recommendedSize = size;
  FontSelectionRoutine(session);
  return session.lastAnswer != Answer::Cancel;
}

bool AskBlankLine(Session& session) {
  session.lastAnswer = session.dialogs.show(
      {"Print Blank Line?", {"Do you want to print a blank line after each entry for easier reading?"}, Buttons::YesNo});
  return session.lastAnswer == Answer::Yes;
}

void ListPage::start() {
  PrintHeading(session, title);
  session.printer->setFont(session.print.chosenFont, session.print.chosenFontSize);
  session.print.columnHeadingTab = headingColumn;
  if (!columnHeading.empty()) PrintBoldLine(session, columnHeading);
  session.printer->setBold(boldBody);
}

void ListPage::line(int column, const std::string& text, bool blankLine) {
  Printer& printer = *session.printer;
  printer.printLine(column, text);
  if (blankLine) printer.newLine();
  // Tested after the line and its blank line, so the page turns before the next line would start
  // with less than three lines' height left.
  if (printer.heightLeft() < 3 * printer.lineHeight()) continuation();
}

void ListPage::continuation() {
  PrintContinuationHeading(session, title);
  session.print.columnHeadingTab = headingColumn;
  if (!columnHeading.empty()) PrintBoldLine(session, columnHeading);
  session.printer->setBold(boldBody);
}

}  // namespace pv
