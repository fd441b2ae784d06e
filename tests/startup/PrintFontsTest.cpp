/*
 * Tests the font choice made before each print job and the record it leaves in LastFont.Dat, one
 * record per job. A record holds a 16-bit job number, 15 characters of font name padded with
 * spaces, a float size and two 16-bit adjustments. FontSelectionRoutine either offers a job's
 * stored choice again or asks through the Font Selection box and the font dialog, and
 * AcceptFontChoice checks what the dialog returns. GetFonts runs at start-up to set the default
 * font and the receipt's choice. The fixture wires a recording printer, scripted boxes and a
 * scripted font dialog into the session, and every scripted step must be used.
 */
#include "startup/PrintFonts.h"

#include <gtest/gtest.h>

#include "Processes.h"
#include "RecordingPrinter.h"
#include "ScriptedDialogs.h"
#include "ScriptedFontDialog.h"
#include "TempFolder.h"
#include "records/TextRecords.h"
#include "startup/LastFontFile.h"

namespace pv::test {
namespace {

using namespace std::string_literals;

struct FontChoice : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  TempFolder folder;
  RecordingPrinter printer;
  ScriptedFontDialog fontDialog;

  void SetUp() override {
    session.settings.programFolder = folder.path().string();
    session.printer = &printer;
    session.fontDialog = &fontDialog;
    // GetFonts runs before the print fields are set, so the session already holds a default font
    // and a current selection. The first box shows that selection as Courier New at 11 points.
    GetFonts(session);
    // The Student Codes printout.
    session.print.printJobNumber = 34;
    // The recommended font is shown exactly as given in the boxes, double spaces included.
    session.print.recommendedFont = "Courier  or  Courier New";
    session.print.recommendedSize = 12;
  }
  void TearDown() override {
    EXPECT_TRUE(dialogs.done()) << "a box expected was not shown";
    EXPECT_TRUE(fontDialog.done());
  }
  std::filesystem::path LastFont() const { return folder / "LastFont.Dat"; }
  std::string Stored() const { return ReadBytes(LastFont()); }
};

// The record's bytes by hand: job, 15 characters of name, float, two adjustments.
std::string Record(std::string job, std::string name, std::string size, std::string vertical,
                   std::string horizontal) {
  // resize pads shorter names with spaces and cuts longer ones to 15 characters. This is how a
  // 16-character name such as DejaVu Sans Mono ends up stored as "DejaVu Sans Mon".
  name.resize(15, ' ');
  return job + name + size + vertical + horizontal;
}
// Job numbers and adjustments take two little-endian bytes each, and sizes take four bytes. The
// Off values are the negated job numbers that mark a job whose reminder was turned off.
const std::string kJob34 = "\x22\x00"s, kJob34Off = "\xDE\xFF"s, kJob12 = "\x0C\x00"s;
const std::string kSize8_5 = "\x00\x00\x08\x41"s, kSize12 = "\x00\x00\x40\x41"s, kSize10 = "\x00\x00\x20\x41"s;
const std::string kZero = "\x00\x00"s, kTwo = "\x02\x00"s, kMinusOne = "\xFF\xFF"s;

TEST_F(FontChoice, TheFirstPrintAsksAndStoresTheChoiceTheSecondOffersItAgain) {
  // Job 34 has no stored record, so the routine shows Font Selection. No there opens the font
  // dialog, which is scripted to return Liberation Mono at 8.5.
  dialogs.expect("Font Selection", Answer::No);
  fontDialog.expectOk("Liberation Mono", "8.5");
  FontSelectionRoutine(session);

  ASSERT_EQ(dialogs.shown.size(), 1u);
  const MessageBox& box = dialogs.shown[0];
  EXPECT_EQ(box.buttons, Buttons::YesNoCancel);
  EXPECT_EQ(box.defaultButton, Answer::No);
  // The box shows the current adjustments and the current selection beside the suggestion, and its
  // default button is No.
  EXPECT_EQ(box.lines, (std::vector<std::string>{"Current Vertical Adjustment Factor:  0.",
                                                 "Current Horizontal Adjustment Factor:  0.",
                                                 "",
                                                 "The suggested Font & Point Size for this print job:",
                                                 "",
                                                 "Font:  Courier  or  Courier New",
                                                 "Point:  12",
                                                 std::string(79, '-'),
                                                 "Your current font and point size selection:",
                                                 "",
                                                 "Font: Courier New",
                                                 "Point:  11",
                                                 "",
                                                 "                      Is this what you want?"}));
  EXPECT_NE(session.lastAnswer, Answer::Cancel);
  EXPECT_EQ(session.print.chosenFont, "Liberation Mono");
  EXPECT_EQ(session.print.chosenFontSize, 8.5);
  EXPECT_EQ(Stored(), Record(kJob34, "Liberation Mono", kSize8_5, kZero, kZero));

  // Another job ran in between and left its own choice.
  session.print.chosenFont = "Times New Roman";
  session.print.chosenFontSize = 10;
  dialogs.shown.clear();
  // Yes to the previous choice takes it. Yes to the reminder question leaves the record as it was,
  // and no second record is added for the job.
  dialogs.expect("Confirm Previous Font/Font Size", Answer::Yes);
  dialogs.expect("Previous Font/Font Size - Continue to Remind You?", Answer::Yes);
  FontSelectionRoutine(session);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].buttons, Buttons::YesNo);
  EXPECT_EQ(dialogs.shown[0].lines, (std::vector<std::string>{"Suggest: Courier  or  Courier New; 12 point.",
                                                              "",
                                                              "The last time you printed this operation you used",
                                                              "the following font & fontsize:",
                                                              "",
                                                              "                  Liberation Mono;  8.5 point",
                                                              "                  Vertical Adjustment: 0",
                                                              "                  Horizontal Adjustment: 0",
                                                              "",
                                                              "Do you want to use that again this time?"}));
  EXPECT_EQ(dialogs.shown[1].buttons, Buttons::YesNo);
  EXPECT_EQ(dialogs.shown[1].text(),
            "Do you want Pavolistra to remind you about this font and font size each time you use this print "
            "operation?\r\n\r\n(If you do supress the reminder by clicking No, you can always restore it by going "
            "to Configuration in the Pavolistra Main Window, then clicking Restore Font Reminder.)");
  EXPECT_EQ(session.print.chosenFont, "Liberation Mono");
  EXPECT_EQ(session.print.chosenFontSize, 8.5);
  EXPECT_EQ(Stored(), Record(kJob34, "Liberation Mono", kSize8_5, kZero, kZero)) << "one record per job";
}

TEST_F(FontChoice, NoToTheReminderStoresTheJobNegatedAndTheNextPrintAsksNothing) {
  // Job 12's record comes first, so the test proves only job 34's record is rewritten.
  WriteBytes(LastFont(), Record(kJob12, "Courier New", kSize10, kZero, kZero) +
                             Record(kJob34, "Courier New", kSize12, kTwo, kMinusOne));
  dialogs.expect("Confirm Previous Font/Font Size", Answer::Yes);
  // No to the reminder question rewrites job 34's record in place with its job number negated.
  // Name, size and adjustments stay the same.
  dialogs.expect("Previous Font/Font Size - Continue to Remind You?", Answer::No);
  FontSelectionRoutine(session);
  EXPECT_EQ(dialogs.shown.at(0).lines[6], "                  Vertical Adjustment: 2");
  EXPECT_EQ(dialogs.shown.at(0).lines[7], "                  Horizontal Adjustment: -1");
  EXPECT_EQ(Stored(), Record(kJob12, "Courier New", kSize10, kZero, kZero) +
                          Record(kJob34Off, "Courier New", kSize12, kTwo, kMinusOne));

  // On a fresh start, the routine finds the negated record and shows nothing. It sets lastAnswer
  // to Yes itself and takes the stored font, size and both adjustments.
  GetFonts(session);  // a new start
  session.lastAnswer = Answer::None;
  dialogs.shown.clear();
  FontSelectionRoutine(session);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(session.lastAnswer, Answer::Yes);
  EXPECT_EQ(session.print.chosenFont, "Courier New");
  EXPECT_EQ(session.print.chosenFontSize, 12);
  EXPECT_EQ(session.print.verticalAdjustment, 2);
  EXPECT_EQ(session.print.horizontalAdjustment, -1);
}

TEST_F(FontChoice, ChangingAPreviousChoiceRewritesItsRecordAndRemindsAgain) {
  // The stored record carries a vertical adjustment of 2, while the session's adjustments are
  // still zero.
  WriteBytes(LastFont(), Record(kJob34, "Courier New", kSize12, kTwo, kZero));
  // Declining the previous choice leads to Font Selection and the font dialog. The new choice
  // replaces the record and carries the session's zero adjustments, not the stored 2.
  dialogs.expect("Confirm Previous Font/Font Size", Answer::No);
  dialogs.expect("Font Selection", Answer::No);
  fontDialog.expectOk("Liberation Mono", "8.5");
  FontSelectionRoutine(session);
  EXPECT_EQ(Stored(), Record(kJob34, "Liberation Mono", kSize8_5, kZero, kZero))
      << "the adjustments are the current job's, as the box showed them";

  // The second pass declines again and presses Esc in the font dialog, so lastAnswer becomes
  // Cancel and the stored record is kept.
  dialogs.expect("Confirm Previous Font/Font Size", Answer::No);
  dialogs.expect("Font Selection", Answer::No);
  fontDialog.expectEsc();
  FontSelectionRoutine(session);
  EXPECT_EQ(session.lastAnswer, Answer::Cancel) << "the job is not printed";
  EXPECT_EQ(Stored(), Record(kJob34, "Liberation Mono", kSize8_5, kZero, kZero));
}

// There are two ways to abandon a first choice: Cancel in Font Selection, or Esc in the font
// dialog. Both end at the Print Problem box. Whether it is answered Ok or Cancel, the session
// falls back to the default font and size, and lastAnswer holds that answer.
TEST_F(FontChoice, ACancelledFirstChoiceAsksWhetherToPrintInTheDefaultFont) {
  struct Case {
    const char* how;
    Answer fontSelection;
    bool esc;
    Answer printProblem;
  } cases[] = {
      {"Cancel in the Font Selection box", Answer::Cancel, false, Answer::Cancel},
      {"Esc in the font dialog", Answer::No, true, Answer::Ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // A stale choice is set each time to show that it is replaced by the default rather than kept.
    session.print.chosenFont = "Liberation Sans";  // left by another job
    session.print.chosenFontSize = 9;
    dialogs.shown.clear();
    dialogs.expect("Font Selection", c.fontSelection);
    if (c.esc) fontDialog.expectEsc();
    dialogs.expect("Print Problem", c.printProblem);
    FontSelectionRoutine(session);
    const MessageBox& box = dialogs.shown.back();
    EXPECT_EQ(box.buttons, Buttons::OkCancel);
    EXPECT_EQ(box.icon, Icon::Question);
    EXPECT_EQ(box.lines, (std::vector<std::string>{"You have not selected a valid font or font size.", "",
                                                   "Therefore, Pavolistra will use your printer's default",
                                                   "font and font size.", "",
                                                   "This may not produce an acceptable printout."}));
    EXPECT_EQ(session.lastAnswer, c.printProblem);
    EXPECT_EQ(session.print.chosenFont, "Courier New") << "the default font, as the box says";
    EXPECT_EQ(session.print.chosenFontSize, 11);
    EXPECT_EQ(Stored(), "") << "nothing is remembered";
  }
}

// AcceptFontChoice takes a font only if the printer has it, matched without regard to case. The
// size must read wholly as a plain number from 6 to 14, so "12abc" and "1e1" are refused. A
// refusal beeps twice, shows the format problem box and leaves the choice unchanged.
TEST_F(FontChoice, TheFontDialogRefusesAFontThePrinterLacksAndSizesOutsideSixToFourteen) {
  struct Case {
    const char* font;
    const char* size;
    bool taken;
  } cases[] = {
      {"Wingdings", "10", false}, {"Courier New", "", false},    {"Courier New", "5.5", false},
      {"Courier New", "14.5", false}, {"Courier New", "6", true}, {"courier new", "14", true},
      {"Liberation Mono", "8.5", true}, {"Courier New", "12abc", false}, {"Courier New", "1e1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.font) + " " + c.size);
    session.print.chosenFont = "Courier New";
    session.print.chosenFontSize = 11;
    dialogs.shown.clear();
    dialogs.beeps = 0;
    if (!c.taken) dialogs.expect("Pavolistra Print Format Problem");
    EXPECT_EQ(AcceptFontChoice(session, c.font, c.size), c.taken);
    if (c.taken) {
      EXPECT_TRUE(dialogs.shown.empty());
      // An accepted name may be held in the printer's own spelling. The size held is the leading
      // number of the text, so "14" gives 14.
      EXPECT_TRUE(session.print.chosenFont == "Courier New" || session.print.chosenFont == c.font)
          << "the printer's spelling: " << session.print.chosenFont;
      EXPECT_EQ(session.print.chosenFontSize, LeadingNumber(c.size));
    } else {
      ASSERT_EQ(dialogs.shown.size(), 1u);
      EXPECT_EQ(dialogs.shown[0].lines,
                (std::vector<std::string>{" You must select a valid Font Name for your printer.", "",
                                          "The Font Size must be between 6 and 14."}));
      EXPECT_EQ(dialogs.beeps, 2);
      EXPECT_EQ(session.print.chosenFontSize, 11) << "the choice is unchanged while the dialog stays open";
    }
  }
}

TEST_F(FontChoice, StartUpFindsTheDefaultFontAndTheReceiptsChoice) {
  // With the recording printer's default font list, GetFonts picks Courier New at 11. With no
  // receipt record stored yet, the receipt font is that default.
  EXPECT_EQ(session.print.defaultFont, "Courier New");
  EXPECT_EQ(session.print.defaultFontSize, 11);
  EXPECT_EQ(session.print.receiptFont, "Courier New") << "no receipt printed yet";

  // Names of more than 15 characters come back whole.
  printer.fontNames = {"Courier", "DejaVu Sans Mono", "Liberation Sans"};
  const std::string receiptJobOff = "\xC5\xFF"s;  // job 59, no reminder
  // The receipt record has its reminder off and its name cut to 15 characters. GetFonts still
  // returns the printer's full name, DejaVu Sans Mono, with the stored size and adjustment.
  WriteBytes(LastFont(), Record(kJob34, "Courier", kSize12, kZero, kZero) +
                             Record(receiptJobOff, "DejaVu Sans Mon", kSize8_5, kTwo, kMinusOne));
  GetFonts(session);
  // Without Courier New, the default falls back to Courier, and the current selection follows the
  // default at 11 points.
  EXPECT_EQ(session.print.defaultFont, "Courier") << "without Courier New";
  EXPECT_EQ(session.print.chosenFont, "Courier");
  EXPECT_EQ(session.print.chosenFontSize, 11);
  EXPECT_EQ(session.print.receiptFont, "DejaVu Sans Mono");
  EXPECT_EQ(session.print.receiptFontSize, 8.5);
  EXPECT_EQ(session.print.receiptHorizontalAdjustment, -1);

  // The printer now has neither Courier New nor Courier, so the default becomes the printer's
  // current font, and no box is shown.
  printer.fontNames = {"Liberation Sans"};
  printer.printerFont = "Liberation Sans";
  GetFonts(session);
  EXPECT_EQ(session.print.defaultFont, "Liberation Sans") << "the printer's own font";
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FontChoice, NoWorkstationWaitsWhileTheUserAnswersAndNoJobIsStoredTwice) {
  // The callback runs while Font Selection waits. It checks that another process can lock
  // LastFont.Dat, then writes a job 34 record as another workstation would.
  dialogs.expect("Font Selection", Answer::Yes, [&] {
    EXPECT_TRUE(OtherProcessCanLock(LastFont())) << "the file is not held while the box waits";
    // Another workstation stores the same job meanwhile.
    WriteBytes(LastFont(), Record(kJob12, "Courier New", kSize10, kZero, kZero) +
                               Record(kJob34, "Liberation Sans", kSize10, kZero, kZero));
  });
  // Yes keeps the current selection, Courier New at the default size. That selection replaces the
  // job 34 record the other workstation wrote instead of adding a second one, and job 12's record
  // survives.
  FontSelectionRoutine(session);
  EXPECT_EQ(Stored(), Record(kJob12, "Courier New", kSize10, kZero, kZero) +
                          Record(kJob34, "Courier New", "\x00\x00\x30\x41"s, kZero, kZero));
  // Afterwards the student file is left closed and LastFont.Dat is left unlocked.
  EXPECT_FALSE(session.studentFile.isOpen());
  EXPECT_TRUE(OtherProcessCanLock(LastFont())) << "released at the end";
}

}  // namespace
}  // namespace pv::test
