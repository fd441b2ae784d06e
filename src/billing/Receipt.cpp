/*
 * Prints a payment receipt on the session's printer: a bold, centred heading made of the location
 * name and year name, the payment's heading line, then the allocation lines joined three to a
 * printed line, then the signature line with a thank-you at a fixed column. After the text it asks
 * whether to form-feed. On any answer but Yes it draws a dashed cut line, and it ends the document
 * either way.
 */
#include "billing/Receipt.h"

#include <algorithm>

#include "records/Printer.h"

namespace pv {
namespace {

constexpr int kAllocationsPerLine = 3;
constexpr int kThankYouColumn = 67;
constexpr int kDashedLineEnd = 10900;  // twips from the left edge

// locationNumber counts from 1 into locationNames. A number of 0, a negative one or one past the
// list gives an empty name, so the heading then begins with " * ".
std::string LocationName(const Settings& settings) {
  const int n = settings.locationNumber;
  if (n < 1 || n > static_cast<int>(settings.locationNames.size())) return {};
  return settings.locationNames[static_cast<std::size_t>(n - 1)];
}

}  // namespace

void PrintReceipt(Session& session, const std::vector<std::string>& lines) {
  Printer* printer = session.printer;
  if (printer == nullptr || lines.empty()) return;
  const PrintValues& print = session.print;
  printer->setFont(print.receiptFont, print.receiptFontSize);
  // The adjustment shifts the left margin of the text lines. Values below -1 are held at -1, so
  // with the +3 below no line starts left of column 2.
  const int m = std::max<int>(-1, print.receiptHorizontalAdjustment);

  printer->newLine();
  printer->setBold(true);
  printer->printCentred(LocationName(session.settings) + " * " + session.settings.yearName);
  printer->newLine();
  printer->printCentred("* * Receipt for Payment * *");
  printer->setBold(false);
  printer->newLine();
  printer->printLine(m + 3, lines[0]);
  printer->newLine();
  for (std::size_t first = 1; first < lines.size(); first += kAllocationsPerLine) {
    std::string printed;
    for (std::size_t i = first; i < lines.size() && i < first + kAllocationsPerLine; ++i) printed += lines[i] + ",  ";
    printer->printLine(m + 3, printed);
  }
  printer->newLine();
  printer->newLine();
  printer->printAt(m + 3, "By _________________________________________");
  printer->printAt(kThankYouColumn, "Thank You!");
  printer->newLine();

  const Answer answer =
      session.dialogs.show({"Receipt", {"Form Feed the Receipt?"}, Buttons::YesNo, Icon::None});
  if (answer != Answer::Yes) {
    printer->newLine();
    printer->newLine();
    // The dash count fills kDashedLineEnd twips at the printer's average character width; at 120
    // twips a character that is 10900 / 120 = 90 dashes. The max keeps a zero width from dividing
    // by zero.
    printer->drawText(0, printer->currentY, std::string(kDashedLineEnd / std::max(1, printer->averageCharWidth()), '-'));
  }
  printer->endDoc();
}

}  // namespace pv
