// Enter A Payment driven through its controls with a scripted person, on the
// small school: Ann Adams (student 101, 40.00 due in TUITION); 1 TUITION,
// 2 COSTUMES (taxed 0.0825), 3 LATE FEE (fixed 10).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <QTreeView>

#include "../dataset/SmallSchool.h"
#include "FindControl.h"
#include "RecordingHelp.h"
#include "TypeAndLeave.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "billing/TransactionFile.h"
#include "billing/LedgerFile.h"
#include "billing/PaymentEntry.h"
#include "billing/Receipt.h"
#include "billing/frmAcctLedger.h"
#include "records/QtPrinter.h"
#include "billing/frmAdjust.h"
#include "billing/frmChangeCharge.h"
#include "billing/frmChangePayment.h"
#include "billing/frmPayment.h"
#include "dataset/FolderCheck.h"

namespace pv::test {
namespace {

// Shorthand for building Money from a whole number of cents.
Money Cents(std::int64_t cents) { return Money::FromCents(cents); }

// opener stands for the calling window: each Show function disables it while its window is open
// and enables it again on close. ann is the reference to student 101 used by every window.
struct frmPaymentTest : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock{{{2026, 12, 12}, 9, 0, 0}};
  Session session{dialogs, clock};
  RecordingHelp help;
  SmallSchool school;
  QWidget opener;
  int closedCalls = 0;
  AccountRef ann{AccountKind::Student, 101, 1};

  frmPaymentTest() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2024-25";
    session.settings.locationNumber = 1;
    session.dataFolder = SmallSchool::DataFolder(folder.path());
    session.help = &help;
    session.postingDate = DayFromCivil({2024, 11, 4});
  }
  // The student and family files are held open through the session, so they are closed here in the
  // destructor body, before the members, the temporary folder among them, are destroyed.
  ~frmPaymentTest() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmPayment" || w->objectName() == "frmAdjust" || w->objectName() == "frmChangeCharge" ||
          w->objectName() == "frmChangePayment" ||
          w->objectName() == "frmAcctLedger")
        delete w;
    session.studentFile.close();
    session.familyFile.close();
  }
  void SetUp() override { school.write(folder.path()); }

  // Decodes the first student record straight from the file bytes, so balances are checked as
  // written to disk and not as held by a window.
  StudentRecord Ann() const {
    return DecodeStudentRecord(ReadBytes(session.dataFolder / kStudentsFile.name).substr(0, kStudentRecordLength));
  }
  static void DoubleClick(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  static void Type(QWidget* window, const char* name, const QString& text) {
    auto* box = FindControl<QLineEdit>(window, name);
    box->clear();
    QTest::keyClicks(box, text);
  }
};

// A check of 100 has 60 put on TUITION, which leaves 40 unallocated: the title says so, the check
// amount is locked and the next transaction is 6. The 40 put on COSTUMES at 8.25% gives 40 /
// 1.0825 = 36.95 plus 3.05 of tax. Balances end at 40 − 60 = −20 in TUITION and −40 in COSTUMES.
TEST_F(frmPaymentTest, ACheckOverTwoCategoriesThenAnyClickCloses) {
  frmPayment* window = ShowPayment(session, ann, {1, 2}, &opener, [this] { ++closedCalls; });
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(opener.isEnabled());
  EXPECT_EQ(window->windowTitle(), "Enter A Payment for Ann Adams");
  EXPECT_EQ(FindControl<QLabel>(window, "lblTransNum")->text(), "5");
  EXPECT_EQ(FindControl<QLabel>(window, "lblIncDate")->text(), "Income Date\nNov 04 2024");

  QTest::mouseClick(FindControl<QRadioButton>(window, "optCheck"), Qt::LeftButton);
  EXPECT_EQ(FindControl<QLabel>(window, "lblTotal")->text(), "TOTAL Check");
  Type(window, "txtCheckAmnt", "100");
  EXPECT_EQ(FindControl<QLabel>(window, "lblRemaining")->text(), "$100.00");
  Type(window, "txtReference", "1017");
  Type(window, "txtPayment", "60");
  auto* list = FindControl<QListWidget>(window, "lstBalWindow");
  DoubleClick(list, 0);
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  EXPECT_EQ(window->windowTitle(), "$40.00 Unallocated Balance - Enter an Additional Payment");
  EXPECT_FALSE(FindControl<QLineEdit>(window, "txtCheckAmnt")->isEnabled());
  EXPECT_EQ(FindControl<QLabel>(window, "lblTransNum")->text(), "6");

  Type(window, "txtPayment", "40");
  // The warning is answered No, yet the payment is still recorded, as the title that follows
  // shows.
  dialogs.expect("Posting A Payment -- Warning", Answer::No);
  DoubleClick(list, 1);
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  EXPECT_EQ(window->windowTitle(), "This Payment Has Been Recorded");
  EXPECT_EQ(FindControl<QLabel>(window, "Label3")->text(), " Amount: $36.95 + Tax: $3.05");
  EXPECT_FALSE(FindControl<QPushButton>(window, "cmdSave")->isEnabled());
  EXPECT_TRUE(dialogs.done());

  EXPECT_EQ(Ann().CategoryBalance[1], Money() - Cents(2000));
  EXPECT_EQ(Ann().CategoryBalance[2], Money() - Cents(4000));
  // Once recorded, a click on the list closes the window.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
  EXPECT_EQ(closedCalls, 1);
  EXPECT_TRUE(opener.isEnabled());
  const std::vector<TransactionRecord> records = ReadAllTransactions(session, "test");
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[4].AllocatedAmount, Cents(6000));
  EXPECT_EQ(records[5].AllocatedAmount, Cents(4000));
  // Each record of the check keeps the whole check as its document total, while the allocated
  // amount is its own share.
  EXPECT_EQ(records[5].DocumentTotal, Cents(10000));
  EXPECT_EQ(CheckProgramFolder(folder.path()), std::vector<std::string>{});
}

// Esc while the total is still unallocated asks first: Cancel keeps the window open and Ok closes
// it.
TEST_F(frmPaymentTest, EscWithTheTotalUnallocatedWarnsFirst) {
  frmPayment* window = ShowPayment(session, ann, {}, &opener, [this] { ++closedCalls; });
  ASSERT_NE(window, nullptr);
  QTest::mouseClick(FindControl<QRadioButton>(window, "optCash"), Qt::LeftButton);
  // Choosing cash fills the reference with "Cash". An amount above 8000 is emptied as typed.
  EXPECT_EQ(FindControl<QLineEdit>(window, "txtReference")->text(), "Cash");
  Type(window, "txtCheckAmnt", "8000.01");
  EXPECT_EQ(FindControl<QLineEdit>(window, "txtCheckAmnt")->text(), "");
  Type(window, "txtCheckAmnt", "25");
  dialogs.expect("Warning!", Answer::Cancel);
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdEsc"), Qt::LeftButton);
  EXPECT_EQ(closedCalls, 0);
  dialogs.expect("Warning!", Answer::Ok);
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdEsc"), Qt::LeftButton);
  EXPECT_EQ(closedCalls, 1);
  EXPECT_TRUE(dialogs.done());
}

// In read-only mode no window is created and the opener is never disabled.
TEST_F(frmPaymentTest, ReadOnlyAccessIsRefused) {
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  EXPECT_EQ(ShowPayment(session, ann, {}, &opener, {}), nullptr);
  EXPECT_TRUE(opener.isEnabled());
}


// Post An Adjustment: 15.00 on Ann's 40.00 due leaves 25.00 and an entry of
// minus 15.00; an empty memo is refused with the help.
TEST_F(frmPaymentTest, AnAdjustmentThroughItsWindow) {
  // The first Save, without a memo, shows help and leaves the balance at 40.00. With a memo, 15
  // off leaves 25.00 with status '+' and adds a ledger entry of −15.00 described "Adj " plus the
  // memo.
  frmAdjust* window = ShowAdjust(session, ann, &opener, [this] { ++closedCalls; });
  ASSERT_NE(window, nullptr);
  auto* list = FindControl<QListWidget>(window, "lstBalances");
  list->setCurrentRow(0);
  Type(window, "txtAmount", "15");
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  ASSERT_EQ(help.shown.size(), 1u);  // no memo
  EXPECT_EQ(Ann().CategoryBalance[1], Cents(4000));
  list->setCurrentRow(0);
  Type(window, "txtAmount", "15");
  Type(window, "txtMemo", "goodwill");
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  EXPECT_EQ(Ann().CategoryBalance[1], Cents(2500));
  EXPECT_EQ(Ann().CategoryStatus[1], '+');
  const std::vector<LedgerEntry> entries = ReadLedger(session, "test", AccountKind::Student, 101);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].EntryAmount, Money() - Cents(1500));
  EXPECT_EQ(entries[1].EntryDescription, "Adj goodwill");
  EXPECT_EQ(list->item(0)->text().trimmed(), "01 TUITION       $25.00");
  // The rest of the balance adjusted away: zero asks paid or zero.
  list->setCurrentRow(0);
  Type(window, "txtAmount", "25");
  Type(window, "txtMemo", "settled");
  dialogs.expect("Category Status?", Answer::Yes);
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(Ann().CategoryBalance[1], Money());
  EXPECT_EQ(Ann().CategoryStatus[1], 'P');
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdEsc"), Qt::LeftButton);
  EXPECT_EQ(closedCalls, 1);
  EXPECT_TRUE(opener.isEnabled());
  EXPECT_EQ(CheckProgramFolder(folder.path()), std::vector<std::string>{});
}


// Change A Posted Charge: Ann's 70.00 tuition charge (entry 1) becomes 80.00
// in LATE FEE; then voided after the question.
TEST_F(frmPaymentTest, AChargeChangedThenRemovedThroughItsWindow) {
  // The 70.00 tuition charge moves to row 2 (LATE FEE) as 80.00, so TUITION goes to 40 − 70 = −30
  // and LATE FEE to +80. The click on the date line dates the entry with the posting date.
  frmChangeCharge* window = ShowChangeCharge(session, ann, 1, &opener, [this] { ++closedCalls; });
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(FindControl<QLineEdit>(window, "txtAmount")->text(), "70.00");
  auto* date = FindControl<QLabel>(window, "lblDate");
  EXPECT_EQ(date->text(), "The charge will be dated Sep 03 2024 unless you click here.");
  QTest::mouseClick(date, Qt::LeftButton);
  EXPECT_EQ(date->text(), "This changed Charge Date will be Nov 04 2024.");
  Type(window, "txtAmount", "80");
  DoubleClick(FindControl<QListWidget>(window, "lstBalances"), 2);
  dialogs.expect("Ok . . .");
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  EXPECT_EQ(closedCalls, 1);
  EXPECT_EQ(Ann().CategoryBalance[1], Money() - Cents(3000));
  EXPECT_EQ(Ann().CategoryBalance[3], Cents(8000));
  EXPECT_EQ(ReadLedger(session, "test", AccountKind::Student, 101),
            (std::vector<LedgerEntry>{{session.postingDate, 3, Cents(8000), "Sept tuition"}}));

  // An amount of 0 voids the charge after the question: LATE FEE returns to zero with status 'Z'
  // and the ledger entry is removed.
  window = ShowChangeCharge(session, ann, 1, &opener, [this] { ++closedCalls; });
  ASSERT_NE(window, nullptr);
  Type(window, "txtAmount", "0");
  dialogs.expect("Void A Charge", Answer::Yes);
  dialogs.expect("Ok . . .");
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(Ann().CategoryBalance[3], Money());
  EXPECT_EQ(Ann().CategoryStatus[3], 'Z');
  EXPECT_TRUE(ReadLedger(session, "test", AccountKind::Student, 101).empty());
  EXPECT_EQ(CheckProgramFolder(folder.path()), std::vector<std::string>{});
}


// The date line of a change window: a right click asks the posting date and
// shows the entry's own date again; a click then takes the new posting date.
TEST_F(frmPaymentTest, TheDateLinesRightClickAsksThePostingDate) {
  // A right click asks for the posting date but keeps showing the entry's own date; a later left
  // click takes the new posting date.
  frmChangeCharge* window = ShowChangeCharge(session, ann, 1, &opener, {});
  ASSERT_NE(window, nullptr);
  auto* date = FindControl<QLabel>(window, "lblDate");
  dialogs.expectInput(std::string("11/20/2024"));
  QTest::mouseClick(date, Qt::RightButton);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.inputsShown.back().title, "Enter Ledger Posting Date");
  EXPECT_EQ(session.postingDate, DayFromCivil({2024, 11, 20}));
  EXPECT_EQ(date->text(), "The charge will be dated Sep 03 2024 unless you click here.");
  QTest::mouseClick(date, Qt::LeftButton);
  EXPECT_EQ(date->text(), "This changed Charge Date will be Nov 20 2024.");
}

// The total of a changed payment: beyond 8000 or below 0.01 is emptied while
// typing, and leaving it empty brings the help; Save with no total changes
// nothing.
TEST_F(frmPaymentTest, TheChangedPaymentsTotalIsRefusedOutOfRange) {
  // The window must be active so that leaving a box produces the focus change that TypeAndLeave
  // relies on.
  frmChangePayment* window = ShowChangePayment(session, ann, 1, &opener, {});
  ASSERT_NE(window, nullptr);
  auto* total = FindControl<QLineEdit>(window, "txtTotal");
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // Both values are out of range, so each one empties the box and adds at least one beep.
  for (const char* typed : {"8000.01", "0"}) {
    const int beeps = dialogs.beeps;
    Type(window, "txtTotal", typed);
    EXPECT_EQ(total->text(), "") << typed;
    EXPECT_GT(dialogs.beeps, beeps) << typed;
  }
  TypeAndLeave(FindControl<QLineEdit>(window, "txtMemo"), total, "");
  ASSERT_EQ(help.shown.size(), 1u);
  EXPECT_EQ(help.shown[0].title, "Changing A Payment");
  EXPECT_EQ(help.shown[0].first, 341);
  // With no total, Save shows the apportionment warning and writes nothing: TRANS.DAT is unchanged
  // and TUITION stays at 40.00.
  const std::string before = ReadBytes(session.dataFolder / "TRANS.DAT");
  Type(window, "txtAmount", "25");
  dialogs.expect("Apportionment Warning!");
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(session.dataFolder / "TRANS.DAT"), before);
  EXPECT_EQ(Ann().CategoryBalance[1], Cents(4000));
}

// A double click on the first ledger row opens the change window for that charge and disables the
// ledger until it closes.
TEST_F(frmPaymentTest, ADoubleClickOnALedgerChargeOpensItsChange) {
  frmAcctLedger* ledger = ShowAccountLedger(session, ann, &opener, {});
  ASSERT_NE(ledger, nullptr);
  auto* view = FindControl<QTreeView>(ledger, "ListView1");
  const QModelIndex first = view->model()->index(0, 0);
  const QRect rect = view->visualRect(first);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  QWidget* change = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmChangeCharge" && w->isVisible()) change = w;
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(FindControl<QLineEdit>(change, "txtAmount")->text(), "70.00");
  EXPECT_FALSE(ledger->isEnabled());
}


// Change A Payment: Ann's 30.00 on TUITION (transaction 1) moved to COSTUMES
// (nothing due there: the warning), then voided.
TEST_F(frmPaymentTest, APaymentMovedThenVoidedThroughItsWindow) {
  // Moving the 30.00 from TUITION to COSTUMES, where nothing is due, asks first. TUITION goes back
  // to 40 + 30 = 70 and COSTUMES to −30.
  frmChangePayment* window = ShowChangePayment(session, ann, 1, &opener, [this] { ++closedCalls; });
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(FindControl<QLineEdit>(window, "txtAmount")->text(), "30.00");
  EXPECT_EQ(FindControl<QLabel>(window, "lblTransNo")->text(), "Trans No\n 1");
  dialogs.expect("Changing A Payment Category . . .");
  DoubleClick(FindControl<QListWidget>(window, "lstBalances"), 1);
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  EXPECT_EQ(closedCalls, 1);
  EXPECT_EQ(Ann().CategoryBalance[1], Cents(7000));
  EXPECT_EQ(Ann().CategoryBalance[2], Money() - Cents(3000));
  EXPECT_EQ(ReadAllTransactions(session, "test")[0].CategoryNumber, 2);

  // An amount of 0 first shows the apportionment warning and then the void question. After the
  // void, COSTUMES is back to zero with status 'Z' and the record has category 0.
  window = ShowChangePayment(session, ann, 1, &opener, [this] { ++closedCalls; });
  ASSERT_NE(window, nullptr);
  Type(window, "txtAmount", "0");
  dialogs.expect("Apportionment Warning!");
  dialogs.expect("Void A Payment", Answer::Ok);
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(closedCalls, 2);
  EXPECT_EQ(Ann().CategoryBalance[2], Money());
  EXPECT_EQ(Ann().CategoryStatus[2], 'Z');
  const TransactionRecord voided = ReadAllTransactions(session, "test")[0];
  EXPECT_EQ(voided.CategoryNumber, 0);
  EXPECT_EQ(voided.Reference, "Void 12/12/2026");
  EXPECT_EQ(CheckProgramFolder(folder.path()), std::vector<std::string>{});
  // A voided payment is no longer Ann's: it does not open.
  dialogs.expect("Data Entry Problem");
  EXPECT_EQ(ShowChangePayment(session, ann, 1, &opener, {}), nullptr);
}


// The receipt printed through the Qt printer into a PDF file (kept where
// PAVOLISTRA_RECEIPT_PDF says, to be looked at): the school's heading, the
// payment's heading, seven allocations on three printed lines, the
// signature line and the dashed line below it.
TEST_F(frmPaymentTest, TheReceiptPrintsToAPdf) {
  // The environment variable, when set, gives the path of the PDF; otherwise it is written into
  // the temporary folder. pdftotext -layout turns the PDF back into text. If the pipe cannot be
  // opened, the text stays empty and every check below fails.
  const char* kept = std::getenv("PAVOLISTRA_RECEIPT_PDF");
  const std::filesystem::path pdf = kept ? std::filesystem::path(kept) : folder.path() / "receipt.pdf";
  QtPrinter printer;
  printer.setPdfPath(QString::fromStdString(pdf.string()));
  session.printer = &printer;
  session.settings.locationNames = {"Main Street", "NA", "NA", "NA", "NA"};
  session.print.receiptFont = printer.currentFont();
  session.print.receiptFontSize = 10;
  std::vector<std::string> lines{ReceiptHeading(session.postingDate, "Adams, Ann", "TOTAL Check", "1017", Cents(7000))};
  // i + 4 numbers the seven allocations 5 through 11, so the first and the last are looked for as
  // "Tr 5" and "Tr 11".
  for (int i = 1; i <= 7; ++i) lines.push_back(ReceiptAllocationLine(i + 4, "TUITION", Cents(1000)));
  dialogs.expect("Receipt", Answer::No);
  PrintReceipt(session, lines);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string command = "pdftotext -layout '" + pdf.string() + "' -";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  std::string text;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
  if (pipe) ::pclose(pipe);
  for (const char* part : {"Main Street * 2024-25", "* * Receipt for Payment * *", "From: Adams, Ann", "#1017",
                           "Tr 5 TUITION", "Tr 11 TUITION", "Thank You!", "By ______"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

}  // namespace
}  // namespace pv::test
