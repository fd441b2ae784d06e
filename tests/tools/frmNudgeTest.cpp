// The Print Adjustment window, driven through its controls.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "FindControl.h"
#include "ScriptedDialogs.h"
#include "tools/frmNudge.h"

namespace pv::test {
namespace {

// The opener is shown so the tests can check that it is disabled while the adjustment window is
// open and enabled again after it closes.
struct frmNudgeTest : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  QWidget opener;

  void SetUp() override {
    // These nonzero earlier values appear in the window's text. They also differ from the 0 the
    // lists start on, so a result of 0 shows that the old values were replaced.
    session.print.verticalAdjustment = 3;
    session.print.horizontalAdjustment = -2;
    opener.show();
  }
};

TEST_F(frmNudgeTest, ShowsItsTextsAndBothListsOnZero) {
  // `ShowNudge` returns while the window is still open. The `QPointer` becomes null if the window
  // is deleted, which later checks allow for.
  QPointer<frmNudge> window = ShowNudge(session, "AR", &opener);
  EXPECT_EQ(window->windowTitle(), "Print Adjustment");
  EXPECT_EQ(window->reportKey(), "AR");
  EXPECT_FALSE(opener.isEnabled());

  // Blank lines separate the five paragraphs. Only paragraphs 0, 2 and 3 are compared.
  const QStringList paragraphs = FindControl<QLabel>(window, "lblText")->text().split(QStringLiteral("\n\n"));
  ASSERT_EQ(paragraphs.size(), 5);
  EXPECT_EQ(paragraphs[0],
            QString::fromUtf8("If your print job is not lining up satisfactorily, you can \"nudge\" it up or down "
                              "slightly by selecting a negative or a positive vertical number below.  Each number "
                              "raises (-) or lowers (+) the printing by about .0625 (1/16) inch (approx. 4.5 "
                              "printers points) on the page.  The maximum up or down adjustment is ½\" (approx "
                              "1.3 centimeters)."));
  EXPECT_EQ(paragraphs[2], "The adjustments stay in effect until the next time you enter this window, or until "
                           "you exit.");
  EXPECT_EQ(paragraphs[3], "The previous vertical adjustment factor was: 3\n"
                           "The previous horizontal adjustment factor was: -2");
  EXPECT_EQ(FindControl<QLabel>(window, "lblHeading")->text(), "  Vertical     Horizontal");

  auto* vList = FindControl<QListWidget>(window, "vList");
  auto* hList = FindControl<QListWidget>(window, "hList");
  // The vertical list runs from 8 down to -8 and the horizontal list from -8 up to 8. Positive
  // numbers carry a leading space, as in " 8".
  ASSERT_EQ(vList->count(), 17);
  ASSERT_EQ(hList->count(), 17);
  EXPECT_EQ(vList->item(0)->text(), " 8");
  EXPECT_EQ(vList->item(16)->text(), "-8");
  EXPECT_EQ(hList->item(0)->text(), "-8");
  EXPECT_EQ(hList->item(15)->text(), " 7");
  // Both lists start on 0 (row 8 in each), not on the earlier values 3 and -2.
  EXPECT_EQ(vList->currentItem()->text(), "0");
  EXPECT_EQ(hList->currentItem()->text(), "0");
  EXPECT_EQ(vList->toolTip(), " Scroll, Then Click To Select A Vertical Adjustment ");
  EXPECT_EQ(hList->toolTip(), " Scroll, Then Click To Select A Horizontal Adjustment ");
  EXPECT_EQ(FindControl<QLabel>(window, "lblVerticalArrow")->toolTip(), " Raises (-) OR Lowers (+) ");
  EXPECT_EQ(FindControl<QLabel>(window, "lblHorizontalArrow")->toolTip(), " Moves To The Left (-) OR The Right (+) ");
  auto* ok = FindControl<QPushButton>(window, "cmdOk");
  EXPECT_EQ(ok->text(), "O&k");
  EXPECT_EQ(ok->toolTip(), " Accept The Values And Exit Window ");
  window->close();
}

// Rows map to values in opposite directions. Vertical row r gives 8 - r, so row 11 gives -3.
// Horizontal row r gives r - 8, so row 13 gives 5 and row 0 gives -8.
TEST_F(frmNudgeTest, ClosingSetsTheHighlightedNumbers) {
  struct Case {
    const char* how;
    int vRow, hRow;  // -1: nothing highlighted
    bool closeBox;
    int vertical, horizontal;
  } cases[] = {
      {"closed untouched", 8, 8, true, 0, 0},
      {"O&k on -3 and 5", 11, 13, false, -3, 5},
      {"close box on 8 and -8", 0, 0, true, 8, -8},
      {"nothing highlighted", -1, -1, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Resetting before each case keeps a case from seeing the values left by the previous one.
    session.print.verticalAdjustment = 3;
    session.print.horizontalAdjustment = -2;
    QPointer<frmNudge> window = ShowNudge(session, "Lists", &opener);
    for (auto [name, row] : {std::pair{"vList", c.vRow}, std::pair{"hList", c.hRow}}) {
      auto* list = FindControl<QListWidget>(window, name);
      if (row < 0) list->clearSelection();
      else QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, (list->scrollToItem(list->item(row)),
                             list->visualItemRect(list->item(row)).center()));
    }
    // Both the close box and O&k must store the highlighted numbers. In the nothing-highlighted
    // case, the stored values are still 0 and 0 rather than the earlier 3 and -2.
    if (c.closeBox) window->close();
    else QTest::mouseClick(FindControl<QPushButton>(window, "cmdOk"), Qt::LeftButton);
    EXPECT_EQ(session.print.verticalAdjustment, c.vertical);
    EXPECT_EQ(session.print.horizontalAdjustment, c.horizontal);
    EXPECT_TRUE(opener.isEnabled());
    // The window may be deleted or only hidden after closing; either is accepted.
    EXPECT_TRUE(!window || !window->isVisible());
  }
}

}  // namespace
}  // namespace pv::test
