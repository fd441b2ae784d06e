#pragma once
// The printer, as the reports see it: fonts by name, size and weight, text placed
// by Tab column or by position in twips (1/1440 inch, from the paper's top left
// corner), ruled lines, a new page and the end of the job. The program passes a
// Qt printer (a real printer or a PDF file); tests pass a recording one.
//
// Implementations give the primitives; the print position and the Tab columns
// are kept here, the same for every printer. The job starts with the first
// thing printed and ends with endDoc().
#include <string>
#include <string_view>
#include <vector>

namespace pv {

class Printer {
 public:
  virtual ~Printer() = default;

  // The names of the printer's fonts, sorted, and the font it prints in when
  // told nothing.
  virtual std::vector<std::string> fonts() = 0;
  virtual std::string currentFont() = 0;

  // Font of the text printed from now on. A size in points.
  virtual void setFont(const std::string& name, double size) = 0;
  virtual void setBold(bool bold) = 0;
  virtual void setUnderline(bool underline) = 0;
  virtual std::string fontName() const = 0;
  virtual double fontSize() const = 0;
  virtual bool bold() const = 0;

  // Measures in twips, in the current font.
  virtual int textWidth(std::string_view text) = 0;
  virtual int lineHeight() = 0;
  virtual int averageCharWidth() = 0;  // the width of one Tab column
  virtual int pageWidth() = 0;          // the printable area
  virtual int pageHeight() = 0;
  virtual int printableTop() = 0;      // the top of the printable area

  // Text whose top left corner stands at (x, y); a ruled line.
  virtual void drawText(int x, int y, std::string_view text) = 0;
  virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
  virtual int page() const = 0;  // the page being printed, from 1

  // The next page; the print position goes to its top.
  void newPage() { ejectPage(); currentX = 0; currentY = 0; }
  // Sends the job; the next thing printed starts a new one on page 1.
  void endDoc() { finishJob(); currentX = 0; currentY = 0; }

  // The print position, in twips.
  int currentX = 0;
  int currentY = 0;

  // Prints at the print position and moves it to the end of the text.
  void print(std::string_view text);
  // Goes on at Tab column `column` (1 = the left edge; below 1 counts as 1),
  // on the next line when the position is already past it.
  void tab(int column);
  void printAt(int column, std::string_view text) { tab(column); print(text); }
  // Ends the line: the position goes to the left edge of the next line.
  void newLine();
  // A whole line: Tab column, text, line end.
  void printLine(int column, std::string_view text) { printAt(column, text); newLine(); }
  // Text centred on the page width at the print position's height, then a line end.
  void printCentred(std::string_view text);
  // What is left of the page below the print position, in twips.
  int heightLeft() { return pageHeight() - printableTop() - currentY; }

 protected:
  virtual void ejectPage() = 0;
  virtual void finishJob() = 0;
};

}  // namespace pv
