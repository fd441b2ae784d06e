// The Audits and Income Ledgers window driven through its controls on the
// small school: transactions 1 (student 101), 2 (family 7), 3 (voided), 4 (a
// donation).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <memory>

#include "../dataset/SmallSchool.h"
#include "FindControl.h"
#include "RecordingClipboard.h"
#include "RecordingHelp.h"
#include "RecordingPrinter.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "dataset/FolderCheck.h"
#include "ledgers/QtLedgerModel.h"
#include "ledgers/frmAuditLedgers.h"
#include "records/FileNames.h"

namespace pv::test {
namespace {

// The clock is set to 1 Oct 2024, the day of every transaction. Family 7 is on file, so a family
// row can lead to its account.
struct frmAuditLedgersTest : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock{{{2024, 10, 1}, 14, 30, 0}};
  Session session{dialogs, clock};
  SmallSchool school;
  RecordingClipboard clipboard;
  RecordingPrinter printer;
  std::unique_ptr<frmAuditLedgers> window;
  char leftTo = 0;
  // Stays at -1 until a door passes an account number.
  std::int16_t leftAt = -1;

  frmAuditLedgersTest() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2024-25";
    session.settings.locationNumber = 1;
    session.dataFolder = SmallSchool::DataFolder(folder.path());
    session.clipboard = &clipboard;
    session.printer = &printer;
    session.print.printerFonts = printer.fonts();
    session.print.chosenFont = "Courier New";
    session.print.chosenFontSize = 8;
    session.familyTables.FamilyNumberTable = {0, 7};
  }
  void SetUp() override { school.write(folder.path()); }
  // Opening is kept out of SetUp so a test can change the school or the session first.
  void Open() {
    window = std::make_unique<frmAuditLedgers>(
        session, DisplayDoors{[this](std::int16_t n) { leftTo = 'S', leftAt = n; },
                            [this](std::int16_t n) { leftTo = 'F', leftAt = n; }, [this] { leftTo = 'M'; }});
    window->open('M');
    QApplication::setActiveWindow(window.get());
  }
  void TearDown() override { EXPECT_TRUE(dialogs.done()); }

  QTableView* Grid() { return FindControl<QTableView>(window.get(), "ListView1"); }
  QString Label(const char* name) { return FindControl<QLabel>(window.get(), name)->text(); }
  void Click(const char* name) { QTest::mouseClick(FindControl<QPushButton>(window.get(), name), Qt::LeftButton); }
  void Menu(const char* name) { window->findChild<QAction*>(QString::fromLatin1(name))->trigger(); }
  void ClickRow(int row) {
    // Clicks column 1 of the row, which leads to the row's account.
    const QRect rect = Grid()->visualRect(Grid()->model()->index(row, 1));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, rect.center());
  }
  QString Cell(int row, int column) { return Grid()->model()->index(row, column).data().toString(); }
};

TEST_F(frmAuditLedgersTest, OpensOnTheMasterLedgerWhoseRowsLeadToTheirAccounts) {
  Open();
  EXPECT_EQ(window->windowTitle(), "Audits and Income Ledgers");
  ASSERT_TRUE(Grid()->isVisible());
  ASSERT_EQ(Grid()->model()->rowCount(), 4);
  EXPECT_EQ(Label("lblTitle"), "Master Income Ledger");
  // $30 tuition + $25 costumes + $10 donation = $65.00; the voided transaction adds nothing,
  // though it is one of the four rows.
  EXPECT_EQ(Label("lblTotal"), "Total: $65.00");
  EXPECT_FALSE(FindControl<QGroupBox>(window.get(), "fraRange")->isVisible());
  EXPECT_EQ(Cell(0, 0), "    1");
  EXPECT_EQ(Cell(0, 1), "2024-10-01");
  EXPECT_EQ(Cell(0, 2), "S-00101");
  EXPECT_EQ(Cell(0, 3), "01 TUITION  ");
  EXPECT_EQ(Cell(3, 2), "NonStud");
  EXPECT_EQ(Cell(3, 3), "21 DONATIONS");

  // Sorted by a column's text.
  QTest::mouseClick(Grid()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    QPoint(Grid()->horizontalHeader()->sectionViewportPosition(2) + 5, 5));
  EXPECT_EQ(Cell(0, 2), "F-00007");

  ClickRow(0);
  EXPECT_EQ(leftTo, 'F');
  // The family door receives family number 7, and the window hides.
  EXPECT_EQ(leftAt, 7);
  EXPECT_FALSE(window->isVisible());

  // A family no longer on file.
  session.familyTables.FamilyNumberTable = {0};
  window->open('S');
  Menu("mnuDisplayLedger");
  dialogs.expect("Data Entry Problem");
  // After the ledger is shown again, the rows are back in file order, and row 1 is transaction 2
  // of family 7.
  ClickRow(1);
  EXPECT_EQ(dialogs.shown.back().lines[5], "There is no Family 7.\r\nMaybe they have been deleted?");
  ClickRow(0);
  EXPECT_EQ(leftTo, 'S');
  EXPECT_EQ(leftAt, 101);
}

TEST_F(frmAuditLedgersTest, EscClosesTheGridFirstThenTheWindow) {
  Open();
  Click("cmdEsc");
  // The first Esc only hides the grid, and no door is taken.
  EXPECT_FALSE(Grid()->isVisible());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(leftTo, 0);
  Click("cmdEsc");
  EXPECT_EQ(leftTo, 'M');
}

TEST_F(frmAuditLedgersTest, AboveSixHundredTransactionsTheLedgerIsShownASixthAtATime) {
  // Pads the file to 1200 copies of a payment and rewrites it before the window opens.
  school.trans.resize(1200, SmallSchool::Payment(101, 1, 10));
  school.write(folder.path());
  Open();
  ASSERT_TRUE(FindControl<QGroupBox>(window.get(), "fraRange")->isVisible());
  // 1200 rows split into six ranges of 200, and the first range is shown on opening.
  EXPECT_EQ(Grid()->model()->rowCount(), 200);
  // optRange5 shows transactions 1001 to 1200, the sixth range, so the buttons are numbered from
  // 0.
  QTest::mouseClick(FindControl<QRadioButton>(window.get(), "optRange5"), Qt::LeftButton);
  EXPECT_EQ(Grid()->model()->rowCount(), 200);
  EXPECT_EQ(Cell(199, 0), " 1200");
  EXPECT_EQ(Cell(0, 0), " 1001");
}

TEST_F(frmAuditLedgersTest, TheLedgerGoesToTheClipboardAsSpreadsheetRows) {
  Open();
  dialogs.expect("To Windows ClipBoard", Answer::Ok);
  dialogs.expect("ClipBoard Confirmation");
  Menu("mnuClipBoard");
  // The copy question defaults to Cancel and is answered Ok here.
  EXPECT_EQ(dialogs.shown[0].defaultButton, Answer::Cancel);
  const std::string& text = clipboard.text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 4);
  // Four rows, the voided one included, each with eight tabs between nine fields and a closing
  // CRLF.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 4 * 8);
  EXPECT_EQ(text.substr(0, text.find("\r\n") + 2),
            "2024-10-01\tS-00101\t01 TUITION  \t$30.00\t$0.00\t Check  \t$30.00\t Chk 1001\t\r\n");

  // A category's grid is copied once it is filled; an unused category is refused.
  Menu("mnuCategoryDisplay");
  auto* list = FindControl<QListWidget>(window.get(), "lstCat");
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(list->item(1)->text(), "02 COSTUMES ");
  dialogs.expect("Grid to ClipBoard?", Answer::Yes);
  dialogs.expect("ClipBoard Confirmation");
  // Choosing the category fills the grid and then offers to copy it; the answer Yes copies the
  // single costumes row.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(Label("lblTitle"), "02 COSTUMES  Ledger");
  EXPECT_EQ(Grid()->model()->rowCount(), 1);
  EXPECT_EQ(clipboard.text, "2024-10-01\tF-00007\t02 COSTUMES \t$25.00\t$0.00\t Check  \t$25.00\t Chk 1001\t\r\n");
  dialogs.expect("Grid to ClipBoard?", Answer::No);
  dialogs.expect("Data Entry Problem");
  // Index 5 names an unused category, which ends in a Data Entry Problem.
  window->chooseCategory(5);
}

TEST_F(frmAuditLedgersTest, ADailyAuditIsShownAndPrintedWithoutVoids) {
  Open();
  Menu("mnuAudits");
  ASSERT_TRUE(FindControl<QGroupBox>(window.get(), "fraAudit")->isVisible());
  dialogs.expectInput("10/01/2024");
  Click("cmdOk");
  EXPECT_EQ(dialogs.inputsShown[0].title, "Date of Daily Audit");
  // The date offered by default is the clock's date.
  EXPECT_EQ(dialogs.inputsShown[0].defaultAnswer, "10/01/2024");
  EXPECT_EQ(Label("lblTitle"), "Daily Audit");
  // Three rows, because the voided transaction 3 is left out of the audit.
  EXPECT_EQ(Grid()->model()->rowCount(), 3);

  Menu("mnuAudits");
  QTest::mouseClick(FindControl<QRadioButton>(window.get(), "optPrint"), Qt::LeftButton);
  dialogs.expectInput("10/01/2024");
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  Click("cmdOk");
  EXPECT_EQ(session.print.printJobNumber, 33);
  std::vector<std::string> lines;
  std::string totalIncome;
  for (const PrintedText& t : printer.texts) {
    // Non-bold texts longer than 90 characters are treated here as the printed transaction lines.
    if (!t.bold && t.text.size() > 90) lines.push_back(t.text);
    if (t.text.rfind("Total Income", 0) == 0) totalIncome = t.text;
  }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 32), "    1  10/01  S-00101  Adams, An");
  // Transaction 4 is non-student, so its name field is blank.
  EXPECT_EQ(lines[2].substr(0, 33), "    4  10/01  NonStud  " + std::string(10, ' '));
  EXPECT_EQ(totalIncome, "Total Income              $65.00");
  EXPECT_TRUE(dialogs.done());

  // A date not written mm/dd/yyyy.
  dialogs.expectInput("10/1/2024");
  dialogs.expect("Data Entry Problem");
  // A month or day without a leading zero is refused before any audit is run.
  window->runAudit();
}

TEST_F(frmAuditLedgersTest, ReadOnlyAccessKeepsTheDailyAuditOnly) {
  session.accessMode = AccessMode::ReadOnly;
  Open();
  // With read-only access the window opens without the master ledger grid, and only the daily
  // audit stays available.
  EXPECT_FALSE(Grid()->isVisible());
  EXPECT_FALSE(window->findChild<QMenu*>(QStringLiteral("mnuMasterLedger"))->isEnabled());
  EXPECT_FALSE(window->findChild<QMenu*>(QStringLiteral("mnuCategoryLedgers"))->isEnabled());
  EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("mnuSpreadsheet"))->isEnabled());
  EXPECT_FALSE(FindControl<QRadioButton>(window.get(), "optMonthly")->isEnabled());
  EXPECT_FALSE(FindControl<QRadioButton>(window.get(), "optSpecial")->isEnabled());
  EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("mnuAudits"))->isEnabled());
}

TEST_F(frmAuditLedgersTest, TheBoxesOfReportsThisEditionLeavesOut) {
  Open();
  dialogs.expect("Network Version Unsupported Operation");
  Menu("mnuTaxYear");
  dialogs.expect("Profit/Loss Reports");
  Menu("mnuProfitLoss");
  EXPECT_EQ(dialogs.shown[1].lines[0],
            "As of Version 6.0, Profit/Loss reports are available from the Expenses/Payroll module.");
  dialogs.expect("Tuition Potential Analysis");
  Menu("mnuTuitionPotential");
  // Ann (70) is in no family; the family's tuition is 50.
  EXPECT_EQ(dialogs.shown[2].lines[0], "The total tuition in your active student registration records is:     $70.00");
  EXPECT_EQ(dialogs.shown[2].lines[4], "The total tuition in all of your registration records is:    $120.00");
  dialogs.expect("HELP!  Special Audit . . .");
  Menu("mnuAudits");
  QTest::mouseClick(FindControl<QRadioButton>(window.get(), "optSpecial"), Qt::LeftButton);
  // The help text names the current last transaction number, 4.
  EXPECT_NE(dialogs.shown.back().lines[0].find("which is currently No. 4."), std::string::npos);
}

TEST_F(frmAuditLedgersTest, TheSendEntriesHelpTopicsStandInTheHelpFile) {
  RecordingHelp help;
  session.help = &help;
  Open();
  Menu("mnuClipBoardHelp");
  Menu("mnuAsciiHelp");
  ASSERT_EQ(help.shown.size(), 2u);
  const std::string text = ReadBytes(std::filesystem::path(PAVOLISTRA_SOURCE_DIR) / "data" / "PV80Help.txt");
  std::vector<std::string> lines{""};
  // Splits the help file on newlines only; line n of the file is lines[n - 1].
  for (char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(c);
  }
  for (const HelpTopic& topic : help.shown) {
    // The first and last lines of each topic shown must exist and be non-empty.
    EXPECT_FALSE(lines.at(static_cast<std::size_t>(topic.first - 1)).empty()) << topic.title;
    EXPECT_FALSE(lines.at(static_cast<std::size_t>(topic.last - 1)).empty()) << topic.title;
  }
  EXPECT_NE(lines[2261 - 1].find("Send To Windows ClipBoard"), std::string::npos);
  EXPECT_NE(lines[2283 - 1].find("Make an ASCII File"), std::string::npos);
}

}  // namespace
}  // namespace pv::test
