/*
 * Tests the printed frame of a report. PrintHeading writes the location line and the title at the
 * top of the first page, and PrintBoldLine writes a column heading. PrintContinuationHeading
 * writes the title and page number on a new page, and PrintFooter writes the school, location,
 * date and time, then ends the job. Positions are in twips, and the recording printer gives each
 * text's column from the font in use. The heading shows the progress box and busy pointer, and the
 * footer hides them again.
 */
#include "startup/ReportFrame.h"

#include <gtest/gtest.h>

#include "RecordingPrinter.h"
#include "ScriptedDialogs.h"

namespace pv::test {
namespace {

// The recording printer's fonts: at 11 points a column is 132 twips and a line
// 264; at 12 points 144 and 288. Letter paper, 12240 twips wide.
struct ReportFrame : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock{{{2026, 12, 12}, 9, 5, 0}};
  Session session{dialogs, clock};
  RecordingPrinter printer;

  void SetUp() override {
    // The heading reads the location name by number, so location 2 gives Riverside.
    session.printer = &printer;
    session.settings.schoolName = "Grand Jete School";
    session.settings.yearName = "2026-27";
    session.settings.locationNumber = 2;
    session.settings.locationNames = {"Main Street", "Riverside", "NA", "NA", "NA"};
    session.print.defaultFont = "Courier New";
    session.print.defaultFontSize = 11;
  }
};

// The heading always prints in the default font in bold, whatever font the printer was left in,
// and turns bold off afterwards. The top is 365 with no vertical adjustment, and each step moves
// it 90 twips: -2 gives 185 and 3 gives 635.
TEST_F(ReportFrame, TheHeadingCentresTheLocationAndTheDecoratedTitleInTheDefaultFontBold) {
  struct Case {
    std::string title;
    std::int16_t vertical;
    std::string printed;
    int top;
  } cases[] = {
      {"Student Codes", 0, "* * Student Codes * *", 365},
      {"Class Roster 12", 0, "Class Roster 12", 365},  // a roster's title stands undecorated
      {"Student Codes", -2, "* * Student Codes * *", 185},
      {"Student Codes", 3, "* * Student Codes * *", 635},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + " " + std::to_string(c.vertical));
    printer.texts.clear();
    session.print.verticalAdjustment = c.vertical;
    printer.setFont("Liberation Sans", 8);  // left by the previous report
    PrintHeading(session, c.title);

    ASSERT_EQ(printer.texts.size(), 2u);
    const PrintedText& location = printer.texts[0];
    const PrintedText& title = printer.texts[1];
    EXPECT_EQ(location.text, "Riverside * 2026-27");
    EXPECT_EQ(location.y, c.top);
    // "Riverside * 2026-27" is 19 characters at 132 twips each, so it starts at (12240 - 2508) / 2
    // = 4866.
    EXPECT_EQ(location.x, (12240 - 19 * 132) / 2);
    EXPECT_EQ(title.text, c.printed);
    // The title stands two 11-point lines below the location, centred by its own printed length.
    EXPECT_EQ(title.y, c.top + 2 * 264);
    EXPECT_EQ(title.x, (12240 - static_cast<int>(c.printed.size()) * 132) / 2);
    for (const PrintedText& t : printer.texts) {
      EXPECT_EQ(t.font, "Courier New");
      EXPECT_EQ(t.size, 11);
      EXPECT_TRUE(t.bold);
    }
    EXPECT_FALSE(printer.bold());
    EXPECT_EQ(printer.currentY, c.top + 4 * 264) << "an empty line after the title";
    EXPECT_EQ(printer.currentX, 0);
    EXPECT_TRUE(dialogs.progress().visible());
    EXPECT_TRUE(dialogs.busyPointer);
  }
}

TEST_F(ReportFrame, TheBoldLineStandsAtTheColumnHeadingTabFollowedByAnEmptyLine) {
  printer.setFont("Courier New", 12);
  printer.currentY = 1000;
  session.print.columnHeadingTab = 10;
  // At 12 points the line is printed in bold at column 10 on the current line. The position then
  // drops two lines, to 1000 + 576.
  PrintBoldLine(session, "Code  Definition");
  ASSERT_EQ(printer.texts.size(), 1u);
  EXPECT_EQ(printer.texts[0].text, "Code  Definition");
  EXPECT_EQ(RecordingPrinter::columnOf(printer.texts[0]), 10);
  EXPECT_EQ(printer.texts[0].y, 1000);
  EXPECT_TRUE(printer.texts[0].bold);
  EXPECT_FALSE(printer.bold());
  EXPECT_EQ(printer.currentY, 1000 + 2 * 288);
}

TEST_F(ReportFrame, AContinuationPageIsHeadedByTheTitleAndItsNumber) {
  session.print.verticalAdjustment = -1;
  printer.setFont("Courier New", 12);
  // A line already printed on page 1 makes the continuation heading start page 2. With vertical
  // adjustment -1, its top is 275, which is 90 twips above the unadjusted 365.
  printer.printLine(15, "& Late payer");
  PrintContinuationHeading(session, "Student Codes");
  ASSERT_EQ(printer.onPage(2).size(), 1u);
  const PrintedText heading = printer.onPage(2)[0];
  EXPECT_EQ(heading.text, "Student Codes - Page 2");
  EXPECT_TRUE(heading.bold);
  EXPECT_EQ(heading.y, 275);
  // "Student Codes - Page 2" is 22 characters at 144 twips each.
  EXPECT_EQ(heading.x, (12240 - 22 * 144) / 2);
  EXPECT_FALSE(printer.bold());
  EXPECT_EQ(printer.currentY, 275 + 2 * 288);
}

// The footer's column is 6 plus the horizontal adjustment, but never less than 1. So -5, -6 and -8
// all give column 1, and 3 gives column 9. The time is in 12-hour form: hour 0 shows as 12am, hour
// 12 as 12pm and hour 13 as 1pm.
TEST_F(ReportFrame, TheFooterStartsAtColumnSixMovedByTheHorizontalAdjustmentAndEndsTheJob) {
  struct Case {
    std::int16_t horizontal;
    int hour, minute;
    int column;
    std::string time;
  } cases[] = {
      {0, 9, 5, 6, "9:05am"},      {-6, 0, 5, 1, "12:05am"}, {-5, 12, 30, 1, "12:30pm"},
      {-8, 13, 0, 1, "1:00pm"},    {3, 23, 59, 9, "11:59pm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.horizontal);
    session.print.horizontalAdjustment = c.horizontal;
    clock.time.hour = c.hour;
    clock.time.minute = c.minute;
    printer.texts.clear();
    const int jobs = printer.jobsEnded;
    dialogs.progress().show(1000);
    dialogs.setBusyPointer(true);
    printer.setFont("Courier New", 12);
    printer.currentY = 5000;
    PrintFooter(session);
    ASSERT_EQ(printer.texts.size(), 1u);
    EXPECT_EQ(printer.texts[0].text, "Grand Jete School, Studio 2, Dec 12 2026, " + c.time);
    EXPECT_EQ(RecordingPrinter::columnOf(printer.texts[0]), c.column);
    // The footer leaves one empty 12-point line, 288 twips, below the current position.
    EXPECT_EQ(printer.texts[0].y, 5000 + 288) << "after an empty line";
    // The footer ends exactly one print job and hides the progress box and busy pointer.
    EXPECT_EQ(printer.jobsEnded, jobs + 1);
    EXPECT_FALSE(dialogs.progress().visible());
    EXPECT_FALSE(dialogs.busyPointer);
  }
}

// The column is (80 - length) / 2 + 1, never below 1. Length 0 gives 41 and length 10 gives 36.
// Length 11 gives 35 because integer division drops the half. Lengths of 79 or more give 1.
TEST(CentredColumn, CentresInEightyColumns) {
  struct Case {
    std::size_t length;
    int column;
  } cases[] = {{0, 41}, {10, 36}, {11, 35}, {79, 1}, {80, 1}, {100, 1}};
  for (const Case& c : cases) EXPECT_EQ(CentredColumn(std::string(c.length, 'x')), c.column) << c.length;
}

}  // namespace
}  // namespace pv::test
