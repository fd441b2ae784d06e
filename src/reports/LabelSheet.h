#pragma once
// Where each adhesive label of a label job goes on its stock. Label tops are
// one inch apart; a sheet holds columns of ten labels (two on 1 x 4 stock,
// three on 1 x 2 5/8 stock) and continuous form runs eleven labels to a page.
// Positions are twips from the paper's top left corner, moved by the job's
// adjustments: the vertical one in steps of 90 twips, the horizontal one in
// steps of 50.
//
// A full sheet (or eleven continuous-form labels) starts a new page, the next
// label at the first label's top, so no label ever lands on another or off
// the sheet. The new page is ejected when the next label comes, so a job that
// fills its last sheet exactly leaves no empty page behind.
#include <cstdint>
#include <string_view>

#include "records/Printer.h"

namespace pv {

// The label stock, in the order of the window's choices (optType).
enum class LabelStock { ContinuousForm = 0, OneByFour = 1, OneByTwoFiveEighths = 2 };

constexpr int kLabelsPerColumn = 10;
constexpr int kLabelPitch = 1440;  // one inch from a label's top to the next

// The labels of one page: 11 continuous-form labels, 20 on 1 x 4, 30 on 1 x 2 5/8.
int LabelsPerPage(LabelStock stock);

class LabelSheet {
 public:
  LabelSheet(Printer& printer, LabelStock stock, std::int16_t verticalAdjustment,
             std::int16_t horizontalAdjustment);

  // Counts the next label, takes its left edge and top, and puts the print
  // position at its top (on a new page when the last one is full).
  void startLabel();
  // One line of the label from its left edge; the print position moves down a line.
  void line(std::string_view text);
  // The empty line after the label (none after the 10th of a 1 x 4 page), then
  // the change of column or page that the label completes.
  void endLabel();

  // Labels placed on the page so far.
  int counter() const { return counter_; }
  int x() const { return x_; }
  int top() const { return y_; }

 private:
  Printer& printer_;
  LabelStock stock_;
  int firstTop_;     // the value y returns to: one pitch above the first label
  int horizontal_;   // the horizontal adjustment in twips
  int counter_ = 0;
  int x_ = 0;
  int y_ = 0;
  bool pageFull_ = false;
};

}  // namespace pv
