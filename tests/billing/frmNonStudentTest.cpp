// The Non-Student Income window and its payment and change windows, driven
// through their controls with a scripted person, on the small school: NSIC.DAT
// with 1 DONATIONS and 3 TICKETS (taxed 0.07), the rest unused; TRANS.DAT with
// 1 Ann's payment, 2 the Bakers', 3 a voided payment, 4 a donation of 10.00.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../dataset/SmallSchool.h"
#include "FindControl.h"
#include "RecordingHelp.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "billing/BillingHelpTopics.h"
#include "billing/NonStudentIncome.h"
#include "billing/TransactionFile.h"
#include "billing/frmNonStudent.h"
#include "dataset/FolderCheck.h"
#include "records/FileNames.h"

namespace pv::test {
namespace {

// Each byte becomes two uppercase hex digits and a space, so a byte of 0x17 gives "17 " and every
// expected string ends in a space; the four-character buffer holds the two digits, the space and
// snprintf's terminator.
std::string Hex(std::string_view bytes) {
  std::string hex;
  char two[4];
  for (unsigned char c : bytes) {
    std::snprintf(two, sizeof two, "%02X ", c);
    hex += two;
  }
  return hex;
}

// Each test gets its own temporary folder, scripted dialogs, a fixed clock and a session built
// from them, and the income window is opened in SetUp once the data files exist. The session is
// declared after dialogs and clock because it is constructed from both, so they must already
// exist.
struct frmNonStudentTest : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  // clock.today() is the date a void is stamped with and the date typed through the posting-date
  // menu in the last test.
  FixedClock clock{{{2026, 12, 12}, 9, 0, 0}};
  Session session{dialogs, clock};
  RecordingHelp help;
  SmallSchool school;
  // Counts calls of the close callback handed to ShowNonStudentIncome; only the Esc test expects
  // it to reach one.
  int closedCalls = 0;
  // Not owned here; the destructor deletes it along with any payment or change window still open.
  frmNonStudent* window = nullptr;

  // The posting date set here is what the Income Date label and a changed payment's dated line
  // show until a test changes it.
  frmNonStudentTest() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2024-25";
    session.settings.locationNumber = 1;
    session.dataFolder = SmallSchool::DataFolder(folder.path());
    session.help = &help;
    session.postingDate = DayFromCivil({2024, 11, 4});
  }
  // Windows are found by object name among the top-level widgets, so a test that stops on a failed
  // assertion does not leave its windows to the next test.
  ~frmNonStudentTest() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmNonStudent" || w->objectName() == "frmNonStudPay" ||
          w->objectName() == "frmChangeNonStudPay")
        delete w;
  }
  // After the school's files are written, the categories file is overwritten so only entries 0 and
  // 2 are in use. Entry 2 carries 70000, which the list shows as 7.000%. The window is shown last
  // because it reads this file when it opens.
  void SetUp() override {
    school.write(folder.path());
    NonStudentCategoryTable table = UnusedNonStudentCategoryTable();
    table[0] = {NonStudentCategoryName("DONATIONS"), {}};
    table[2] = {NonStudentCategoryName("TICKETS"), {70000}};
    WriteBytes(Nsic(), FormatNonStudentCategories(table));
    window = ShowNonStudentIncome(session, [this] { ++closedCalls; }, {});
  }

  std::filesystem::path Nsic() const { return session.dataFolder / kNonStudentCategoriesFile.name; }
  // Raw bytes, so a test can compare the whole file before and after a refused save, or cut out a
  // record by kTransactionRecordLength.
  std::string Trans() const { return ReadBytes(session.dataFolder / kTransFile.name); }
  // Triggers the action directly without opening its menu, so the menu's enabled state is not what
  // is tested here.
  void Menu(const char* name) { FindControl<QAction>(window, name)->trigger(); }
  // Returns the first visible top-level widget with the name, so a window that was hidden or
  // closed counts as not shown; this is how the tests see that a window closed.
  static QWidget* Shown(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
  }
  // The single click first makes the row current, then the double click on the same point acts on
  // it, as a person's mouse would.
  static void DoubleClick(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  // The box is cleared so the text replaces what was there. keyClicks sends one key at a time, so
  // checks made on every change see each prefix: "107" passes through "1" and "10".
  static void Type(QWidget* w, const char* name, const QString& text) {
    auto* box = FindControl<QLineEdit>(w, name);
    box->clear();
    QTest::keyClicks(box, text);
  }
  static void Click(QWidget* w, const char* name) { QTest::mouseClick(FindControl<QPushButton>(w, name), Qt::LeftButton); }
};

// The list has ten lines, one for each category entry; unused entries show dashes and a 0.000%
// rate.
TEST_F(frmNonStudentTest, ACategoryIsNamedAndTaxedInModeC) {
  auto* list = FindControl<QListWidget>(window, "lstCategories");
  ASSERT_EQ(list->count(), 10);
  EXPECT_EQ(list->item(2)->text(), "3 TICKETS    7.000%");
  EXPECT_EQ(list->item(4)->text(), "5 ---------  0.000%");
  EXPECT_EQ(FindControl<QLabel>(window, "lblIncDate")->text(), "Income Date\nNov 04 2024");
  EXPECT_FALSE(FindControl<QPushButton>(window, "cmdSave")->isEnabled());

  // Browsing: a line not in use is refused.
  dialogs.expect("Data Entry Problem");
  window->chooseLine(4);
  EXPECT_EQ(dialogs.shown.back().lines[5], "That is not a valid, active category.");

  // Mode C shows the heading and disables the Options menu until the entry is saved.
  Menu("mnuCreateChange");
  EXPECT_EQ(window->mode(), 'C');
  EXPECT_TRUE(FindControl<QLabel>(window, "lblHeading")->isVisible());
  EXPECT_FALSE(FindControl<QMenu>(window, "mnuOptions")->isEnabled());
  DoubleClick(list, 4);
  EXPECT_TRUE(FindControl<QLineEdit>(window, "txtName")->isVisible());
  EXPECT_EQ(FindControl<QLineEdit>(window, "txtName")->text(), "");

  // A rate of 150 is refused and the window stays in mode C.
  Type(window, "txtName", "SAY \"HI\"");
  Type(window, "txtTaxRate", "150");
  dialogs.expect("Data Entry Problem");
  Click(window, "cmdSave");
  EXPECT_EQ(dialogs.shown.back().lines[5], "Those are not valid numbers.");
  EXPECT_EQ(window->mode(), 'C');

  // The rate is typed as a fraction: 1.5 is listed as 150.000%, whereas 150 was refused as out of
  // range.
  Type(window, "txtTaxRate", "1.5");
  Click(window, "cmdSave");
  // A successful save leaves mode C (mode() becomes 0), hides the entry boxes and enables Options
  // again.
  EXPECT_EQ(window->mode(), 0);
  EXPECT_EQ(list->item(4)->text(), "5 SAY 'HI'   150.000%");
  EXPECT_FALSE(FindControl<QLineEdit>(window, "txtName")->isVisible());
  EXPECT_TRUE(FindControl<QMenu>(window, "mnuOptions")->isEnabled());
  const std::string nsic = ReadBytes(Nsic());
  // The name is stored inside quotes, padded with a trailing space, and each value ends in CRLF.
  EXPECT_NE(nsic.find("\"SAY 'HI' \"\r\n"), std::string::npos) << nsic;
  EXPECT_NE(nsic.find("\r\n1.5\r\n"), std::string::npos) << nsic;
  // done() holds when every queued expectation was used, so no expected box failed to appear.
  EXPECT_TRUE(dialogs.done());
}

// The new transaction number 5 follows the four records already in TRANS.DAT. A 107 payment on
// TICKETS at 7% splits into 107 / 1.07 = 100.00 of amount and 7.00 of tax, as Label3 shows.
TEST_F(frmNonStudentTest, IncomeInCategory3ThroughThePaymentWindow) {
  Menu("mnuNewPayment");
  QWidget* pay = Shown("frmNonStudPay");
  ASSERT_NE(pay, nullptr);
  EXPECT_FALSE(window->isEnabled());
  EXPECT_EQ(pay->windowTitle(), "Enter A Non Student Payment");
  EXPECT_EQ(FindControl<QLabel>(pay, "lblTransNum")->text(), "5");
  auto* list = FindControl<QListWidget>(pay, "lstBalWindow");
  EXPECT_EQ(list->item(2)->text(), " 3 TICKETS    7.000%");

  QTest::mouseClick(FindControl<QRadioButton>(pay, "optCheck"), Qt::LeftButton);
  Type(pay, "txtCheckAmnt", "107");
  Type(pay, "txtReference", "1017");
  Type(pay, "txtMemo", "show");
  Type(pay, "txtPayment", "107");
  // A line not in use: the help, the first line selected.
  DoubleClick(list, 5);
  EXPECT_EQ(help.shown.back().first, kEnteringAPaymentHelp.first);
  EXPECT_EQ(list->currentRow(), 0);
  Type(pay, "txtPayment", "107");
  DoubleClick(list, 2);
  dialogs.expect("Ok . . .");
  Click(pay, "cmdSave");
  EXPECT_TRUE(dialogs.done());
  // After the save the title changes, so the same window shows the recorded payment.
  EXPECT_EQ(pay->windowTitle(), "This Payment Has Been Recorded");
  EXPECT_EQ(FindControl<QLabel>(pay, "Label3")->text(), " Amount: $100.00 + Tax: $7.00");

  // Record 5's bytes at their offsets.
  const std::string bytes = Trans();
  // A save adds exactly one record to the file.
  ASSERT_EQ(bytes.size(), 5u * kTransactionRecordLength);
  // Record 5 begins after four records, at offset 4 × the record length.
  const std::string_view record = std::string_view(bytes).substr(4 * kTransactionRecordLength);
  EXPECT_EQ(Hex(record.substr(8, 2)), "00 00 ");                     // AccountCode 0
  EXPECT_EQ(Hex(record.substr(34, 2)), "17 00 ");                    // CategoryNumber 23
  EXPECT_EQ(Hex(record.substr(36, 8)), "B0 53 10 00 00 00 00 00 ");  // AllocatedAmount 107.0000
  EXPECT_EQ(Hex(record.substr(44, 8)), "70 11 01 00 00 00 00 00 ");  // TaxIncluded 7.0000
  EXPECT_EQ(Hex(record.substr(26, 8)), "B0 53 10 00 00 00 00 00 ");  // DocumentTotal 107.0000
  // Reference and memo are space-padded to their fixed widths of 16 and 12 bytes.
  EXPECT_EQ(record.substr(10, 16), "1017            ");
  EXPECT_EQ(record.substr(52, 12), "show        ");
  EXPECT_EQ(Hex(record.substr(64, 2)), "03 00 ");  // a check

  // Once recorded, a click on the list closes the window.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  // Lets queued events run, so a close posted by the click has happened before the check.
  QCoreApplication::processEvents();
  EXPECT_EQ(Shown("frmNonStudPay"), nullptr);
  EXPECT_TRUE(window->isEnabled());
  // CheckProgramFolder lists the problems it finds; an empty list means the files still agree
  // after the save.
  EXPECT_EQ(CheckProgramFolder(folder.path()), std::vector<std::string>{});
}

// While the amount is above 500, each keystroke that changes it asks "Check Amount?"; above 8000
// the box is emptied.
TEST_F(frmNonStudentTest, ATotalAbove500IsConfirmedAtEveryChange) {
  Menu("mnuNewPayment");
  QWidget* pay = Shown("frmNonStudPay");
  ASSERT_NE(pay, nullptr);
  QTest::mouseClick(FindControl<QRadioButton>(pay, "optCash"), Qt::LeftButton);
  Type(pay, "txtCheckAmnt", "500");
  EXPECT_TRUE(dialogs.shown.empty());
  dialogs.expect("Check Amount?");
  // Starting from "500", the keys pass through "500." (still 500.00, no question) and then "500.5"
  // (one question).
  QTest::keyClicks(FindControl<QLineEdit>(pay, "txtCheckAmnt"), ".5");
  EXPECT_EQ(dialogs.shown.size(), 1u) << "\"500.\" is 500.00";
  EXPECT_EQ(dialogs.shown.back().lines[0], "Check Amount is $500.50.");
  // "800", "8000", "8000." and "8000.0" are confirmed; "8000.01" is refused.
  for (int i = 0; i < 4; ++i) dialogs.expect("Check Amount?");
  Type(pay, "txtCheckAmnt", "8000.01");
  EXPECT_EQ(dialogs.shown.size(), 5u);
  EXPECT_EQ(FindControl<QLineEdit>(pay, "txtCheckAmnt")->text(), "");
  EXPECT_TRUE(dialogs.done());
  Click(pay, "cmdEsc");
  EXPECT_EQ(Shown("frmNonStudPay"), nullptr);
}

// The input box asks for a transaction number. Numbers that match no record (0, -2, 99, or text)
// and records that exist but are not non-student income (1 and 3) each give their own message.
TEST_F(frmNonStudentTest, ChangeThenVoidByTransactionNumber) {
  // Numbers that name no non-student income.
  for (const char* typed : {"0", "-2", "99", "x"}) {
    dialogs.expectInput(typed);
    dialogs.expect("Data Entry Problem");
    Menu("mnuChangeVoid");
    EXPECT_EQ(dialogs.shown.back().lines[5], "Can not find that income transaction.") << typed;
  }
  for (const char* typed : {"1", "3"}) {
    dialogs.expectInput(typed);
    dialogs.expect("Data Entry Problem");
    Menu("mnuChangeVoid");
    EXPECT_EQ(dialogs.shown.back().lines[5], "That is not a non-student income transaction.") << typed;
  }
  // An empty answer cancels quietly: no message and no change window.
  dialogs.expectInput("");
  Menu("mnuChangeVoid");
  EXPECT_EQ(Shown("frmChangeNonStudPay"), nullptr);

  dialogs.expectInput("4");
  Menu("mnuChangeVoid");
  // The main window stays in mode H and disabled while the change window is open.
  EXPECT_EQ(window->mode(), 'H');
  QWidget* change = Shown("frmChangeNonStudPay");
  ASSERT_NE(change, nullptr);
  EXPECT_FALSE(window->isEnabled());
  EXPECT_EQ(change->windowTitle(), "Change A Non Student Payment");
  EXPECT_EQ(FindControl<QLineEdit>(change, "txtPayment")->text(), "10");
  EXPECT_EQ(FindControl<QLabel>(change, "lblTransNum")->text(), "Trans No \n 4");
  EXPECT_EQ(FindControl<QLabel>(change, "lblDated")->text(), "This changed payment will be dated Nov 04 2024.");
  auto* list = FindControl<QListWidget>(change, "lstBalWindow");
  EXPECT_EQ(list->currentRow(), 0);
  // Row 2 is TICKETS. As with a new payment, 107 is stored as 107.00 allocated, with 7.00 of tax
  // included.
  DoubleClick(list, 2);
  Type(change, "txtCheckAmnt", "107");
  Type(change, "txtPayment", "107");
  dialogs.expect("Ok . . .");
  Click(change, "cmdSave");
  EXPECT_EQ(Shown("frmChangeNonStudPay"), nullptr);
  EXPECT_TRUE(window->isEnabled());
  // Index 3 is transaction 4, because records are counted from zero.
  TransactionRecord stored = ReadAllTransactions(session, "test")[3];
  EXPECT_EQ(stored.CategoryNumber, 23);
  EXPECT_EQ(stored.AllocatedAmount, Money::FromCents(10700));
  EXPECT_EQ(stored.TaxIncluded, Money::FromCents(700));
  // A change takes the session's posting date and not the date of the original record.
  EXPECT_EQ(stored.PostingDate, session.postingDate);

  // An amount of 0 voids, after its question.
  dialogs.expectInput("4");
  Menu("mnuChangeVoid");
  change = Shown("frmChangeNonStudPay");
  ASSERT_NE(change, nullptr);
  // An amount of 0 means void. Cancel at the question leaves the window open with nothing written;
  // Ok goes on and saves.
  Type(change, "txtPayment", "0");
  dialogs.expect("Void A Payment", Answer::Cancel);
  Click(change, "cmdSave");
  EXPECT_NE(Shown("frmChangeNonStudPay"), nullptr);
  dialogs.expect("Void A Payment", Answer::Ok);
  dialogs.expect("Ok . . .");
  Click(change, "cmdSave");
  const TransactionRecord voided = ReadAllTransactions(session, "test")[3];
  // A void sets the category to 0 and stamps the reference with the clock's date, and the posting
  // date of the changed record is kept.
  EXPECT_EQ(voided.CategoryNumber, 0);
  EXPECT_EQ(voided.Reference, "Void 12/12/2026");
  EXPECT_EQ(voided.PaymentMemo, "Void");
  EXPECT_EQ(voided.PostingDate, stored.PostingDate);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(CheckProgramFolder(folder.path()), std::vector<std::string>{});
}

// While the change window is open, the same record is voided directly under another user name. The
// save reads the record again, finds it no longer income and refuses it, so the file stays byte
// for byte as it was.
TEST_F(frmNonStudentTest, AChangeIsRefusedWhenAnotherWorkstationVoidedTheRecord) {
  dialogs.expectInput("4");
  Menu("mnuChangeVoid");
  QWidget* change = Shown("frmChangeNonStudPay");
  ASSERT_NE(change, nullptr);
  const TransactionRecord opened = ReadAllTransactions(session, "test")[3];
  ASSERT_EQ(VoidNonStudentIncome(session, "elsewhere", 4, opened, clock.today()), NonStudentCorrected::Done);
  const std::string before = Trans();
  Type(change, "txtPayment", "20");
  dialogs.expect("Data Entry Problem");
  Click(change, "cmdSave");
  EXPECT_EQ(dialogs.shown.back().lines[5], "That is not a non-student income transaction.");
  EXPECT_EQ(Trans(), before);
  EXPECT_TRUE(dialogs.done());
}

// Setting the posting date to the clock's today empties the Income Date label, and a double click
// on the label asks for the date again. Esc calls the close callback exactly once.
TEST_F(frmNonStudentTest, ThePostingDateFromTheMenuAndTheDateLabel) {
  dialogs.expectInput("12/12/2026");
  Menu("mnuIncDate");
  EXPECT_EQ(session.postingDate, clock.today());
  EXPECT_EQ(FindControl<QLabel>(window, "lblIncDate")->text(), "");
  dialogs.expectInput("11/05/2024");
  QTest::mouseDClick(FindControl<QLabel>(window, "lblIncDate"), Qt::LeftButton);
  EXPECT_EQ(session.postingDate, DayFromCivil({2024, 11, 5}));
  EXPECT_EQ(FindControl<QLabel>(window, "lblIncDate")->text(), "Income Date\nNov 05 2024");
  EXPECT_EQ(FindControl<QAction>(window, "mnuNewPayment")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(FindControl<QAction>(window, "mnuIncDate")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  Click(window, "cmdEsc");
  EXPECT_EQ(closedCalls, 1);
}

}  // namespace
}  // namespace pv::test
