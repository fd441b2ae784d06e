// Labels and a sheet of record cards printed through the Qt printer into PDF
// files: the words' positions on the paper, read back from the PDF, make the
// label grid and the card tops. (PAVOLISTRA_KEEP_PDF names a folder to keep
// them in, for looking at.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>

#include "ListsFixture.h"
#include "records/QtPrinter.h"
#include "reports/CardDesk.h"
#include "reports/Labels.h"

namespace pv::test {
namespace {

struct WordAt {
  int page;
  double x, y;  // points from the top left corner
};

// Each word of the PDF with its page and top left corner, from pdftotext -bbox.
std::multimap<std::string, WordAt> WordsOf(const std::filesystem::path& pdf) {
  const std::string command = "pdftotext -bbox '" + pdf.string() + "' -";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  std::string text;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
  if (pipe) ::pclose(pipe);
  std::multimap<std::string, WordAt> words;
  int page = 0;
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  std::size_t at = 0;
  for (std::size_t next; (next = text.find('\n', at)) != std::string::npos; at = next + 1) {
    const std::string line = text.substr(at, next - at);
    if (line.find("<page") != std::string::npos) ++page;
    std::smatch m;
    if (std::regex_search(line, m, word)) words.insert({m[3], {page, std::stod(m[1]), std::stod(m[2])}});
  }
  return words;
}

void Keep(const std::filesystem::path& pdf) {
  if (const char* keep = std::getenv("PAVOLISTRA_KEEP_PDF"))
    std::filesystem::copy_file(pdf, std::filesystem::path(keep) / pdf.filename(),
                               std::filesystem::copy_options::overwrite_existing);
}

struct QtLabelsPdf : ListsFixture {
  QtPrinter qt;
  QtLabelsPdf() {
    session.printer = &qt;
    session.print.printerFonts = qt.fonts();
  }
};

TEST_F(QtLabelsPdf, OneByFourLabelsStandTwoColumnsAndTenRowsToAPage) {
  std::vector<LabelText> labels;
  for (int n = 1; n <= 25; ++n) {
    char name[8];
    std::snprintf(name, sizeof name, "L%02d", n);
    labels.push_back({{""}, {name}, {"1 Main Street"}, {"Salem OR  97301"}});
  }
  const std::filesystem::path pdf = folder.path() / "labels-1x4.pdf";
  qt.setPdfPath(QString::fromStdString(pdf.string()));
  dialogs.expect("Ok . . .");
  PrintLabels(session, LabelStock::OneByFour, true, labels);
  Keep(pdf);
  const auto words = WordsOf(pdf);
  auto at = [&](const char* word) {
    const auto found = words.find(word);
    EXPECT_NE(found, words.end()) << word;
    return found == words.end() ? WordAt{} : found->second;
  };
  const WordAt first = at("L01");
  EXPECT_EQ(first.page, 1);
  EXPECT_NEAR(at("L11").x - first.x, 285, 0.5);  // 5700 twips between the columns
  EXPECT_NEAR(at("L11").y, first.y, 0.5);
  EXPECT_NEAR(at("L02").y - first.y, 72, 0.5);  // one inch from label to label
  EXPECT_NEAR(at("L10").y - first.y, 9 * 72, 0.5);
  EXPECT_EQ(at("L20").page, 1);
  EXPECT_EQ(at("L21").page, 2);
  EXPECT_NEAR(at("L21").x, first.x, 0.5);
  EXPECT_NEAR(at("L21").y, first.y, 0.5);
  EXPECT_NEAR(first.x, 680 / 20.0, 1);
}

TEST_F(QtLabelsPdf, ASheetOfThreeByFiveCards) {
  std::vector<StudentRecord> students;
  for (int n = 1; n <= 4; ++n) {
    StudentRecord s = School()[2];
    s.StudentNumber = static_cast<std::int16_t>(40 + n);
    s.StudentName = "Card" + std::to_string(n) + ", Ann";
    s.classSlots = {};
    s.classSlots[1] = 1;
    s.classSlots[2] = 2;
    students.push_back(s);
  }
  Write(students);
  WriteClasses({Class(1, "Mon", " 4:00P-5:00", 4), Class(2, "Tue", " 5:00P-6:00", 4)});
  const std::filesystem::path pdf = folder.path() / "cards-3x5.pdf";
  qt.setPdfPath(QString::fromStdString(pdf.string()));
  CardDesk desk(session);
  desk.load();
  session.print.chosenFontSize = 8;
  dialogs.expect("Include Temporarily Deleted Student?", Answer::No);
  dialogs.expect("Printing Cards", Answer::Ok);
  dialogs.expect("Ok . . .");
  desk.print(4, CardsFor::AllStudents, {});
  Keep(pdf);
  const auto words = WordsOf(pdf);
  std::vector<WordAt> names;
  for (const char* name : {"Card1,", "Card2,", "Card3,", "Card4,"}) {
    const auto found = words.find(name);
    ASSERT_NE(found, words.end()) << name;
    names.push_back(found->second);
  }
  EXPECT_EQ(names[0].page, 1);
  EXPECT_NEAR(names[1].y - names[0].y, 216, 0.5);  // 4320 twips from card to card
  EXPECT_NEAR(names[2].y - names[1].y, 216, 0.5);
  EXPECT_EQ(names[3].page, 2);
  EXPECT_NEAR(names[3].y, names[0].y, 0.5);
  EXPECT_NEAR(names[0].x, 17 * 8 * 0.6, 1);  // Tab(18) of an 8-point Courier
  EXPECT_NE(words.find("Tap"), words.end());
}

}  // namespace
}  // namespace pv::test
