// The Income Apportionment window driven through its controls on the small
// school: transactions 1 (student 101), 2 (family 7), 3 (voided), 4 (a
// donation); classes 1 and 2.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "../dataset/SmallSchool.h"
#include "FindControl.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "TypeAndLeave.h"
#include "billing/TransactionFile.h"
#include "dataset/FolderCheck.h"
#include "ledgers/frmApportion1.h"
#include "records/FileNames.h"
#include "records/OsFile.h"

namespace pv::test {
namespace {

// The three doors record in leftTo which way the window was left.
struct frmApportion1Test : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock{{{2026, 12, 12}, 14, 30, 0}};
  Session session{dialogs, clock};
  SmallSchool school;
  std::unique_ptr<frmApportion1> window;
  char leftTo = 0;

  frmApportion1Test() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2024-25";
    session.settings.locationNumber = 1;
    session.dataFolder = SmallSchool::DataFolder(folder.path());
  }
  void SetUp() override {
    school.write(folder.path());
    // The window is built in SetUp, after the school's files are written, so it opens on them.
    window = std::make_unique<frmApportion1>(
        session, ApportionDoors{[this] { leftTo = 'S'; }, [this] { leftTo = 'F'; }, [this] { leftTo = 'M'; }});
    window->open('M');
    // Making the window active lets QTest mouse and key events reach its controls.
    QApplication::setActiveWindow(window.get());
  }
  // Fails the test if any scripted dialog was never shown.
  void TearDown() override { EXPECT_TRUE(dialogs.done()); }

  QString Label(const char* name) { return FindControl<QLabel>(window.get(), name)->text(); }
  QTreeWidget* Grid() { return FindControl<QTreeWidget>(window.get(), "ListView1"); }
  void Click(const char* name) { QTest::mouseClick(FindControl<QPushButton>(window.get(), name), Qt::LeftButton); }
  // Clicks the centre of the row's rectangle in the viewport, as a user would.
  void ClickRow(int row) {
    QTreeWidget* grid = Grid();
    const QRect rect = grid->visualItemRect(grid->topLevelItem(row));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
  }
  void Type(const char* name, const QString& text) {
    auto* box = FindControl<QLineEdit>(window.get(), name);
    box->clear();
    // Keys are sent one at a time, so the checks run on each keystroke, as the 9001 case relies
    // on.
    QTest::keyClicks(box, text);
  }
  TransactionRecord Stored(std::int64_t number) const {
    const std::string bytes = ReadBytes(session.dataFolder / kTransFile.name);
    // Reads the record for a one-based transaction number straight from the file, so a check sees
    // what was written rather than what the window holds.
    return DecodeTransactionRecord(std::string_view(bytes).substr(static_cast<std::size_t>(number - 1) * 330, 330));
  }
};

TEST_F(frmApportion1Test, OpensAtTheFirstTransactionAndWalksThemAll) {
  EXPECT_EQ(window->windowTitle(), "Income Apportionment");
  EXPECT_EQ(Label("lblTime"), "Today is Dec 12 2026 | 2:30p");
  EXPECT_EQ(Label("lblTransNo"), "Transaction No. 1");
  EXPECT_EQ(Label("lblAccount"), "Student/Family S-00101");
  EXPECT_EQ(Label("lblPaidFor"), "Paid for: TUITION  ");
  // An empty slot shows class 0 as "  0" and amount 0.00 right-aligned in ten characters.
  ASSERT_EQ(Grid()->topLevelItemCount(), 25);
  EXPECT_EQ(Grid()->topLevelItem(0)->text(0), "  0");
  EXPECT_EQ(Grid()->topLevelItem(0)->text(1), "      0.00");

  Click("cmdNext");
  EXPECT_EQ(Label("lblAccount"), "Student/Family F-00007");
  Click("cmdPrevious");
  // Stepping back from transaction 1 wraps to the last one, 4.
  Click("cmdPrevious");  // before the first: the last
  EXPECT_EQ(window->shownTransaction(), 4);
  Click("cmdNext");  // after the last: the first
  EXPECT_EQ(window->shownTransaction(), 1);

  dialogs.expectInput("3");
  Click("cmdSelect");
  ASSERT_EQ(dialogs.inputsShown.size(), 1u);
  EXPECT_EQ(dialogs.inputsShown[0].title, "Find / Select A Transaction");
  EXPECT_EQ(dialogs.inputsShown[0].prompt, "Enter the Transaction Number (1 - 4) which you wish to display.");
  EXPECT_EQ(window->shownTransaction(), 3);
  // 5 is past the four transactions, so it is refused and the shown transaction stays at 3.
  dialogs.expectInput("5");
  dialogs.expect("Data Entry Problem");
  window->findChild<QAction*>(QStringLiteral("mnuSelect"))->trigger();
  EXPECT_EQ(window->shownTransaction(), 3);
  // A cancelled input leaves the shown transaction unchanged.
  dialogs.expectInput(std::nullopt);
  window->selectTransaction();
  EXPECT_EQ(window->shownTransaction(), 3);
}

TEST_F(frmApportion1Test, ASlotIsChangedThroughTheChangePanel) {
  auto* save = FindControl<QPushButton>(window.get(), "cmdSave");
  EXPECT_FALSE(save->isEnabled());
  // Row 1 is slot 2, since rows count from 0 and slots from 1.
  ClickRow(1);
  EXPECT_EQ(window->changingSlot(), 2);
  EXPECT_TRUE(save->isEnabled());
  Type("txtClass", "2");
  Type("txtAmount", "12.50");
  dialogs.expect("Ok . . .");
  Click("cmdSave");
  // The saved slot is read back from the file; 12.50 is stored as 1250 cents.
  EXPECT_EQ(Stored(1).ApportionClass[2], 2);
  EXPECT_EQ(Stored(1).ApportionAmount[2], Money::FromCents(1250));
  EXPECT_EQ(Grid()->topLevelItem(1)->text(0), "  2");
  EXPECT_EQ(Grid()->topLevelItem(1)->text(1), "     12.50");
  // After a save the change panel is reset: Save is disabled again and the class box is cleared.
  EXPECT_FALSE(save->isEnabled());
  EXPECT_TRUE(FindControl<QLineEdit>(window.get(), "txtClass")->text().isEmpty());

  // 0 voids the slot, class and all.
  ClickRow(1);
  Type("txtClass", "2");
  // An amount of 0 empties the slot, so the record matches the original and the folder check
  // reports nothing.
  Type("txtAmount", "0");
  dialogs.expect("Ok . . .");
  Click("cmdSave");
  EXPECT_EQ(Stored(1), school.trans[0]);
  EXPECT_EQ(CheckProgramFolder(folder.path()), std::vector<std::string>{});
}

TEST_F(frmApportion1Test, WrongEntriesAreRefusedAndNothingIsWritten) {
  const std::string before = ReadBytes(session.dataFolder / kTransFile.name);
  ClickRow(0);
  // An amount with no class would vanish from every report.
  Type("txtAmount", "10");
  dialogs.expect("Data Entry Problem");
  Click("cmdSave");
  EXPECT_NE(dialogs.shown.back().lines[5].find("That is not a valid Class."), std::string::npos);
  // A class past the class count, when the box is left.
  dialogs.expect("Data Entry Problem");
  TypeAndLeave(FindControl<QLineEdit>(window.get(), "txtAmount"), FindControl<QLineEdit>(window.get(), "txtClass"),
               "3");
  // The refused class is cleared from its box.
  EXPECT_TRUE(FindControl<QLineEdit>(window.get(), "txtClass")->text().isEmpty());
  // An amount above 9000 while it is typed.
  dialogs.expect("Data Entry Problem");
  Type("txtAmount", "9001");
  EXPECT_EQ(dialogs.shown.back().lines[5], "That is not a valid amount.\r\nMust be between 0 and 9000.");
  Click("cmdCancel");
  // A changing slot of 0 means that no slot is open for change.
  EXPECT_EQ(window->changingSlot(), 0);
  EXPECT_EQ(ReadBytes(session.dataFolder / kTransFile.name), before);

  // A voided payment's distribution is shown but cannot be changed.
  dialogs.expectInput("3");
  Click("cmdSelect");
  dialogs.expect("Data Entry Problem");
  // Transaction 3 is the voided one, so choosing a slot is refused and no slot is opened.
  ClickRow(0);
  EXPECT_EQ(window->changingSlot(), 0);

  // Read-only access.
  Click("cmdNext");
  ClickRow(0);
  Type("txtClass", "1");
  Type("txtAmount", "5");
  // Read-only access is checked when Save is pressed, after the entries have already been typed.
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  Click("cmdSave");
  EXPECT_EQ(ReadBytes(session.dataFolder / kTransFile.name), before);
}

TEST_F(frmApportion1Test, TransDatIsHeldUntilTheWindowIsLeft) {
  OsFile other = OsFile::open(session.dataFolder / kTransFile.name, OpenMode::ReadWriteExisting);
  // While the window is open, another handle cannot lock the file.
  EXPECT_FALSE(other.tryLock());
  Click("cmdEsc");
  EXPECT_EQ(leftTo, 'M');
  EXPECT_FALSE(window->isVisible());
  // Leaving through Esc takes the 'M' door, hides the window and releases the lock.
  EXPECT_TRUE(other.tryLock());
  other.unlock();
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

TEST_F(frmApportion1Test, TheClassAndMasterReportsSumTheSlotsByMonth) {
  // Transaction 1 (October) apportions 12.50 to class 2.
  ClickRow(0);
  Type("txtClass", "2");
  Type("txtAmount", "12.50");
  dialogs.expect("Ok . . .");
  Click("cmdSave");

  dialogs.expectInput("2");
  Click("cmdDisplayClass");
  EXPECT_EQ(dialogs.inputsShown.back().title, "Report for What Class?");
  auto* list = FindControl<QListWidget>(window.get(), "lstReport");
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(list->item(0)->text(), "Class Income Apportionment Report");
  // Item 11 is the October line, carrying the 12.50 saved to class 2.
  EXPECT_EQ(list->item(11)->text(), QString(17, ' ') + "October        $12.50");
  EXPECT_TRUE(list->item(list->count() - 1)->text().startsWith("  2 Wed"));
  // A class past the class count only beeps.
  const int beeps = dialogs.beeps;
  dialogs.expectInput("3");
  Click("cmdDisplayClass");
  // A class past the count of two raises only a beep and no dialog.
  EXPECT_EQ(dialogs.beeps, beeps + 1);

  Click("cmdDisplayMaster");
  auto* master = FindControl<QTreeWidget>(window.get(), "ListView2");
  ASSERT_TRUE(master->isVisible());
  // The master report has one row per class.
  ASSERT_EQ(master->topLevelItemCount(), 2);
  EXPECT_EQ(master->topLevelItem(1)->text(0), "  2");
  EXPECT_EQ(master->topLevelItem(1)->text(2), "$12.50");  // October, the second month
  // Column 13 holds the class's total over all months; class 1 has no slots and totals $0.00.
  EXPECT_EQ(master->topLevelItem(1)->text(13), "$12.50");
  EXPECT_EQ(master->topLevelItem(0)->text(13), "$0.00");
  // Showing the master report hides the class report list.
  EXPECT_FALSE(list->isVisible());
}

}  // namespace
}  // namespace pv::test
