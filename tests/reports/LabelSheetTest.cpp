/*
 * Drives a LabelSheet over a RecordingPrinter and checks where labels land on each of the three
 * label stocks. Every label is a startLabel call, any number of line calls and an endLabel call,
 * in that order. The sheet works out the page, column and top of each label from the stock and the
 * two adjustments, and steps down one printed line per line call. The cases cover each column's
 * top and foot, the first label of page 2, shifted positions, the per-label counter, and a last
 * sheet filled exactly.
 */
#include "reports/LabelSheet.h"

#include <gtest/gtest.h>

#include <string>

#include "RecordingPrinter.h"

namespace pv::test {
namespace {

// Page and twip position of one label's first line.
struct Placed {
  int page, x, y;
};

// Prints `count` labels of two lines ("Label n" and an address line) and
// returns where each label's first line went.
std::vector<Placed> PlaceLabels(LabelStock stock, int count, std::int16_t vertical, std::int16_t horizontal,
                                RecordingPrinter& printer) {
  // The vertical and horizontal adjustments are passed as given; the sheet does the scaling.
  LabelSheet sheet(printer, stock, vertical, horizontal);
  for (int n = 1; n <= count; ++n) {
    sheet.startLabel();
    sheet.line("Label " + std::to_string(n));
    sheet.line("1 Main Street");
    sheet.endLabel();
  }
  std::vector<Placed> placed;
  // Only texts starting with "Label " are kept, so there is one entry per label, in print order.
  for (const PrintedText& t : printer.texts)
    if (t.text.rfind("Label ", 0) == 0) placed.push_back({t.page, t.x, t.y});
  return placed;
}

TEST(LabelSheet, PlacesEveryLabelOnItsStock) {
  // Tops are one inch apart from VerticalAdjustment x 90 + 720; columns sit at
  // the stock's left edges plus HorizontalAdjustment x 50.
  struct Case {
    const char* what;
    LabelStock stock;
    int count;
    std::int16_t vertical, horizontal;
    int label;  // 1-based
    Placed expected;
  } cases[] = {
      {"1 x 4, first", LabelStock::OneByFour, 25, 0, 0, 1, {1, 680, 720}},
      {"1 x 4, foot of the left column", LabelStock::OneByFour, 25, 0, 0, 10, {1, 680, 720 + 9 * 1440}},
      {"1 x 4, top of the right column", LabelStock::OneByFour, 25, 0, 0, 11, {1, 6380, 720}},
      {"1 x 4, foot of the right column", LabelStock::OneByFour, 25, 0, 0, 20, {1, 6380, 720 + 9 * 1440}},
      {"1 x 4, 21st on page 2", LabelStock::OneByFour, 25, 0, 0, 21, {2, 680, 720}},
      {"1 x 4, 25th", LabelStock::OneByFour, 25, 0, 0, 25, {2, 680, 720 + 4 * 1440}},
      {"1 x 2 5/8, first", LabelStock::OneByTwoFiveEighths, 31, 0, 0, 1, {1, 305, 720}},
      {"1 x 2 5/8, 10th", LabelStock::OneByTwoFiveEighths, 31, 0, 0, 10, {1, 305, 13680}},
      {"1 x 2 5/8, second column", LabelStock::OneByTwoFiveEighths, 31, 0, 0, 11, {1, 4200, 720}},
      {"1 x 2 5/8, third column", LabelStock::OneByTwoFiveEighths, 31, 0, 0, 21, {1, 8200, 720}},
      {"1 x 2 5/8, 30th", LabelStock::OneByTwoFiveEighths, 31, 0, 0, 30, {1, 8200, 13680}},
      {"1 x 2 5/8, 31st on page 2 at the top", LabelStock::OneByTwoFiveEighths, 31, 0, 0, 31, {2, 305, 720}},
      {"continuous, first", LabelStock::ContinuousForm, 12, 0, 0, 1, {1, 720, 720}},
      {"continuous, 11th", LabelStock::ContinuousForm, 12, 0, 0, 11, {1, 720, 720 + 10 * 1440}},
      {"continuous, 12th on a new page", LabelStock::ContinuousForm, 12, 0, 0, 12, {2, 720, 720}},
      {"adjusted 1 x 4, first", LabelStock::OneByFour, 21, 2, -3, 1, {1, 680 - 150, 720 + 180}},
      {"adjusted 1 x 4, right column", LabelStock::OneByFour, 21, 2, -3, 11, {1, 6380 - 150, 720 + 180}},
      {"adjusted 1 x 4, page 2", LabelStock::OneByFour, 21, 2, -3, 21, {2, 680 - 150, 720 + 180}},
      {"adjusted 1 x 2 5/8", LabelStock::OneByTwoFiveEighths, 31, -4, 5, 31, {2, 305 + 250, 720 - 360}},
      {"adjusted continuous", LabelStock::ContinuousForm, 12, 1, 2, 12, {2, 720 + 100, 720 + 90}},
  };
  for (const Case& c : cases) {
    // A fresh printer for each case, so pages and texts start again.
    RecordingPrinter printer;
    printer.setFont("Courier New", 10);
    const auto placed = PlaceLabels(c.stock, c.count, c.vertical, c.horizontal, printer);
    ASSERT_EQ(placed.size(), static_cast<size_t>(c.count)) << c.what;
    // Label numbers are 1-based, so label 21 is index 20.
    const Placed& p = placed[c.label - 1];
    EXPECT_EQ(p.page, c.expected.page) << c.what;
    EXPECT_EQ(p.x, c.expected.x) << c.what;
    EXPECT_EQ(p.y, c.expected.y) << c.what;
  }
}

TEST(LabelSheet, LinesRunDownFromTheLabelsTopAndAnEmptyLineFollows) {
  RecordingPrinter printer;
  printer.setFont("Courier New", 10);  // lines of 240 twips
  LabelSheet sheet(printer, LabelStock::OneByFour, 0, 0);
  for (int n = 1; n <= 11; ++n) {
    sheet.startLabel();
    // counter() is already the label's 1-based number right after startLabel.
    EXPECT_EQ(sheet.counter(), n);
    sheet.line("a");
    sheet.line("b");
    sheet.line("c");
    const int afterLines = printer.currentY;
    // Three lines put the print position three 240-twip lines below the label's top.
    EXPECT_EQ(afterLines, sheet.top() + 3 * 240);
    sheet.endLabel();
    // No empty line after the 10th label of a 1 x 4 page: it would run off its foot.
    EXPECT_EQ(printer.currentY, afterLines + (n == 10 ? 0 : 240)) << n;
  }
  // "a" and "b" of the first label stand 240 twips apart, at the left column's edge of 680.
  EXPECT_EQ(printer.texts[1].y, printer.texts[0].y + 240);
  EXPECT_EQ(printer.texts[1].x, 680);
}

TEST(LabelSheet, AFullLastSheetLeavesNoEmptyPage) {
  struct Case {
    LabelStock stock;
    int count;
  } cases[] = {{LabelStock::OneByFour, 20}, {LabelStock::OneByTwoFiveEighths, 30}, {LabelStock::ContinuousForm, 11}};
  for (const Case& c : cases) {
    RecordingPrinter printer;
    PlaceLabels(c.stock, c.count, 0, 0, printer);
    // Filling page 1 exactly must not leave the printer on page 2.
    EXPECT_EQ(printer.page(), 1) << c.count;
  }
}

}  // namespace
}  // namespace pv::test
