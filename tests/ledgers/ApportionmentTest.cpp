// Apportioning tuition income on the small school: transactions 1 (Ann Adams,
// student 101, 30.00 TUITION), 2 (the Bakers, family 7, 25.00 COSTUMES), 3 (a
// voided payment), 4 (a 10.00 DONATIONS); classes 1 (Tap) and 2 (Jazz).
#include <gtest/gtest.h>

#include "../dataset/SmallSchool.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "billing/TransactionFile.h"
#include "classes/ClassFile.h"
#include "dataset/FolderCheck.h"
#include "ledgers/Apportionment.h"
#include "records/FileNames.h"

namespace pv::test {
namespace {

// Tests the apportionment window's logic on the small school: navigation and number entry as pure
// functions, the panel and grid text, and slot saves to TRANS.DAT. Before each test the fixture
// writes the school into a temporary folder and points the session at it. It keeps one RecordFile,
// which OpenLikeTheWindow opens and the destructor closes. Saves go through that open file, so a
// test must open it first, and the class count read at opening becomes the limit for valid
// classes. kLabel is the label passed to the category loaders.
constexpr const char* kLabel = "Form frmApportion1";

struct ApportionmentTest : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  // A fixed clock gives ApportionTimeLine a known time to format.
  FixedClock clock{{{2026, 12, 12}, 9, 5, 0}};
  Session session{dialogs, clock};
  SmallSchool school;
  RecordFile trans;

  ApportionmentTest() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2024-25";
    session.settings.locationNumber = 1;
    session.dataFolder = SmallSchool::DataFolder(folder.path());
  }
  // Closing here releases the hold on TRANS.DAT that OpenApportionTrans took, even when an
  // assertion ends the test early.
  ~ApportionmentTest() override { trans.close(); }
  void SetUp() override { school.write(folder.path()); }

  std::string TransBytes() const { return ReadBytes(session.dataFolder / kTransFile.name); }
  TransactionRecord Stored(std::int64_t number) const {
    // Records are 330 bytes each and numbered from 1, so transaction 2 is read from bytes 330 to
    // 659.
    return DecodeTransactionRecord(TransBytes().substr(static_cast<std::size_t>(number - 1) * 330, 330));
  }
  // The window's hold on TRANS.DAT and the class count it reads at opening.
  void OpenLikeTheWindow() {
    ReadAllClasses(session, "LoadClasses frmApportion1");
    ASSERT_EQ(session.classCount, 2);
    // Classes must be read first, because the count of 2 they set is the class limit that Save
    // passes later.
    ASSERT_TRUE(OpenApportionTrans(session, trans));
    ASSERT_EQ(session.transactionCount, 4);
  }
  SlotSave Save(std::int64_t number, int slot, std::int16_t cls, std::int64_t cents, TransactionRecord& saved) {
    // Passes the session's class count and the open file, so the checks and the write see the same
    // state the window would.
    return SaveApportionSlot(session, trans, number, slot, cls, Money::FromCents(cents), session.classCount, saved);
  }
};

TEST(ApportionNavigation, NextAndPreviousWrapAndDoNothingWithoutTransactions) {
  struct Case {
    std::int64_t shown, count, next, previous;
  } cases[] = {{1, 4, 2, 4}, {4, 4, 1, 3}, {2, 4, 3, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {3, 0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(NextTransaction(c.shown, c.count), c.next) << c.shown << " of " << c.count;
    EXPECT_EQ(PreviousTransaction(c.shown, c.count), c.previous) << c.shown << " of " << c.count;
  }
}

TEST(ApportionNavigation, SelectTakesAnyNumberFromOneToTheCount) {
  struct Case {
    const char* answer;
    std::int64_t count, chosen;
    const char* refusal;
  } cases[] = {
      {"", 4, 0, ""},
      {"  ", 4, 0, ""},
      {"3", 4, 3, ""},
      {" 4 ", 4, 4, ""},
      {"45000", 230000, 45000, ""},  // past 32000: a large school's later transactions
      {"5", 4, 0, "That is not a valid transaction."},
      {"0", 4, 0, "That is not a valid transaction number."},
      {"-2", 4, 0, "That is not a valid transaction number."},
      {"2x", 4, 0, "That is not a valid transaction number."},
      {"1.5", 4, 0, "That is not a valid transaction number."},
  };
  // A blank answer gives 0 with no refusal. A whole number past the count gets its own message,
  // while zero, negatives and non-integers share the other one.
  for (const Case& c : cases) {
    std::string refusal;
    EXPECT_EQ(ChosenTransaction(c.answer, c.count, refusal), c.chosen) << '"' << c.answer << '"';
    EXPECT_EQ(refusal, c.refusal) << '"' << c.answer << '"';
  }
}

TEST_F(ApportionmentTest, ThePanelDescribesTheTransaction) {
  const auto categories = LoadIncomeCategories(session, kLabel);
  const auto nonStudent = LoadNonStudentCategories(session, kLabel);
  ASSERT_TRUE(categories && nonStudent);
  const ApportionCategoryLabels labels = MakeApportionCategoryLabels(*categories, *nonStudent);
  // Labels are padded to nine characters. Index 21 holds a non-student category.
  EXPECT_EQ(labels[1], "TUITION  ");
  EXPECT_EQ(labels[21], "DONATIONS");

  const TransactionPanel family = DescribeTransaction(2, school.trans[1], labels);
  EXPECT_EQ(family.number, "Transaction No. 2");
  EXPECT_EQ(family.account, "Student/Family F-00007");
  EXPECT_EQ(family.date, " Date: Oct 01 2024");
  EXPECT_EQ(family.total, " Total Paid: $25.00");
  EXPECT_EQ(family.paidFor, "Paid for: COSTUMES ");
  EXPECT_EQ(family.amount, " Amount:    $25.00");
  EXPECT_EQ(DescribeTransaction(1, school.trans[0], labels).account, "Student/Family S-00101");
  // Transaction 4 has no student or family, so its account is left blank. The voided transaction 3
  // gets no category name.
  EXPECT_EQ(DescribeTransaction(4, school.trans[3], labels).account, "Student/Family  ");
  EXPECT_EQ(DescribeTransaction(4, school.trans[3], labels).paidFor, "Paid for: DONATIONS");
  EXPECT_EQ(DescribeTransaction(3, school.trans[2], labels).paidFor, "Paid for: ");
  EXPECT_EQ(ApportionTimeLine(clock.now()), "Today is Dec 12 2026 | 9:05a");
}

TEST_F(ApportionmentTest, TheGridListsTheTwentyFiveSlots) {
  TransactionRecord record = school.trans[0];
  record.ApportionClass[1] = 2;
  record.ApportionAmount[1] = Money::FromCents(123450);
  record.ApportionClass[25] = 1;
  record.ApportionAmount[25] = Money::FromCents(5);
  const std::vector<DistributionRow> rows = DistributionRows(record);
  // There is one row for each slot from 1 to 25, empty slots included. The class takes three
  // characters and the amount ten, with a thousands comma and no dollar sign.
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0].slot, 1);
  EXPECT_EQ(rows[0].classText, "  2");
  EXPECT_EQ(rows[0].amountText, "  1,234.50");
  EXPECT_EQ(rows[1].classText, "  0");
  EXPECT_EQ(rows[1].amountText, "      0.00");
  EXPECT_EQ(rows[24].slot, 25);
  EXPECT_EQ(rows[24].amountText, "      0.05");
}

TEST_F(ApportionmentTest, ASavedSlotRewritesOnlyThatSlotOfTheRecordUnderTheHeldLock) {
  OpenLikeTheWindow();
  const std::string before = TransBytes();
  TransactionRecord saved;
  ASSERT_EQ(Save(1, 3, 2, 1250, saved), SlotSave::Saved);
  TransactionRecord expected = school.trans[0];
  expected.ApportionClass[3] = 2;
  expected.ApportionAmount[3] = Money::FromCents(1250);
  EXPECT_EQ(saved, expected);
  EXPECT_EQ(Stored(1), expected);
  const std::string after = TransBytes();
  ASSERT_EQ(after.size(), before.size());
  // Only the first 330-byte record, transaction 1, may differ.
  EXPECT_EQ(after.substr(330), before.substr(330));  // the other transactions as they were

  // An amount of 0 empties the slot, class and all.
  ASSERT_EQ(Save(1, 3, 2, 0, saved), SlotSave::Saved);
  EXPECT_EQ(Stored(1), school.trans[0]);
  EXPECT_EQ(TransBytes(), before);
  // The folder check reports no problems after the two writes.
  EXPECT_EQ(CheckProgramFolder(folder.path()), std::vector<std::string>{});
}

TEST_F(ApportionmentTest, ARefusedSlotWritesNothing) {
  OpenLikeTheWindow();
  const std::string before = TransBytes();
  struct Case {
    std::int64_t number;
    int slot;
    std::int16_t cls;
    std::int64_t cents;
    SlotSave outcome;
  } cases[] = {
      {1, 1, 0, 1000, SlotSave::NotAClass},      // money for no class would vanish from the reports
      {1, 1, 3, 1000, SlotSave::NotAClass},      // past the class count
      {1, 1, -1, 1000, SlotSave::NotAClass},
      {1, 1, 1, 900001, SlotSave::NotAnAmount},  // above 9000
      {1, 1, 1, -100, SlotSave::NotAnAmount},
      {3, 1, 1, 1000, SlotSave::Voided},
      {5, 1, 1, 1000, SlotSave::Gone},
      {1, 26, 1, 1000, SlotSave::Gone},
      {1, 0, 1, 1000, SlotSave::Gone},
  };
  for (const Case& c : cases) {
    TransactionRecord saved;
    // Each refusal comes back as a code and shows no dialog, which the end of the test confirms.
    EXPECT_EQ(Save(c.number, c.slot, c.cls, c.cents, saved), c.outcome)
        << "transaction " << c.number << " slot " << c.slot << " class " << c.cls << " cents " << c.cents;
  }
  // Read-only mode refuses a save that would otherwise succeed.
  session.accessMode = AccessMode::ReadOnly;
  TransactionRecord saved;
  EXPECT_EQ(Save(1, 1, 1, 1000, saved), SlotSave::ReadOnly);
  EXPECT_EQ(TransBytes(), before);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ApportionmentTest, AVoidedPaymentsDistributionCannotBeChanged) {
  // Transaction 3 is the voided payment. Transaction 4, a donation, may still be distributed.
  EXPECT_FALSE(MayChangeDistribution(school.trans[2]));
  EXPECT_TRUE(MayChangeDistribution(school.trans[3]));
  // A memo that happens to say "Void" does not make a payment void.
  TransactionRecord memo = school.trans[0];
  memo.PaymentMemo = "Void cheque?";
  EXPECT_TRUE(MayChangeDistribution(memo));
}

TEST_F(ApportionmentTest, TheWindowIsRefusedWhenThereAreNoTransactions) {
  // With transactions on file the window is allowed and no dialog appears.
  EXPECT_FALSE(RefuseNoTransactions(session, "mnuApportion_Click frmMain"));
  EXPECT_TRUE(dialogs.shown.empty());
  // Emptying TRANS.DAT leaves zero transactions, which brings the refusal and its single dialog.
  WriteBytes(session.dataFolder / kTransFile.name, "");
  dialogs.expect("Data Entry Problem");
  EXPECT_TRUE(RefuseNoTransactions(session, "mnuApportion_Click frmMain"));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  const std::vector<std::string>& lines = dialogs.shown[0].lines;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "You have no income transactions, so\r\nthat Window is unavailable."),
            lines.end());
}

}  // namespace
}  // namespace pv::test
