/*
 * Moves one print position shared by every printer. Printing advances it by the measured width of
 * the text, Tab columns are average character widths apart, and a line end drops it by one line
 * height.
 */
#include "records/Printer.h"

namespace pv {

void Printer::print(std::string_view text) {
  drawText(currentX, currentY, text);
  currentX += textWidth(text);
}

void Printer::tab(int column) {
  if (column < 1) column = 1;
  const int x = (column - 1) * averageCharWidth();
  if (currentX > x) newLine();
  currentX = x;
}

void Printer::newLine() {
  currentX = 0;
  currentY += lineHeight();
}

void Printer::printCentred(std::string_view text) {
  currentX = (pageWidth() - textWidth(text)) / 2;
  print(text);
  newLine();
}

}  // namespace pv
