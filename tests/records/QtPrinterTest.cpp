// The Qt printer writing a PDF file: words stand where their Tab columns and
// positions put them, read back with pdftotext.
#include "records/QtPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>

#include <QFileDialog>
#include <QLineEdit>
#include <QPrinterInfo>

#include "ModalWatcher.h"
#include "TempFolder.h"

namespace pv {
namespace {

// A word as pdftotext reports it, with its page counted from 1 and its top left corner in points
// from the page's top left.
struct PdfWord {
  int page;
  double xMin, yMin;
  std::string text;
};

// Every word of a PDF file with its page and top left corner, in points.
std::vector<PdfWord> WordsOf(const std::filesystem::path& pdf) {
  // The path is wrapped in single quotes for the shell. -bbox writes HTML with a box for each
  // word, and the final - sends that HTML to standard output.
  const std::string command = "pdftotext -bbox '" + pdf.string() + "' -";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  std::string html;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe)) html += buffer;
  if (pipe) ::pclose(pipe);

  std::vector<PdfWord> words;
  // The first alternative matches a page tag and captures nothing, which is how the loop below
  // tells a new page from a word.
  const std::regex tag(R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)"[^>]*>([^<]*)</word>)re");
  int page = 0;
  for (std::sregex_iterator i(html.begin(), html.end(), tag), end; i != end; ++i) {
    if ((*i)[1].length() == 0) {
      ++page;
      continue;
    }
    words.push_back({page, std::stod((*i)[1]), std::stod((*i)[2]), (*i)[3]});
  }
  return words;
}

// Returns the first word whose text matches exactly, or null if none does.
const PdfWord* Find(const std::vector<PdfWord>& words, const std::string& text) {
  auto it = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
  return it == words.end() ? nullptr : &*it;
}

TEST(QtPrinter, OffersCourierNewAndPlacesTabColumnsOfItsWidth) {
  test::TempFolder folder;
  QtPrinter printer;
  const auto fonts = printer.fonts();
  ASSERT_NE(std::find(fonts.begin(), fonts.end(), "Courier New"), fonts.end())
      << "Courier New resolves to a font of its widths when fonts-liberation is installed";
  EXPECT_TRUE(std::is_sorted(fonts.begin(), fonts.end(), [](const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
  }));

  const auto pdf = folder / "job.pdf";
  printer.setPdfPath(QString::fromStdString(pdf.string()));
  printer.setFont("Courier New", 12);
  // Sizes are in twips, 20 to a point, so 144 twips is 7.2 points, the advance of one character of
  // 12-point Courier New.
  EXPECT_EQ(printer.averageCharWidth(), 144) << "7.2 points";
  // 1440 twips is one inch, or 72 points, so the words of the first line have their tops at 72.
  printer.currentY = 1440;
  printer.printAt(1, "ALPHA");
  // Columns count from 1, so column 11 starts 10 character widths in, at 72 points.
  printer.printAt(11, "BRAVO");
  printer.printAt(41, "CHARLIE");
  printer.newLine();
  printer.printLine(5, "DELTA");
  printer.newPage();
  printer.currentY = 720;
  printer.printLine(3, "ECHO");
  EXPECT_EQ(printer.page(), 2);
  printer.endDoc();
  // endDoc ends the job and resets the page number to 1.
  EXPECT_EQ(printer.page(), 1);

  const auto words = WordsOf(pdf);
  struct Expected {
    const char* text;
    int page;
    int column;
    double top;  // points
  } expected[] = {
      {"ALPHA", 1, 1, 72}, {"BRAVO", 1, 11, 72}, {"CHARLIE", 1, 41, 72}, {"ECHO", 2, 3, 36},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.text);
    const PdfWord* word = Find(words, e.text);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->page, e.page);
    EXPECT_NEAR(word->xMin, (e.column - 1) * 7.2, 0.05);
    EXPECT_NEAR(word->yMin, e.top, 1.0);  // the font's ascent above the glyphs
  }
  const PdfWord* delta = Find(words, "DELTA");
  ASSERT_NE(delta, nullptr);
  EXPECT_NEAR(delta->xMin, 4 * 7.2, 0.05);
  // lineHeight is in twips, so dividing by 20 gives the points between the ALPHA and DELTA lines.
  EXPECT_NEAR(delta->yMin - Find(words, "ALPHA")->yMin, printer.lineHeight() / 20.0, 0.05);
}

TEST(QtPrinter, WithoutAPrinterTheJobAsksForAPdfFileAndCancelPrintsNothing) {
  // With a printer present the job goes to it instead of asking for a file, so this test runs only
  // without one.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this system has a printer";
  test::TempFolder folder;
  const auto pdf = folder / "report.pdf";
  QtPrinter printer;
  int asked = 0;
  bool cancel = true;
  ModalWatcher watcher([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    ++asked;
    if (cancel) {
      dialog->reject();
    } else {
      // Typed into the name field, as a user would: the dialog's folder view
      // may still be loading, so a selected file is not yet its answer.
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(QString::fromStdString(pdf.string()));
      QMetaObject::invokeMethod(dialog, "accept");
    }
  });

  // The file dialog opens at the first line of the job. Once it is cancelled, the rest of that job
  // prints nothing and no file is written.
  printer.printLine(1, "FIRST");
  printer.printLine(1, "SECOND");
  printer.endDoc();
  EXPECT_EQ(asked, 1) << "once, at the start of the job";
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

  cancel = false;
  // The next job asks again, and the PDF holds only what that job printed.
  printer.printLine(1, "THIRD");
  printer.endDoc();
  EXPECT_EQ(asked, 2);
  const auto words = WordsOf(pdf);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].text, "THIRD");
}

}  // namespace
}  // namespace pv
