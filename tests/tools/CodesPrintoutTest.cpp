/*
 * Checks the student-codes printout against a printer that records each text it is given. The
 * fixture sets the school, the location and a 12-point Courier New choice, and each print answers
 * the Font Selection box with Yes. The tests check the heading, the 27 paired code lines and their
 * spacing, and the footer. They also check how the horizontal adjustment shifts only the footer,
 * and that cancelling the font choice starts no job.
 */
#include "tools/CodesPrintout.h"

#include <gtest/gtest.h>

#include "RecordingPrinter.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"

namespace pv::test {
namespace {

// The recording printer at 12 points: a column is 144 twips, a line 288.
struct CodesPrintout : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock{{{2026, 12, 12}, 14, 5, 0}};
  Session session{dialogs, clock};
  RecordingPrinter printer;
  TempFolder folder;
  CodeTable table = DefaultCodeTable();

  void SetUp() override {
    session.printer = &printer;
    session.settings.programFolder = folder.path().string();
    session.settings.schoolName = "Grand Jete School";
    session.settings.yearName = "2026-27";
    session.settings.locationNumber = 1;
    session.settings.locationNames = {"Main Street", "NA", "NA", "NA", "NA"};
    session.print.printerFonts = printer.fonts();
    session.print.defaultFont = "Courier New";
    session.print.defaultFontSize = 11;
    session.print.chosenFont = "Courier New";
    session.print.chosenFontSize = 12;
    // Entry n carries the character '%' + n, so entry 1 is '&', 28 is 'A' and 53 is 'Z'. Printed
    // line i pairs entry i + 1 with entry i + 28.
    table[1] = "& Scholarship         ";
    table[28] = "A Adults              ";
    table[53] = "Z Staff children      ";
  }
  // The first print of the job asks to confirm the current font.
  void PrintWithCurrentFont() {
    dialogs.expect("Font Selection", Answer::Yes);
    ASSERT_TRUE(PrintCodes(session, table));
    EXPECT_TRUE(dialogs.done());
  }
};

TEST_F(CodesPrintout, PairsEachLeftCodeWithTheCode27FurtherOn) {
  PrintWithCurrentFont();
  EXPECT_EQ(session.print.printJobNumber, 34);
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown[0].lines[5], "Font:  Courier  or  Courier New");
  EXPECT_EQ(dialogs.shown[0].lines[6], "Point:  12");

  const auto& texts = printer.texts;
  // The heading is texts[1], and the footer is the last text.
  ASSERT_EQ(texts.size(), 2u + 27u + 1u);
  EXPECT_EQ(texts[1].text, "* * Student Codes * *");
  // 21 characters at 132 twips take 2772 twips, leaving (12240 − 2772) / 2 = 4734 on the left.
  EXPECT_EQ(texts[1].x, (12240 - 21 * 132) / 2);  // centred in the 11-point heading font
  EXPECT_TRUE(texts[1].bold);

  const std::string gap(10, ' ');
  for (int i = 0; i < 27; ++i) {
    const PrintedText& line = texts[2 + static_cast<std::size_t>(i)];
    SCOPED_TRACE(line.text);
    EXPECT_EQ(RecordingPrinter::columnOf(line), 15);
    EXPECT_EQ(line.font, "Courier New");
    EXPECT_EQ(line.size, 12);
    EXPECT_FALSE(line.bold);
    // Two 22-character entries with a 10-blank gap make 54 characters.
    EXPECT_EQ(line.text.size(), 22u + 10u + 22u);
    EXPECT_EQ(line.text[0], static_cast<char>('&' + i));
    // At 12 points, each code line sits one 288-twip line below the one before it.
    if (i > 0) EXPECT_EQ(line.y - texts[1 + static_cast<std::size_t>(i)].y, 288);
  }
  EXPECT_EQ(texts[2].text, "& Scholarship         " + gap + "A Adults              ");
  EXPECT_EQ(texts[27].text, "?                     " + gap + "Z Staff children      ");
  // Entry 54 is never defined: the partner of "@" prints as blanks.
  EXPECT_EQ(texts[28].text, "@                     " + gap + std::string(22, ' '));

  const PrintedText& footer = texts.back();
  EXPECT_EQ(footer.text.rfind("Grand Jete School, Studio 1, ", 0), 0u) << footer.text;
  // The footer starts at column 6, left of the code lines at column 15.
  EXPECT_EQ(RecordingPrinter::columnOf(footer), 6);
  EXPECT_EQ(printer.jobsEnded, 1);
}

TEST_F(CodesPrintout, TheHorizontalAdjustmentMovesOnlyTheFooter) {
  struct Case {
    std::int16_t horizontal;
    int lineColumn, footerColumn;
  } cases[] = {{-6, 15, 1}, {-5, 15, 1}, {3, 15, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.horizontal);
    // Removing LastFont.Dat and the recorded texts lets each pass see the Font Selection question
    // that PrintWithCurrentFont scripts.
    std::filesystem::remove(folder / "LastFont.Dat");
    printer.texts.clear();
    session.print.horizontalAdjustment = c.horizontal;
    PrintWithCurrentFont();
    EXPECT_EQ(RecordingPrinter::columnOf(printer.texts[2]), c.lineColumn);
    EXPECT_EQ(RecordingPrinter::columnOf(printer.texts.back()), c.footerColumn);
  }
}

TEST_F(CodesPrintout, CancellingTheFontChoicePrintsNothing) {
  dialogs.expect("Font Selection", Answer::Cancel);
  // After the font choice is cancelled, a Print Problem box follows. It is cancelled too, and
  // nothing is printed and no job is ended.
  dialogs.expect("Print Problem", Answer::Cancel);
  EXPECT_FALSE(PrintCodes(session, table));
  EXPECT_TRUE(printer.texts.empty());
  EXPECT_EQ(printer.jobsEnded, 0);
}

}  // namespace
}  // namespace pv::test
