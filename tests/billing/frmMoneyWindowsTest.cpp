// Post A Charge and the Account Ledger driven through their controls, with a
// scripted person, on the small school: Ann Adams (student 101, on her own,
// tuition 70.00, 40.00 due in TUITION) and the Bakers (family 7, tuition
// 50.00). Categories: 1 TUITION (tuition), 2 COSTUMES (variable), 3 LATE FEE
// (fixed 10), the others not in use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <cstdio>
#include <regex>

#include "../dataset/SmallSchool.h"
#include "FindControl.h"
#include "RecordingHelp.h"
#include "RecordingPrinter.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "billing/BillingHelpTopics.h"
#include "billing/LedgerFile.h"
#include "billing/TransactionRecord.h"
#include "billing/frmAcctLedger.h"
#include "billing/frmCharge.h"
#include "records/QtPrinter.h"
#include "dataset/FolderCheck.h"
#include "records/FamilyLookup.h"
#include "records/StudentLookup.h"
#include "families/frmFRD.h"
#include "students/frmSRD.h"

// Gives gtest a printer for QString, so a failing comparison of two QStrings shows both texts in
// quotes, converted to UTF-8, instead of raw object bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace pv::test {
namespace {

// Every expected amount below is written in whole cents, so Cents(11000) is $110.00 and
// Cents(-3000) is a $30.00 credit.
Money Cents(std::int64_t cents) { return Money::FromCents(cents); }

// Each test gets a fresh fixture: an empty temporary folder, scripted dialogs, a session wired to
// the recording help and printer, and the small school written out in SetUp.
struct frmMoneyWindowsTest : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock{{{2026, 12, 12}, 9, 0, 0}};
  // Members are built in the order they are declared, so dialogs and clock exist before session is
  // constructed from them.
  Session session{dialogs, clock};
  RecordingHelp help;
  RecordingPrinter printer;
  SmallSchool school;
  // Parent widget handed to every window the fixture opens. Tests check that it is disabled while
  // a window is up and enabled again once the window closes.
  QWidget opener;
  // Raised by the close callback that OpenCharge and OpenLedger pass in, so a test can check the
  // callback ran exactly once.
  int closedCalls = 0;
  // The two accounts the tests open: student 101 and family 7.
  AccountRef ann{AccountKind::Student, 101, 1};
  AccountRef baker{AccountKind::Family, 7, 1};

  // Settings are filled before any window opens, because the windows read them when they are
  // shown. The posting date set last is the date the charge window reports in its label.
  frmMoneyWindowsTest() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2024-25";
    session.settings.locationNumber = 1;
    session.settings.schoolName = "Grand Jete School";
    session.settings.locationNames = {"Main Street", "NA", "NA", "NA", "NA"};
    session.dataFolder = SmallSchool::DataFolder(folder.path());
    session.help = &help;
    session.printer = &printer;
    // The font list comes from the recording printer, so font selection sees the same fonts that
    // printer reports.
    session.print.printerFonts = printer.fonts();
    session.print.defaultFont = "Courier New";
    session.print.defaultFontSize = 11;
    session.print.chosenFont = "Courier New";
    session.print.chosenFontSize = 10;
    session.postingDate = DayFromCivil({2024, 11, 4});
  }
  ~frmMoneyWindowsTest() override {
    // Deletes any money window still open at the top level, for example after an ASSERT ended a
    // test early, so it cannot leak into the next test. The session's student and family files are
    // closed after that.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmCharge" || w->objectName() == "frmAcctLedger" || w->objectName() == "frmPayment" ||
          w->objectName() == "frmAdjust")
        delete w;
    session.studentFile.close();
    session.familyFile.close();
  }
  // Writes the school's files into the folder before each test. Tests that change the school call
  // write again before opening a window.
  void SetUp() override { school.write(folder.path()); }

  std::filesystem::path Data(const std::string& name) const { return session.dataFolder / name; }
  // Rereads the whole students file on each call and decodes record r, counting from 1: record 1
  // starts at byte 0, record 2 at kStudentRecordLength. What is checked is therefore what the
  // windows saved to disk.
  StudentRecord StudentOnDisk(std::size_t r) const {
    return DecodeStudentRecord(ReadBytes(Data(kStudentsFile.name)).substr((r - 1) * kStudentRecordLength));
  }
  FamilyRecord FamilyOnDisk(std::size_t r) const {
    return DecodeFamilyRecord(ReadBytes(Data(kFamilyFile.name)).substr((r - 1) * kFamilyRecordLength));
  }
  // Counts the account's ledger lines through ReadLedger. A test compares the count before and
  // after a save to see whether a line was added.
  std::size_t Entries(AccountKind kind, std::int16_t number) {
    return ReadLedger(session, "test", kind, number).size();
  }
  // CheckProgramFolder lists the problems it finds, so an empty list means the folder passed every
  // check.
  void ExpectFolderWhole() { EXPECT_EQ(CheckProgramFolder(folder.path()), std::vector<std::string>{}); }

  frmCharge* OpenCharge(const AccountRef& account) {
    // EXPECT_NE only records a failure and still returns the pointer, so each caller follows up
    // with its own ASSERT_NE.
    frmCharge* window = ShowCharge(session, account, &opener, [this] { ++closedCalls; });
    EXPECT_NE(window, nullptr);
    return window;
  }
  // A single click first makes the row current, then the double click acts on it. Both clicks go
  // to the viewport, because the items are drawn there and their rectangles are in viewport
  // coordinates.
  static void DoubleClick(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  // Types the amount (empty: none), double-clicks the category's line and saves.
  void Charge(QWidget* window, const QString& amount, int category) {
    auto* txtAmount = FindControl<QLineEdit>(window, "txtAmount");
    txtAmount->clear();
    if (!amount.isEmpty()) QTest::keyClicks(txtAmount, amount);
    DoubleClick(FindControl<QListWidget>(window, "lstBalances"), category - 1);
    QTest::mouseClick(FindControl<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  }

  // Returns the first visible top-level widget with that object name. A window that was hidden but
  // not yet deleted is skipped, so after Esc this returns nullptr.
  static QWidget* Shown(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
  }

  frmAcctLedger* OpenLedger(const AccountRef& account) {
    frmAcctLedger* window = ShowAccountLedger(session, account, &opener, [this] { ++closedCalls; });
    EXPECT_NE(window, nullptr);
    return window;
  }
};

// The cases run in order against one open window and build on the COSTUMES balance. 0.01 posts (1
// cent). 8000.01, 0 and "abc" are refused. 8000 posts (800001 cents). 899.99 brings the balance to
// 890000, that is 8900.00, and a further 0.01 is refused. Category 4, which is not in use, is
// refused.
TEST_F(frmMoneyWindowsTest, TheChargeLimitsAreKept) {
  frmCharge* window = OpenCharge(ann);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Post A Charge for Ann Adams");
  EXPECT_FALSE(opener.isEnabled());
  EXPECT_EQ(FindControl<QLabel>(window, "lblDate")->text(), "The date of this charge will be Nov 04 2024.");
  struct Case {
    const char* amount;
    int category;
    bool posted;
    std::int64_t balanceCents;  // category's balance afterwards
  } cases[] = {
      {"0.01", 2, true, 1},
      {"8000.01", 2, false, 1},
      {"0", 2, false, 1},
      {"abc", 2, false, 1},
      {"8000", 2, true, 800001},
      {"899.99", 2, true, 890000},  // exactly 8900
      {"0.01", 2, false, 890000},   // above 8900
      {"5", 4, false, 0},           // a category not in use
  };
  // Starts from the lines the account already has; adding the bool c.posted adds 1 for a posted
  // charge and 0 for a refused one.
  std::size_t entries = Entries(AccountKind::Student, 101);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.amount << " to " << c.category);
    // Cleared for each case, so the size check below counts only the help topic this case raised.
    help.shown.clear();
    Charge(window, QString::fromLatin1(c.amount), c.category);
    entries += c.posted;
    EXPECT_EQ(Entries(AccountKind::Student, 101), entries);
    // CategoryBalance and CategoryStatus are indexed by the category number itself, so index 2 is
    // COSTUMES.
    EXPECT_EQ(StudentOnDisk(1).CategoryBalance[static_cast<std::size_t>(c.category)], Cents(c.balanceCents));
    // An ASSERT rather than an EXPECT, so help.shown[0] on the next line is never read from an
    // empty list.
    ASSERT_EQ(help.shown.size(), c.posted ? 0u : 1u);
    if (!c.posted) EXPECT_EQ(help.shown[0].title, "Posting An Individual Charge");
    // After a charge the amount is cleared and has the cursor again.
    if (c.posted) EXPECT_EQ(FindControl<QLineEdit>(window, "txtAmount")->text(), "");
  }
  // After only positive charges, the COSTUMES status on disk is '+'.
  EXPECT_EQ(StudentOnDisk(1).CategoryStatus[2], '+');
  // reject closes the dialog the way Esc does. The opener comes back and the close callback has
  // run once.
  window->reject();
  EXPECT_TRUE(opener.isEnabled());
  EXPECT_EQ(closedCalls, 1);
  EXPECT_TRUE(dialogs.done());
  ExpectFolderWhole();
}

// With no amount typed, double-clicking the tuition row fills in the student's tuition (70.00) and
// moves the focus to the memo. Saving adds it to the 40.00 already due: 4000 + 7000 = 11000 cents,
// and the list line is redrawn as $110.00.
TEST_F(frmMoneyWindowsTest, ATuitionOrFixedCategoryOffersItsAmountWhenNoneWasTyped) {
  frmCharge* window = OpenCharge(ann);
  ASSERT_NE(window, nullptr);
  auto* amount = FindControl<QLineEdit>(window, "txtAmount");
  auto* list = FindControl<QListWidget>(window, "lstBalances");
  DoubleClick(list, 0);
  EXPECT_EQ(amount->text(), "70.00") << "Ann's tuition";
  EXPECT_EQ(window->focusWidget(), FindControl<QLineEdit>(window, "txtMemo"));
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdSave"), Qt::LeftButton);
  EXPECT_EQ(StudentOnDisk(1).CategoryBalance[1], Cents(11000));
  EXPECT_EQ(list->item(0)->text(), "01 TUITION      $110.00");

  // A typed amount stays.
  QTest::keyClicks(amount, "12.5");
  DoubleClick(list, 0);
  EXPECT_EQ(amount->text(), "12.5");
  amount->clear();
  DoubleClick(list, 2);
  EXPECT_EQ(amount->text(), "10.00") << "the fixed LATE FEE";
  window->reject();

  // A family's tuition category offers FamilyTuition.
  window = OpenCharge(baker);
  ASSERT_NE(window, nullptr);
  DoubleClick(FindControl<QListWidget>(window, "lstBalances"), 0);
  EXPECT_EQ(FindControl<QLineEdit>(window, "txtAmount")->text(), "50.00");
  window->reject();
}

TEST_F(frmMoneyWindowsTest, AChargeToACreditBalanceLeavesPlus) {
  // COSTUMES is set to a 30.00 credit with status '-', so the list shows it in parentheses. A
  // 10.00 charge brings it to -3000 + 1000 = -2000 cents, and the status becomes '+' even though
  // the balance is still a credit.
  school.families[0].CategoryBalance[2] = Cents(-3000);
  school.families[0].CategoryStatus[2] = '-';
  school.write(folder.path());
  frmCharge* window = OpenCharge(baker);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(FindControl<QListWidget>(window, "lstBalances")->item(1)->text(), "02 COSTUMES    ($30.00)");
  Charge(window, "10", 2);
  EXPECT_EQ(FamilyOnDisk(1).CategoryBalance[2], Cents(-2000));
  EXPECT_EQ(FamilyOnDisk(1).CategoryStatus[2], '+');
  window->reject();
  ExpectFolderWhole();
}

TEST_F(frmMoneyWindowsTest, ReadOnlyAccessOpensNoChargeWindow) {
  // In read-only mode ShowCharge shows the queued "Access Problem" message and returns nullptr.
  // The opener is never disabled, and the empty close callback is never needed.
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  EXPECT_EQ(ShowCharge(session, ann, &opener, {}), nullptr);
  EXPECT_TRUE(opener.isEnabled());
  EXPECT_TRUE(dialogs.done());
}

// The SRD's "Charge" button: the window opens on the student's account, the
// SRD waits disabled, and closing the window shows the student with what was
// posted ("$").
TEST_F(frmMoneyWindowsTest, TheSrdChargeButtonOpensPostAChargeAndShowsWhatWasPosted) {
  // Tuition is saved as paid ('P') at a zero balance before the SRD loads, so the "$" button
  // starts blank and its later "$" can only come from the new charge.
  school.students[0].CategoryStatus[1] = 'P';
  school.students[0].CategoryBalance[1] = Money();
  school.write(folder.path());
  // The student record is loaded, the family tables are loaded, and both known counts are copied
  // from the loaded counts before the SRD is shown on its first student.
  frmSRD srd(session, [] {});
  srd.load();
  LoadFamilyTables(session);
  session.knownStudentCount = session.studentCount;
  session.knownFamilyCount = session.familyCount;
  srd.showFromMainWindow();
  srd.showAStudent(0);
  ASSERT_EQ(srd.currentStudentNumber(), 101);
  auto* dollar = FindControl<QPushButton>(&srd, "cmdDollar");
  EXPECT_EQ(dollar->text(), "");
  QTest::mouseClick(FindControl<QPushButton>(&srd, "cmdCharge"), Qt::LeftButton);
  QWidget* charge = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmCharge" && w->isVisible()) charge = w;
  ASSERT_NE(charge, nullptr);
  EXPECT_FALSE(srd.isEnabled());
  // A 25.00 COSTUMES charge, then Esc. The SRD is enabled again and shows "$". Its in-memory
  // current student carries 2500 cents, so the student was shown again after the window closed.
  Charge(charge, "25", 2);
  QTest::mouseClick(FindControl<QPushButton>(charge, "cmdEsc"), Qt::LeftButton);
  EXPECT_TRUE(srd.isEnabled());
  EXPECT_EQ(dollar->text(), "$");
  EXPECT_EQ(srd.currentStudent().CategoryBalance[2], Cents(2500));
  ExpectFolderWhole();
}

// The FRD's "$": the ledger of the family while it owes, a beep once it does
// not; the ledger closing shows the family again as the file holds it.
TEST_F(frmMoneyWindowsTest, TheFrdDollarButtonOpensTheLedgerOnlyWhileTheFamilyOwes) {
  // The family starts owing, so cmdOwes reads "$" and opens the ledger. The script answers
  // category "1", confirms the warning about the balance shown, and sets letter "P", which leaves
  // a zero balance. After Esc the button is blank, and a second click only beeps and opens no
  // window.
  LoadStudentTables(session);
  session.knownStudentCount = session.studentCount;
  frmFRD frd(session, [] {});
  frd.load();
  session.knownFamilyCount = session.familyCount;
  frd.showFromMainWindow();
  ASSERT_EQ(frd.currentFamilyNumber(), 7);
  auto* owes = FindControl<QPushButton>(&frd, "cmdOwes");
  ASSERT_EQ(owes->text(), "$");
  QTest::mouseClick(owes, Qt::LeftButton);
  QWidget* ledger = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmAcctLedger" && w->isVisible()) ledger = w;
  ASSERT_NE(ledger, nullptr);
  EXPECT_FALSE(frd.isEnabled());
  dialogs.expectInput(std::string("1"));
  dialogs.expect("Change Category Status", Answer::Yes);
  dialogs.expectInput(std::string("P"));
  QTest::mouseClick(FindControl<QPushButton>(ledger, "cmdMenu3"), Qt::LeftButton);
  QTest::mouseClick(FindControl<QPushButton>(ledger, "cmdEsc"), Qt::LeftButton);
  EXPECT_TRUE(frd.isEnabled());
  EXPECT_EQ(owes->text(), "") << "nothing owed any more";
  // Snapshot of the beep count, so that only the beep from the next click is counted.
  const int beeps = dialogs.beeps;
  QTest::mouseClick(owes, Qt::LeftButton);
  EXPECT_EQ(dialogs.beeps, beeps + 1);
  EXPECT_TRUE(frd.isEnabled());
  EXPECT_TRUE(dialogs.done());
  ExpectFolderWhole();
}

// Payment (F3) and Adjustment (F4) of the SRD and the FRD, and the ledger's
// "&Pay" and "&Adjust": each opens its window with the opener disabled, and
// Esc gives the opener back; read-only access gets the notice and no window.
TEST_F(frmMoneyWindowsTest, ThePaymentAndAdjustmentDoorsOpenTheirWindowsOrTellAReadOnlyUser) {
  // Both record windows and the ledger are opened once, then hidden. Each door shows only its own
  // opener, so the isEnabled checks apply to that window alone.
  LoadStudentTables(session);
  LoadFamilyTables(session);
  session.knownStudentCount = session.studentCount;
  session.knownFamilyCount = session.familyCount;
  frmSRD srd(session, [] {});
  srd.load();
  srd.showFromMainWindow();
  srd.showAStudent(0);
  ASSERT_EQ(srd.currentStudentNumber(), 101);
  frmFRD frd(session, [] {});
  frd.load();
  srd.hide();
  frd.showFromMainWindow();
  ASSERT_EQ(frd.currentFamilyNumber(), 7);
  frd.hide();
  frmAcctLedger* ledger = OpenLedger(ann);
  ASSERT_NE(ledger, nullptr);
  ledger->hide();

  // One way into a money window: its opener, the object name of the command, the object name of
  // the window it should open, and the expected title. An empty title is not checked.
  struct Door {
    QWidget* opener;
    const char* command;  // a menu entry, or a button of the ledger
    const char* window;
    const char* title;
  };
  const Door doors[] = {
      {&srd, "mnuPayment", "frmPayment", "Enter A Payment for Ann Adams"},
      {&srd, "mnuAdjustment", "frmAdjust", ""},
      {&frd, "mnuPayment", "frmPayment", "Enter A Payment for Dana Baker"},
      {&frd, "mnuAdjustment", "frmAdjust", ""},
      {ledger, "cmdMenu6", "frmPayment", "Enter A Payment for Ann Adams"},
      {ledger, "cmdMenu7", "frmAdjust", ""},
  };
  // The read-write pass runs first, then the same doors in read-only mode. There "Access Problem"
  // is queued before the command, so the scripted dialog is ready to answer it.
  for (const AccessMode mode : {AccessMode::ReadWrite, AccessMode::ReadOnly}) {
    session.accessMode = mode;
    for (const Door& door : doors) {
      SCOPED_TRACE(std::string(door.command) + " of " + door.opener->objectName().toStdString() +
                   (mode == AccessMode::ReadOnly ? ", read-only" : ""));
      door.opener->show();
      if (mode == AccessMode::ReadOnly) dialogs.expect("Access Problem");
      // The record windows expose their commands as named QActions. The ledger has buttons
      // instead, so when no action of that name is found the button is clicked.
      if (auto* action = door.opener->findChild<QAction*>(door.command))
        action->trigger();
      else
        QTest::mouseClick(FindControl<QPushButton>(door.opener, door.command), Qt::LeftButton);
      QWidget* window = Shown(door.window);
      if (mode == AccessMode::ReadOnly) {
        EXPECT_EQ(window, nullptr);
        EXPECT_TRUE(door.opener->isEnabled());
      } else {
        ASSERT_NE(window, nullptr);
        if (*door.title) EXPECT_EQ(window->windowTitle(), door.title);
        EXPECT_FALSE(door.opener->isEnabled());
        QTest::mouseClick(FindControl<QPushButton>(window, "cmdEsc"), Qt::LeftButton);
        EXPECT_EQ(Shown(door.window), nullptr);
        EXPECT_TRUE(door.opener->isEnabled());
      }
      // Checked after each door, so an unanswered "Access Problem" is tied to the door that missed
      // it.
      EXPECT_TRUE(dialogs.done());
      door.opener->hide();
    }
  }
}

// Every command that changes the account while the Accounts Receivable window
// might show it closes that window first: the Payment of the SRD and FRD, and
// the ledger's Change Status, a row's double click (even for a read-only
// user, who then gets the notice) and "&Pay".
TEST_F(frmMoneyWindowsTest, TheMoneyCommandsCloseTheReceivablesWindowFirst) {
  // The second callback given to setReceivablesWindow counts how often each window closes the
  // Accounts Receivable window. Each command below must raise the count by exactly one: SRD
  // Payment to 1, FRD Payment to 2, the ledger's Change Status to 3, a read-only double click to
  // 4, and "&Pay" to 5.
  LoadStudentTables(session);
  LoadFamilyTables(session);
  session.knownStudentCount = session.studentCount;
  session.knownFamilyCount = session.familyCount;
  int closes = 0;
  frmSRD srd(session, [] {});
  srd.setReceivablesWindow([] {}, [&closes] { ++closes; });
  srd.load();
  srd.showFromMainWindow();
  srd.showAStudent(0);
  frmFRD frd(session, [] {});
  frd.setReceivablesWindow([] {}, [&closes] { ++closes; });
  frd.load();

  // The ASSERT inside this lambda returns only from the lambda, not from the test, so a missing
  // window is reported and the test goes on.
  const auto closeShown = [](const char* name) {
    QWidget* window = Shown(name);
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(FindControl<QPushButton>(window, "cmdEsc"), Qt::LeftButton);
  };
  srd.findChild<QAction*>("mnuPayment")->trigger();
  EXPECT_EQ(closes, 1);
  closeShown("frmPayment");
  srd.hide();
  frd.showFromMainWindow();
  frd.findChild<QAction*>("mnuPayment")->trigger();
  EXPECT_EQ(closes, 2);
  closeShown("frmPayment");
  frd.hide();

  srd.show();
  srd.findChild<QAction*>("mnuLedger")->trigger();
  QWidget* ledger = Shown("frmAcctLedger");
  ASSERT_NE(ledger, nullptr);
  // Change Status gets an empty answer to its first prompt, yet the count still rises, so the
  // close happens before the prompt.
  dialogs.expectInput(std::string());
  QTest::mouseClick(FindControl<QPushButton>(ledger, "cmdMenu3"), Qt::LeftButton);
  EXPECT_EQ(closes, 3);
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  auto* rows = FindControl<QTreeView>(ledger, "ListView1");
  // The click point is the centre of the first row's first cell, in viewport coordinates, the same
  // way DoubleClick works for lists.
  const QRect first = rows->visualRect(rows->model()->index(0, 0));
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, first.center());
  QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(closes, 4);
  session.accessMode = AccessMode::ReadWrite;
  QTest::mouseClick(FindControl<QPushButton>(ledger, "cmdMenu6"), Qt::LeftButton);
  EXPECT_EQ(closes, 5);
  closeShown("frmPayment");
  EXPECT_TRUE(dialogs.done());
}

// "&Pay" in the ledger the SRD opened splits a tuition payment over the
// student's two classes, as the SRD's own Payment does.
TEST_F(frmMoneyWindowsTest, TheLedgersPayOffersTheEqualSplitOverTheStudentsClasses) {
  // With allocatePayments set to 1, a cash payment of 40 goes to the tuition row (row 0). The
  // Category Status? and Apportion? questions are both answered Yes. The last message asks about
  // the student's 2 classes, and the saved record splits the payment equally: 4000 / 2 = 2000
  // cents each to classes 1 and 2.
  session.settings.allocatePayments = 1;
  LoadFamilyTables(session);
  session.knownFamilyCount = session.familyCount;
  frmSRD srd(session, [] {});
  srd.load();
  session.knownStudentCount = session.studentCount;
  srd.showFromMainWindow();
  srd.showAStudent(0);
  srd.findChild<QAction*>("mnuLedger")->trigger();
  QWidget* ledger = Shown("frmAcctLedger");
  ASSERT_NE(ledger, nullptr);
  QTest::mouseClick(FindControl<QPushButton>(ledger, "cmdMenu6"), Qt::LeftButton);
  QWidget* payment = Shown("frmPayment");
  ASSERT_NE(payment, nullptr);
  QTest::mouseClick(FindControl<QRadioButton>(payment, "optCash"), Qt::LeftButton);
  QTest::keyClicks(FindControl<QLineEdit>(payment, "txtCheckAmnt"), "40");
  QTest::keyClicks(FindControl<QLineEdit>(payment, "txtPayment"), "40");
  DoubleClick(FindControl<QListWidget>(payment, "lstBalWindow"), 0);
  dialogs.expect("Category Status?", Answer::Yes);
  dialogs.expect("Apportion?", Answer::Yes);
  QTest::mouseClick(FindControl<QPushButton>(payment, "cmdSave"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  ASSERT_GE(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown.back().lines,
            std::vector<std::string>{"Allocate this payment equally among the student's 2 classes?"});
  // The payment window holds TRANS.DAT until it closes: its last record read from the bytes.
  const std::string trans = ReadBytes(Data("TRANS.DAT"));
  // The saved payment is the last kTransactionRecordLength bytes of the file.
  const TransactionRecord paid = DecodeTransactionRecord(trans.substr(trans.size() - kTransactionRecordLength));
  EXPECT_EQ(paid.ApportionClass[1], 1);
  EXPECT_EQ(paid.ApportionClass[2], 2);
  EXPECT_EQ(paid.ApportionAmount[1], Cents(2000));
  EXPECT_EQ(paid.ApportionAmount[2], Cents(2000));
  ExpectFolderWhole();
}

// The family ledger holds two charges and one payment. Charges total 50 + 25 = 75.00, payments
// 25.00, and the balance is 75 - 25 = 50.00.
TEST_F(frmMoneyWindowsTest, TheLedgerShowsChargesAndPaymentsWithTotalsAndSortsByColumn) {
  // The Bakers: charges of 50.00 and 25.00; a payment of 25.00.
  frmAcctLedger* window = OpenLedger(baker);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Account Ledger of Dana Baker");
  auto* view = FindControl<QTreeView>(window, "ListView1");
  QAbstractItemModel* rows = view->model();
  ASSERT_EQ(rows->rowCount(), 3);
  EXPECT_EQ(rows->headerData(2, Qt::Horizontal).toString(), "Catgeory");
  EXPECT_EQ(rows->index(0, 0).data().toString(), "1");
  EXPECT_EQ(rows->index(0, 3).data().toString(), "   50.00");
  EXPECT_EQ(rows->index(2, 0).data().toString(), QString::fromUtf8("»2"));
  EXPECT_EQ(rows->index(2, 6).data().toString(), "Check     ");
  EXPECT_EQ(FindControl<QLabel>(window, "lblTotalCharges")->text(), "Total Charges $75.00");
  EXPECT_EQ(FindControl<QLabel>(window, "lblTotalPayments")->text(), "Total Payments $25.00");
  EXPECT_EQ(FindControl<QLabel>(window, "lblBalance")->text(), "Balance $50.00");
  // A click on the Charge heading sorts by amount.
  const int x = view->header()->sectionViewportPosition(3) + 5;
  QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
  // Only rows with text in the Charge column are collected, so the payment row drops out and the
  // order of the two charges alone is compared.
  QStringList charges;
  for (int r = 0; r < 3; ++r)
    if (!rows->index(r, 3).data().toString().isEmpty()) charges << rows->index(r, 3).data().toString();
  EXPECT_EQ(charges, (QStringList{"   25.00", "   50.00"}));
  // The balance panel.
  auto* panel = FindControl<QListWidget>(window, "lstBalances");
  // The balance panel stays hidden until cmdMenu0 is clicked, and then lists 20 category lines.
  EXPECT_FALSE(panel->isVisible());
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdMenu0"), Qt::LeftButton);
  ASSERT_TRUE(panel->isVisible());
  ASSERT_EQ(panel->count(), 20);
  EXPECT_EQ(panel->item(0)->text(), "01 TUITION       $50.00");
  EXPECT_EQ(panel->item(1)->text(), "02 COSTUMES       $0.00");
  EXPECT_TRUE(FindControl<QPushButton>(window, "cmdMenu6")->isEnabled());
  EXPECT_TRUE(FindControl<QPushButton>(window, "cmdMenu7")->isEnabled());
  // cmdMenu1 shows a single help entry. Its first and last values are compared exactly as the help
  // recorder stored them.
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdMenu1"), Qt::LeftButton);
  ASSERT_EQ(help.shown.size(), 1u);
  EXPECT_EQ(help.shown[0].first, 1769);
  EXPECT_EQ(help.shown[0].last, 1784);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmMoneyWindowsTest, AnAccountWithNothingShowsTheEmptyLedger) {
  // The student's ledger entries and the school's first transaction are removed, and ST101.DAT is
  // deleted from the folder as well. Opening the ledger shows the "no transactions" message and
  // the empty label instead of the tree, and does not create the file.
  school.ledgers.erase("ST101.DAT");
  school.trans.erase(school.trans.begin());
  school.write(folder.path());
  std::filesystem::remove(Data("ST101.DAT"));
  dialogs.expect("Income Information");
  frmAcctLedger* window = OpenLedger(ann);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown.back().lines, std::vector<std::string>{"There are no transactions to display."});
  EXPECT_TRUE(FindControl<QLabel>(window, "lblEmpty")->isVisible());
  EXPECT_FALSE(FindControl<QTreeView>(window, "ListView1")->isVisible());
  EXPECT_FALSE(std::filesystem::exists(Data("ST101.DAT")));
}

// Each case rewrites the school first, so every case starts from the same files. The warning
// appears only when the category shows a balance: category 1 on both accounts. A lower-case "p" is
// saved as 'P'. The letter "X" leaves the file byte for byte unchanged. Only the student case gets
// the " Done " message and the balance panel.
TEST_F(frmMoneyWindowsTest, ChangeStatusSetsTheChosenLetterAtAZeroBalance) {
  struct Case {
    const char* name;
    AccountRef account;
    const char* category;
    bool warned;      // the category shows a balance
    const char* letter;
    char status;      // afterwards, on disk (0: unchanged)
  } cases[] = {
      {"student, balance due, to Paid", {AccountKind::Student, 101, 1}, "1", true, "p", 'P'},
      {"family, balance due, to Zero", {AccountKind::Family, 7, 1}, "1", true, "Z", 'Z'},
      {"family, zero, to natural", {AccountKind::Family, 7, 1}, "2", false, "V", 'V'},
      {"a letter that is none", {AccountKind::Family, 7, 1}, "1", true, "X", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    school.write(folder.path());
    frmAcctLedger* window = OpenLedger(c.account);
    ASSERT_NE(window, nullptr);
    const bool student = c.account.kind == AccountKind::Student;
    dialogs.expectInput(std::string(c.category));
    if (c.warned) dialogs.expect("Change Category Status", Answer::Yes);
    dialogs.expectInput(std::string(c.letter));
    if (c.status && student) dialogs.expect(" Done ");
    const std::string before = ReadBytes(Data(student ? kStudentsFile.name : kFamilyFile.name));
    QTest::mouseClick(FindControl<QPushButton>(window, "cmdMenu3"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.done());
    // Turns the typed category text into the index used for CategoryStatus and CategoryBalance.
    const std::size_t n = static_cast<std::size_t>(std::stoi(c.category));
    if (c.status) {
      const char status = student ? StudentOnDisk(1).CategoryStatus[n] : FamilyOnDisk(1).CategoryStatus[n];
      const Money balance = student ? StudentOnDisk(1).CategoryBalance[n] : FamilyOnDisk(1).CategoryBalance[n];
      EXPECT_EQ(status, c.status);
      EXPECT_EQ(balance, Money());
      EXPECT_EQ(FindControl<QListWidget>(window, "lstBalances")->isVisible(), student);
    } else {
      EXPECT_EQ(ReadBytes(Data(student ? kStudentsFile.name : kFamilyFile.name)), before);
    }
    // The ledger's own balance is what the files hold, whatever the status.
    EXPECT_EQ(window->ledger().balance(), student ? Cents(4000) : Cents(5000));
    ExpectFolderWhole();
    window->reject();
  }
  // A category not in use is refused.
  frmAcctLedger* window = OpenLedger(baker);
  ASSERT_NE(window, nullptr);
  dialogs.expectInput(std::string("7"));
  dialogs.expect("Data Entry Problem");
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdMenu3"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmMoneyWindowsTest, DeleteAllChargesLeavesThePaymentsAsCreditsAndCloses) {
  // Adds a second payment to the family so that COSTUMES ends with two credits.
  school.trans.push_back(SmallSchool::Payment(FamilyAccountCode(7), 2, 75));
  school.write(folder.path());
  frmAcctLedger* window = OpenLedger(baker);
  ASSERT_NE(window, nullptr);
  // No keeps everything.
  dialogs.expect("Delete All Charges", Answer::No);
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdMenu8"), Qt::LeftButton);
  EXPECT_TRUE(std::filesystem::exists(Data("FM7.DAT")));
  // Answering Yes removes FM7.DAT and closes the window, and the opener is enabled again. With the
  // charges gone, COSTUMES holds only its payments as a credit: -10000 cents with status '-'.
  // TUITION ends at zero with status 'V'.
  dialogs.expect("Delete All Charges", Answer::Yes);
  dialogs.expect("Ok . . .");
  QPointer<QWidget> alive(window);
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdMenu8"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  EXPECT_FALSE(std::filesystem::exists(Data("FM7.DAT")));
  const FamilyRecord f = FamilyOnDisk(1);
  EXPECT_EQ(f.CategoryBalance[2], Cents(-10000));
  EXPECT_EQ(f.CategoryStatus[2], '-');
  EXPECT_EQ(f.CategoryBalance[1], Money());
  EXPECT_EQ(f.CategoryStatus[1], 'V');
  EXPECT_TRUE(opener.isEnabled());
  // Lets any events queued by the closing window run before the folder is checked.
  QApplication::processEvents();
  QTest::qWait(0);
  ExpectFolderWhole();
}

// cmdMenu5 opens Post A Charge with the ledger disabled. A 12.34 COSTUMES charge, then Esc, brings
// back a reloaded ledger: 3 + 1 = 4 rows, and charges of 75.00 + 12.34 = 87.34.
TEST_F(frmMoneyWindowsTest, TheLedgersChargeDoorOpensPostAChargeAndReturnsToTheReloadedLedger) {
  frmAcctLedger* window = OpenLedger(baker);
  ASSERT_NE(window, nullptr);
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdMenu5"), Qt::LeftButton);
  QWidget* charge = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmCharge" && w->isVisible()) charge = w;
  ASSERT_NE(charge, nullptr);
  EXPECT_FALSE(window->isEnabled());
  Charge(charge, "12.34", 2);
  QTest::mouseClick(FindControl<QPushButton>(charge, "cmdEsc"), Qt::LeftButton);
  EXPECT_TRUE(window->isEnabled());
  EXPECT_EQ(FindControl<QTreeView>(window, "ListView1")->model()->rowCount(), 4);
  EXPECT_EQ(FindControl<QLabel>(window, "lblTotalCharges")->text(), "Total Charges $87.34");
  ExpectFolderWhole();
}

TEST_F(frmMoneyWindowsTest, TheLedgerPrintsEveryLineInDateOrderUnderItsColumnHeading) {
  // Ann: a charge on Sep 3, a payment on Oct 1, and a charge dated Aug 20.
  school.ledgers["ST101.DAT"].push_back({DayFromCivil({2024, 8, 20}), 2, Cents(1250), "Shoes"});
  school.write(folder.path());
  frmAcctLedger* window = OpenLedger(ann);
  ASSERT_NE(window, nullptr);
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdMenu4"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  // The job number and the font line are compared exactly as this print run produces them.
  EXPECT_EQ(session.print.printJobNumber, 21);
  EXPECT_EQ(dialogs.shown[0].lines[5], "Font:  Courier  or  Courier New");
  const auto& texts = printer.texts;
  // Eight texts are printed. Index 1 is the title, 2 the bold heading, 3 to 5 the three ledger
  // lines, and 6 the totals: charges 70.00 + 12.50 = 82.50, payments 30.00, balance 82.50 - 30.00
  // = 52.50.
  ASSERT_EQ(texts.size(), 2u + 1u + 3u + 1u + 1u);
  EXPECT_EQ(texts[1].text, "* * 00101 Adams, Ann - Account Ledger * *");
  EXPECT_EQ(texts[2].text, std::string("   ") + "Date    Category        Charge        Paid  TotalPd    Reference         Memo");
  EXPECT_TRUE(texts[2].bold);
  EXPECT_EQ(RecordingPrinter::columnOf(texts[2]), 1);
  // The lines from their sixth character at column 4, in date order, under
  // the heading (whose text starts at column 4 after its three blanks): each
  // amount ends where its heading ends.
  const std::string heading = texts[2].text.substr(3);
  const std::string lines[] = {texts[3].text, texts[4].text, texts[5].text};
  EXPECT_EQ(lines[0].substr(0, 5), "08/20");
  EXPECT_EQ(lines[1].substr(0, 5), "09/03");
  EXPECT_EQ(lines[2].substr(0, 5), "10/01");
  for (int i = 3; i <= 5; ++i) {
    EXPECT_EQ(RecordingPrinter::columnOf(texts[static_cast<std::size_t>(i)]), 4);
    EXPECT_FALSE(texts[static_cast<std::size_t>(i)].bold);
    EXPECT_EQ(texts[static_cast<std::size_t>(i)].size, 10);
  }
  // An amount is 8 characters, right-aligned so it ends where its heading word ends. For Charge
  // the end is find("Charge") + 6, and the amount is the 8 characters before that point.
  const std::size_t charge = heading.find("Charge") + 6;  // just past where the charges end
  EXPECT_EQ(lines[0].substr(charge - 8, 8), "   12.50");
  EXPECT_EQ(lines[1].substr(charge - 8, 8), "   70.00");
  const std::size_t paid = heading.find("Paid") + 4;
  EXPECT_EQ(lines[2].substr(paid - 8, 8), "   30.00");
  const std::size_t totalPaid = heading.find("TotalPd") + 7;
  EXPECT_EQ(lines[2].substr(totalPaid - 8, 8), "   30.00");
  EXPECT_EQ(lines[2].substr(heading.find("Reference"), 8), "Chk 1001");
  EXPECT_EQ(lines[1].substr(heading.find("Memo")), "Sept tuition");
  EXPECT_EQ(texts[6].text, "Total Charges = $82.50     Total Payments = $30.00     Current Balance = $52.50");
  EXPECT_EQ(RecordingPrinter::columnOf(texts[6]), 5);
  EXPECT_EQ(printer.jobsEnded, 1);
}

// One word of pdftotext's -bbox output: the page it is on, its top left corner in points, and its
// text.
struct PdfWord {
  int page;
  double xMin, yMin;
  std::string text;
};

// Every word of a PDF file with its page and top left corner, in points.
std::vector<PdfWord> WordsOf(const std::filesystem::path& pdf) {
  // The path is wrapped in single quotes for the shell. If popen fails, or pdftotext prints
  // nothing, html stays empty and an empty list comes back, which the caller's ASSERT_FALSE
  // reports.
  const std::string command = "pdftotext -bbox '" + pdf.string() + "' -";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  std::string html;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe)) html += buffer;
  if (pipe) ::pclose(pipe);
  std::vector<PdfWord> words;
  // The first alternative matches "<page " with capture 1 empty, which is how a new page is told
  // apart from a word. Because that tag comes before its words, the page numbers start at 1.
  const std::regex tag(R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)"[^>]*>([^<]*)</word>)re");
  int page = 0;
  for (std::sregex_iterator i(html.begin(), html.end(), tag), end; i != end; ++i) {
    if ((*i)[1].length() == 0) {
      ++page;
      continue;
    }
    words.push_back({page, std::stod((*i)[1]), std::stod((*i)[2]), (*i)[3]});
  }
  return words;
}

// The ledger of a family with 90 charges and its payments, printed through
// the Qt printer into a PDF file (kept where PAVOLISTRA_LEDGER_PDF says, to
// be looked at): every line is there, later pages carry the title and
// " (cont)" and the column heading, and the columns stand under their headings.
TEST_F(frmMoneyWindowsTest, TheLedgerPrintsToAPdfWithItsColumnsUnderTheirHeadings) {
  // Adds 88 charges on consecutive days, with categories alternating 1 and 2, amounts rising by
  // 0.25 from 10.00, and memos "Class 0" to "Class 87". That is enough lines to run onto later
  // pages.
  std::vector<LedgerEntry>& charges = school.ledgers["FM7.DAT"];
  for (int i = 0; i < 88; ++i)
    charges.push_back({DayFromCivil({2024, 9, 4}) + i, static_cast<std::int16_t>(1 + i % 2), Cents(1000 + i * 25),
                       "Class " + std::to_string(i)});
  school.write(folder.path());
  const char* kept = std::getenv("PAVOLISTRA_LEDGER_PDF");
  // With the environment variable set, the PDF is written to that path and kept; otherwise it goes
  // into the temporary folder.
  const std::filesystem::path pdf = kept ? std::filesystem::path(kept) : folder / "ledger.pdf";
  QtPrinter pdfPrinter;
  pdfPrinter.setPdfPath(QString::fromStdString(pdf.string()));
  session.printer = &pdfPrinter;
  session.print.printerFonts = pdfPrinter.fonts();
  frmAcctLedger* window = OpenLedger(baker);
  ASSERT_NE(window, nullptr);
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  QTest::mouseClick(FindControl<QPushButton>(window, "cmdMenu4"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  // The recording printer is put back once the print is done, so pdfPrinter is no longer held by
  // the session after it goes out of scope.
  session.printer = &printer;

  const std::vector<PdfWord> words = WordsOf(pdf);
  ASSERT_FALSE(words.empty());
  auto all = [&](const std::string& text) {
    std::vector<PdfWord> found;
    for (const PdfWord& w : words)
      if (w.text == text) found.push_back(w);
    return found;
  };
  // "Reference" occurs once in each page heading. "(cont)" appears on every page but the first.
  // "Class" occurs once for each of the 88 memos, and "Chk" once for the single payment. Each
  // Class memo must start within 0.5 points of the Memo heading, and the cheque reference within
  // 0.5 points of the Reference heading. "Current" occurs only once, in the totals line.
  const std::vector<PdfWord> headings = all("Reference");
  ASSERT_GE(headings.size(), 2u) << "a heading on each page";
  EXPECT_EQ(all("(cont)").size(), headings.size() - 1);
  EXPECT_EQ(all("Class").size(), 88u);
  const std::vector<PdfWord> cheques = all("Chk");
  ASSERT_EQ(cheques.size(), 1u);
  const std::vector<PdfWord> memos = all("Memo");
  ASSERT_FALSE(memos.empty());
  for (const PdfWord& w : all("Class")) EXPECT_NEAR(w.xMin, memos[0].xMin, 0.5) << "a charge's memo under Memo";
  EXPECT_NEAR(cheques[0].xMin, headings[0].xMin, 0.5) << "a payment's reference under Reference";
  EXPECT_EQ(all("Current").size(), 1u);
}

}  // namespace
}  // namespace pv::test
