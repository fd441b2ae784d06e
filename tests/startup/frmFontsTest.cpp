/*
 * Drives the font window through its widgets, found by object name: what it shows from the
 * session's print settings, how Ok, Escape and the adjustment label behave, and how ConfirmFont
 * opens it as a modal window. SetUp fills session.print before any window is built, so each
 * constructor reads the same three printer fonts, default and adjustments. TearDown checks that
 * every box scripted with expect was shown.
 */
#include "startup/frmFonts.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ModalWatcher.h"
#include "ScriptedDialogs.h"

namespace pv {
namespace {

struct frmFontsTest : ::testing::Test {
  test::ScriptedDialogs dialogs;
  test::FixedClock clock;
  Session session{dialogs, clock};

  void SetUp() override {
    session.print.printerFonts = {"DejaVu Sans", "Courier New", "Liberation Mono"};
    session.print.defaultFont = "Courier New";
    session.print.chosenFont = "Courier New";
    session.print.recommendedFont = "Courier New  or  Courier";
    session.print.recommendedSize = 8.5;
    session.print.verticalAdjustment = -2;
    session.print.horizontalAdjustment = 3;
  }
  void TearDown() override { EXPECT_TRUE(dialogs.done()); }

  // EXPECT_NE records a missing child without stopping, so the test fails and the caller gets a
  // null pointer.
  template <class T>
  static T* Find(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  static QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
  }
  // Sets the edit text of both combos rather than choosing list items, so a font outside the list
  // can be entered.
  static void Choose(QWidget& window, const QString& font, const QString& size) {
    Find<QComboBox>(window, "cboFont")->setEditText(font);
    Find<QComboBox>(window, "cboSize")->setEditText(size);
  }
};

TEST_F(frmFontsTest, ShowsTheFontsTheSizesTheSuggestionAndTheAdjustments) {
  frmFonts window(session);
  EXPECT_EQ(window.windowTitle(), "Select Font & Font Size (Points)");
  auto* fonts = Find<QComboBox>(window, "cboFont");
  EXPECT_EQ(Items(fonts), (QStringList{"DejaVu Sans", "Courier New", "Liberation Mono"})) << "as the printer sorts them";
  // The chosen font is in the list, so it is the one selected.
  EXPECT_EQ(fonts->currentText(), "Courier New");
  auto* sizes = Find<QComboBox>(window, "cboSize");
  // The sizes open with a blank entry, and the blank is what shows at first.
  EXPECT_EQ(Items(sizes), (QStringList{"", "6", "7", "8", "8.5", "9", "10", "12"}));
  EXPECT_EQ(sizes->currentText(), "");
  // The label joins the recommended font text and the recommended size.
  EXPECT_EQ(Find<QLabel>(window, "lblRecommend")->text(), "Recommend: Courier New  or  Courier; 8.5 point");
  EXPECT_EQ(Find<QLabel>(window, "lblAdjustment")->text(), "Vertical Adjustment = -2   Horizontal Adjustment = 3");
  EXPECT_EQ(Find<QLabel>(window, "lblNote")->text(), "To set the adjustment factor, exit and GoTo Printer &Adjustment.");
  EXPECT_EQ(Find<QPushButton>(window, "cmdOk")->text(), "O&k");
  EXPECT_EQ(Find<QPushButton>(window, "cmdEsc")->text(), "Esc");
  EXPECT_NE(Find<QPushButton>(window, "cmdHelp"), nullptr);

  dialogs.expect("Printer Adjustment");
  window.show();
  // A click on the adjustment label shows the Printer Adjustment box.
  QTest::mouseClick(Find<QLabel>(window, "lblAdjustment"), Qt::LeftButton);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text(),
            "To adjust your printing vertically and/or horizontally, click Printer Adjustment in GoTo in most "
            "window menu bars");

  // Without Courier New the first font shows.
  session.print.printerFonts = {"DejaVu Sans", "Liberation Mono"};
  // A second window reads the changed list; chosenFont still names Courier New, which is now
  // absent.
  frmFonts other(session);
  EXPECT_EQ(Find<QComboBox>(other, "cboFont")->currentText(), "DejaVu Sans");
}

TEST_F(frmFontsTest, OkStaysOpenOnAFontThePrinterLacksAndClosesOnAValidChoice) {
  frmFonts window(session);
  window.show();
  // Wingdings is not among the printer's fonts.
  Choose(window, "Wingdings", "10");
  dialogs.expect("Pavolistra Print Format Problem");
  QTest::mouseClick(Find<QPushButton>(window, "cmdOk"), Qt::LeftButton);
  EXPECT_TRUE(window.isVisible());
  // The refusal beeps twice and leaves the window open for another choice.
  EXPECT_EQ(dialogs.beeps, 2);

  Choose(window, "Liberation Mono", "8.5");
  QTest::mouseClick(Find<QPushButton>(window, "cmdOk"), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  // A font from the list with a listed size is accepted, and both are stored in session.print.
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(session.print.chosenFont, "Liberation Mono");
  EXPECT_EQ(session.print.chosenFontSize, 8.5);
}

TEST_F(frmFontsTest, EscapeGoesBackToTheDefaultFontAndCancels) {
  session.print.chosenFont = "Liberation Mono";
  session.print.chosenFontSize = 9;
  frmFonts window(session);
  window.show();
  // Escape drops the stored Liberation Mono 9 for the default font at size 11 and records Cancel
  // as the last answer.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(session.lastAnswer, Answer::Cancel);
  EXPECT_EQ(session.print.chosenFont, "Courier New");
  EXPECT_EQ(session.print.chosenFontSize, 11);
}

TEST_F(frmFontsTest, TheFontSelectionBoxOpensTheWindowModally) {
  // ConfirmFont uses the font dialog set on the session.
  QtFontDialog fontDialog;
  session.fontDialog = &fontDialog;
  // The Font Selection box is answered No, after which frmFonts must appear as a modal window.
  dialogs.expect("Font Selection", Answer::No);
  // Acts on each modal window as it opens: checks its name, picks Courier New 12 and clicks Ok.
  ModalWatcher watcher([&](QWidget* modal) {
    ASSERT_EQ(modal->objectName(), "frmFonts");
    Choose(*modal, "Courier New", "12");
    Find<QPushButton>(*modal, "cmdOk")->click();
  });
  // ConfirmFont returns true after the modal window closes with Ok, and exactly one modal window
  // was seen.
  EXPECT_TRUE(ConfirmFont(session));
  EXPECT_EQ(watcher.seen, 1);
  EXPECT_EQ(session.print.chosenFont, "Courier New");
  EXPECT_EQ(session.print.chosenFontSize, 12);
}

}  // namespace
}  // namespace pv
