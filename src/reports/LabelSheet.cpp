/*
 * Places the lines of one label job on the printer: startLabel moves the print position to the
 * next label's column and top, line prints each line from that left edge, and endLabel sends the
 * top back to the first label's when a column or page fills.
 */
#include "reports/LabelSheet.h"

namespace pv {

// The fallback covers a stock value outside the three named ones.
int LabelsPerPage(LabelStock stock) {
  switch (stock) {
    case LabelStock::ContinuousForm: return 11;
    case LabelStock::OneByFour: return 20;
    case LabelStock::OneByTwoFiveEighths: return 30;
  }
  return 20;
}

// With no adjustments the first top is -720, so the first label, one pitch lower, starts at 720
// twips; a vertical adjustment of 2 gives 900.
LabelSheet::LabelSheet(Printer& printer, LabelStock stock, std::int16_t verticalAdjustment,
                       std::int16_t horizontalAdjustment)
    : printer_(printer),
      stock_(stock),
      firstTop_(verticalAdjustment * 90 - 720),
      horizontal_(horizontalAdjustment * 50),
      y_(firstTop_) {}

void LabelSheet::startLabel() {
  if (pageFull_) {
    printer_.newPage();
    pageFull_ = false;
  }
  ++counter_;
  const int column = (counter_ - 1) / kLabelsPerColumn;  // 0, 1 or 2
  switch (stock_) {
    case LabelStock::ContinuousForm:
      x_ = horizontal_ + 720;
      break;
    case LabelStock::OneByFour:
      x_ = horizontal_ + (column == 0 ? 680 : 6380);
      break;
    case LabelStock::OneByTwoFiveEighths:
      x_ = horizontal_ + (column == 0 ? 305 : column == 1 ? 4200 : 8200);
      break;
  }
  y_ += kLabelPitch;
  printer_.currentX = x_;
  printer_.currentY = y_;
}

void LabelSheet::line(std::string_view text) {
  printer_.currentX = x_;
  printer_.print(text);
  printer_.newLine();
}

void LabelSheet::endLabel() {
  const bool columnEnds = stock_ != LabelStock::ContinuousForm && counter_ % kLabelsPerColumn == 0;
  if (!(stock_ == LabelStock::OneByFour && counter_ == kLabelsPerColumn)) printer_.newLine();
  if (counter_ >= LabelsPerPage(stock_)) {
    pageFull_ = true;
    counter_ = 0;
    y_ = firstTop_;
  } else if (columnEnds) {
    y_ = firstTop_;
  }
}

}  // namespace pv
