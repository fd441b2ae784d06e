// The Student Codes window, driven through its controls.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "RecordingPrinter.h"
#include "FindControl.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileNames.h"
#include "tools/frmCode.h"

namespace pv::test {
namespace {

// The data folder is a temporary folder seeded with the default codes. The opener is shown so the
// test can watch it being disabled while the codes window is open.
struct frmCodeTest : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  TempFolder folder;
  QWidget opener;

  void SetUp() override {
    session.dataFolder = folder.path();
    WriteDefaultCodes(session, "x");
    opener.show();
  }
};

TEST_F(frmCodeTest, ShowsEntriesZeroTo53AndItsControls) {
  // The window opens without a close button and disables its opener.
  QPointer<frmCode> window = ShowCodes(session, &opener);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->windowTitle(), "Student Codes");
  EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(opener.isEnabled());

  auto* list = FindControl<QListWidget>(window, "lstCodes");
  ASSERT_EQ(list->count(), 54);
  // Entries are padded to 22 characters and shown in a fixed-pitch font so the columns line up.
  EXPECT_EQ(list->item(0)->text(), "% ALL STUDENTS        ");
  EXPECT_EQ(list->item(53)->text(), "Z                     ");
  EXPECT_TRUE(QFontInfo(list->font()).fixedPitch());

  auto* label = FindControl<QLabel>(window, "Label1");
  // The label text is compared verbatim, including its runs of embedded spaces.
  EXPECT_EQ(label->text(), " Select the codes you       wish to define, then         Double Click or use the   "
                           "&Define Button.");
  EXPECT_EQ(label->toolTip(), " See Appendix G ");
  EXPECT_EQ(FindControl<QPushButton>(window, "cmdDefine")->text(), "&Define");
  EXPECT_EQ(FindControl<QPushButton>(window, "cmdPrint")->text(), "&Print Codes");
  auto* escape = FindControl<QPushButton>(window, "cmdEscape");
  EXPECT_EQ(escape->text(), "Esc");
  EXPECT_EQ(escape->toolTip(), "Close Window");

  QTest::keyClick(list, Qt::Key_Escape);
  // Either outcome passes: the window may be deleted on close (the QPointer turns null) or only
  // hidden.
  EXPECT_TRUE(!window || !window->isVisible());
  EXPECT_TRUE(opener.isEnabled());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(frmCodeTest, DefineAndDoubleClickDefineTheHighlightedCode) {
  QPointer<frmCode> window = ShowCodes(session, &opener);
  auto* list = FindControl<QListWidget>(window, "lstCodes");

  // Nothing highlighted: nothing asked.
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdDefine"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.inputsShown.empty());

  list->setCurrentRow(29);
  dialogs.expectInput("Boys");
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdDefine"), Qt::LeftButton);
  // The typed definition follows the entry's code letter, and the whole is padded to 22
  // characters.
  EXPECT_EQ(list->item(29)->text(), "B Boys                ");

  dialogs.expectInput("Adults");
  // A double-click is a click, then the second press.
  const QPoint a = list->visualItemRect(list->item(28)).center();
  // mouseDClick alone sends only the second press, so a single click comes first to give the full
  // double-click sequence.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, a);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, a);
  EXPECT_EQ(list->item(28)->text(), "A Adults              ");
  // The definitions are saved: the table read back from disk equals the window's own.
  EXPECT_EQ(LoadCodeTable(session, "x"), window->codeTable());
  EXPECT_TRUE(dialogs.done());

  FindControl<QPushButton>(window, "cmdEscape")->click();
  EXPECT_TRUE(opener.isEnabled());
}

TEST_F(frmCodeTest, PrintCodesPrintsTheCodesShown) {
  RecordingPrinter printer;
  session.printer = &printer;
  session.settings.programFolder = folder.path().string();
  session.print.defaultFont = session.print.chosenFont = "Courier New";
  session.print.chosenFontSize = 12;
  QPointer<frmCode> window = ShowCodes(session, &opener);
  // The font question is answered Yes before printing goes ahead.
  dialogs.expect("Font Selection", Answer::Yes);
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdPrint"), Qt::LeftButton);
  ASSERT_EQ(printer.texts.size(), 30u);
  EXPECT_EQ(printer.texts[2].text.substr(0, 1), "&");
  window->close();
}

TEST_F(frmCodeTest, ReadOnlyAccessKeepsTheWindowShut) {
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  // In read-only access the window is never created, and the opener is left enabled.
  EXPECT_EQ(ShowCodes(session, &opener), nullptr);
  EXPECT_TRUE(opener.isEnabled());
  EXPECT_TRUE(dialogs.done());
}

}  // namespace
}  // namespace pv::test
