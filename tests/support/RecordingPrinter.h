#pragma once
// A printer that keeps every text run with its page, position, font, size and
// weight. Fonts are fixed-pitch: a character is 0.6 of the size wide, a line
// 1.2 of the size high, so Tab columns and positions can be worked out by hand.
#include <string>
#include <vector>

#include "records/Printer.h"

namespace pv::test {

struct PrintedText {
  int job;  // jobs ended before this one: 0 for the first
  int page;
  int x;
  int y;
  std::string text;
  std::string font;
  double size;
  bool bold;
  bool underline;
};

struct PrintedLine {
  int page, x1, y1, x2, y2;
};

class RecordingPrinter : public Printer {
 public:
  std::vector<std::string> fonts() override { return fontNames; }
  std::string currentFont() override { return printerFont; }

  void setFont(const std::string& name, double size) override { font_ = name; size_ = size; }
  void setBold(bool bold) override { bold_ = bold; }
  void setUnderline(bool underline) override { underline_ = underline; }
  std::string fontName() const override { return font_; }
  double fontSize() const override { return size_; }
  bool bold() const override { return bold_; }

  int textWidth(std::string_view text) override { return static_cast<int>(text.size()) * averageCharWidth(); }
  int lineHeight() override { return static_cast<int>(size_ * 20 * 1.2 + 0.5); }
  int averageCharWidth() override { return static_cast<int>(size_ * 20 * 0.6 + 0.5); }
  int pageWidth() override { return 12240; }   // Letter, 8.5 inches
  int pageHeight() override { return 15840; }  // 11 inches
  int printableTop() override { return 0; }

  void drawText(int x, int y, std::string_view text) override {
    texts.push_back({jobsEnded, page_, x, y, std::string(text), font_, size_, bold_, underline_});
  }
  void drawLine(int x1, int y1, int x2, int y2) override { lines.push_back({page_, x1, y1, x2, y2}); }
  int page() const override { return page_; }

  // The texts of one page, in the order printed.
  std::vector<PrintedText> onPage(int page) const {
    std::vector<PrintedText> result;
    for (const auto& t : texts)
      if (t.page == page) result.push_back(t);
    return result;
  }
  // The Tab column (from 1) a text was printed at, in the font it was printed in.
  static int columnOf(const PrintedText& t) {
    return t.x / static_cast<int>(t.size * 20 * 0.6 + 0.5) + 1;
  }

  std::vector<std::string> fontNames{"Courier New", "Liberation Mono", "Liberation Sans", "Times New Roman"};
  std::string printerFont = "Courier New";
  std::vector<PrintedText> texts;
  std::vector<PrintedLine> lines;
  int jobsEnded = 0;

 protected:
  void ejectPage() override { ++page_; }
  void finishJob() override { ++jobsEnded; page_ = 1; }

 private:
  std::string font_ = "Courier New";
  double size_ = 12;
  bool bold_ = false;
  bool underline_ = false;
  int page_ = 1;
};

}  // namespace pv::test
