#pragma once
// The print choice shared while the program runs: the printer's fonts, the
// default and chosen font of the current job, the suggestion shown for it, the
// job's number and its position adjustments, and the payment receipt's own choice.
#include <cstdint>
#include <string>
#include <vector>

namespace pv {

struct PrintValues {
  std::vector<std::string> printerFonts;
  std::string defaultFont;
  double defaultFontSize = 11;
  std::string chosenFont;
  double chosenFontSize = 11;
  std::string recommendedFont;  // shown, not applied
  double recommendedSize = 0;
  int printJobNumber = 0;       // 1 to 69
  std::int16_t verticalAdjustment = 0;    // steps of 90 twips
  std::int16_t horizontalAdjustment = 0;  // print columns (50 twips in label and card layouts)
  int columnHeadingTab = 1;     // where a report's bold column heading line starts

  // Print job 59, the payment receipt, read at start.
  std::string receiptFont;
  double receiptFontSize = 0;
  std::int16_t receiptHorizontalAdjustment = 0;
};

}  // namespace pv
