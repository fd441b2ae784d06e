// The card window opened from the Lists window's Other Lists menu, with the
// scripted person answering its boxes.
#include "reports/frmCards.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "FindControl.h"
#include "ListsFixture.h"
#include "records/StudentLookup.h"
#include "reports/frmLists.h"

namespace pv::test {
namespace {

// The fixture opens the Lists window on School's students with the tables loaded, so its menus can
// open the card window.
struct frmCardsTest : ListsFixture {
  std::unique_ptr<frmLists> lists;

  void OpenLists() {
    Write(School());
    LoadStudentTables(session);
    session.knownStudentCount = session.studentCount;
    // open('M') shows the Lists window; the test later checks session.returnTo against the same
    // letter.
    lists = std::make_unique<frmLists>(session, ListsDoors{});
    lists->open('M');
  }
  // The card window the Lists window opened.
  static frmCards* Cards() {
    // Only a visible frmCards counts, so a card window closed by an earlier step is not picked up
    // again; the function returns null if no card window is found.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* cards = qobject_cast<frmCards*>(w); cards && cards->isVisible()) return cards;
    return nullptr;
  }
};

TEST_F(frmCardsTest, OpensFromTheListsWindowWhichWaitsUntilItCloses) {
  OpenLists();
  FindControl<QAction>(lists.get(), "mnuSRC")->trigger();
  frmCards* cards = Cards();
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(cards->windowTitle(), "Print Student Record Cards & Student Schedule Cards");
  // The Lists window stays disabled while the card window is open and is enabled again only after
  // it closes.
  EXPECT_FALSE(lists->isEnabled());
  EXPECT_EQ(cards->cardType(), 4);
  EXPECT_EQ(cards->whom(), CardsFor::OneStudent);

  // Esc closes the frame first, then asks about waiting cards and leaves.
  FindControl<QRadioButton>(cards, "optWhom3")->click();
  // Choosing optWhom3 and then cmdCommand1 shows the student-range frame.
  FindControl<QPushButton>(cards, "cmdCommand1")->click();
  auto* frame = FindControl<QGroupBox>(cards, "frameStudents");
  EXPECT_TRUE(frame->isVisible());
  FindControl<QLineEdit>(cards, "txtFrom")->setText("3");
  FindControl<QLineEdit>(cards, "txtTo")->setText("1");
  dialogs.expect("Data Entry Problem");
  FindControl<QPushButton>(cards, "cmdOkFrame")->click();
  // A From of 3 with a To of 1 is refused with a Data Entry Problem box, and the From box is
  // emptied.
  EXPECT_EQ(FindControl<QLineEdit>(cards, "txtFrom")->text(), "");
  FindControl<QPushButton>(cards, "cmdEsc")->click();
  EXPECT_FALSE(frame->isVisible());
  dialogs.expect("Exiting Cards", Answer::No);
  // The first Esc only hides the frame; the second asks "Exiting Cards", and answering No still
  // lets the window close.
  FindControl<QPushButton>(cards, "cmdEsc")->click();
  ASSERT_TRUE(dialogs.done());
  EXPECT_TRUE(lists->isEnabled());
  // The events are processed so the closed window's pending events run before the menu opens a new
  // one.
  QApplication::processEvents();

  // The Schedule Card entry opens on a schedule card; the close box asks the same question.
  FindControl<QAction>(lists.get(), "mnuSSC")->trigger();
  cards = Cards();
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(cards->cardType(), 6);
  dialogs.expect("Exiting Cards", Answer::Yes);
  cards->close();
  ASSERT_TRUE(dialogs.done());
  EXPECT_TRUE(lists->isEnabled());
}

TEST_F(frmCardsTest, OneCardPrintedFromTheWindowWithItsFontAndHelp) {
  Write(School());
  // The window is built directly with card type 4 and no parent, so no Lists window is involved.
  frmCards cards(session, nullptr, 4);
  cards.show();
  dialogs.expect("Font Selection", Answer::Yes);
  FindControl<QPushButton>(&cards, "cmdCommand0")->click();
  EXPECT_EQ(FindControl<QLabel>(&cards, "Label1")->text(), "Font Selected!");
  EXPECT_EQ(session.print.printJobNumber, 19);
  EXPECT_EQ(session.print.recommendedFont, "Courier New");

  // Student 12 is baker. Answering No to "Card Printing" leaves his card waiting in the open job
  // instead of ending it.
  dialogs.expectInput("12");
  dialogs.expect("Include Temporarily Deleted Student?", Answer::No);
  dialogs.expect("Printing Cards", Answer::Ok);
  dialogs.expect("Card Printing", Answer::No);
  dialogs.expect("Ok . . .");
  FindControl<QPushButton>(&cards, "cmdCommand1")->click();
  ASSERT_TRUE(dialogs.done());
  EXPECT_TRUE(cards.desk().cardsWaiting());
  EXPECT_EQ(printer.texts.front().text, "baker, Bo (B   ) No. 00012");
  // Another choice of students ends the job holding the waiting card.
  FindControl<QRadioButton>(&cards, "optWhom0")->click();
  // Choosing another group of students ends the job, which is why jobsEnded is 1 here.
  EXPECT_FALSE(cards.desk().cardsWaiting());
  EXPECT_EQ(printer.jobsEnded, 1);

  FindControl<QPushButton>(&cards, "cmdHelp")->click();
  ASSERT_EQ(help.shown.size(), 1u);
  EXPECT_EQ(help.shown[0].first, 269);
  EXPECT_EQ(help.shown[0].title, "Printing Record and Schedule Cards");
}

}  // namespace
}  // namespace pv::test
