// Taking a payment: the tax split that keeps the money whole, the stored
// method and reference, the equal split over classes, and each allocation
// posted whole (balance lowered on the record as the file holds it, record
// appended to TRANS.DAT) or not at all.
#include "billing/Payments.h"

#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "MoneyFixture.h"
#include "records/FileRoutine.h"

namespace pv::test {
namespace {

// The net is in ten-thousandths, the same as the amount.
struct TaxCase {
  std::int64_t amount;  // ten-thousandths
  std::int64_t rate;    // millionths
  std::int64_t net;
};

// The net is the amount divided by one plus the rate, rounded half to even to a ten-thousandth.
// The tax is what remains.
TEST(TaxSplit, NetAndTaxAlwaysMakeTheAmount) {
  const TaxCase cases[] = {
      {1000000, 82500, 923788},     // 100.00 at 0.0825: 92.3788 + 7.6212
      {1070000, 70000, 1000000},    // 107.00 at 0.07: 100.00 + 7.00
      {100, 82500, 92},             // 0.01 at 0.0825: 0.0092 + 0.0008
      {79999900, 100000, 72727182}, // 7999.99 at 0.10
      {50000, 0, 50000},            // untaxed: all net
      {3, 500000, 2},               // 0.0003 ÷ 1.5 = 0.0002 exactly
      {25, 250000, 20},             // 0.0025 ÷ 1.25 = 0.0020
      {5, 1000000, 2},              // 0.0005 ÷ 2 = 0.00025: half to even, 0.0002
      {7, 1000000, 4},              // 0.0007 ÷ 2 = 0.00035: half to even, 0.0004
  };
  for (const TaxCase& c : cases) {
    const TaxSplit split = SplitTax(Amount(c.amount), TaxRate{c.rate});
    EXPECT_EQ(split.net, Amount(c.net)) << c.amount << " at " << c.rate;
    // This check holds net plus tax to the amount exactly, whichever way the net was rounded.
    EXPECT_EQ(split.net + split.tax, Amount(c.amount)) << c.amount << " at " << c.rate;
  }
}

// Check gives 3 and Cash gives 4, whatever card index is passed. Charge maps card indexes 0 to 2
// to themselves and 3 to 6. Charge with no card (-1), or no choice at all, gives no method.
TEST(PaymentMethod, EachOptionGivesItsMethodAndNoneGivesNothing) {
  EXPECT_EQ(MethodOf(PayBy::Check, -1), std::optional<std::int16_t>(3));
  EXPECT_EQ(MethodOf(PayBy::Cash, 2), std::optional<std::int16_t>(4));
  EXPECT_EQ(MethodOf(PayBy::Charge, 0), std::optional<std::int16_t>(0));
  EXPECT_EQ(MethodOf(PayBy::Charge, 1), std::optional<std::int16_t>(1));
  EXPECT_EQ(MethodOf(PayBy::Charge, 2), std::optional<std::int16_t>(2));
  EXPECT_EQ(MethodOf(PayBy::Charge, 3), std::optional<std::int16_t>(6));  // "Amer Exp"
  EXPECT_EQ(MethodOf(PayBy::Charge, -1), std::nullopt);
  EXPECT_EQ(MethodOf(PayBy::None, 0), std::nullopt);
}

// Card methods (0, 1, 2 and 6) store twelve asterisks plus the last four characters, after
// surrounding spaces are trimmed. A shorter reference keeps what it has, and an empty one stays
// empty. A check keeps its text cut to 16 characters, and cash keeps its text as typed.
TEST(PaymentReference, ACardKeepsOnlyItsLastFourCharactersAChecksIsAsTyped) {
  EXPECT_EQ(StoredReference(0, "4111111111111234"), "************1234");
  EXPECT_EQ(StoredReference(6, " 378282246310005 "), "************0005");
  EXPECT_EQ(StoredReference(1, "12"), "************12");
  EXPECT_EQ(StoredReference(2, ""), "");
  EXPECT_EQ(StoredReference(3, "Chk 4111111111111234"), "Chk 411111111111");
  EXPECT_EQ(StoredReference(4, "Cash"), "Cash");
}

TEST(EqualSplit, SharesRoundHalfToEvenAndTheSlotsHoldWhatFits) {
  const std::optional<EqualSplit> three = SplitEqually(Cents(10000), {4, 0, 9, 2});
  ASSERT_TRUE(three);
  EXPECT_EQ(three->classes[1], 4);
  EXPECT_EQ(three->classes[2], 9);
  EXPECT_EQ(three->classes[3], 2);
  EXPECT_EQ(three->classes[4], 0);
  EXPECT_EQ(three->amounts[1], Amount(333333));
  EXPECT_EQ(three->amounts[3], Amount(333333));
  EXPECT_EQ(three->amounts[4], Money());
  EXPECT_TRUE(three->allFit);

  // No classes, or only zeros, means no split at all.
  EXPECT_FALSE(SplitEqually(Cents(10000), {}));
  EXPECT_FALSE(SplitEqually(Cents(10000), {0, 0}));

  std::vector<std::int16_t> thirty(30);
  for (std::size_t i = 0; i < thirty.size(); ++i) thirty[i] = static_cast<std::int16_t>(i + 1);
  // Thirty classes get 1.00 each, but the slots stop short of thirty. allFit is false while slot
  // 25 still holds class 25, and slot 0 stays unused.
  const std::optional<EqualSplit> many = SplitEqually(Cents(3000), thirty);
  ASSERT_TRUE(many);
  EXPECT_FALSE(many->allFit);
  EXPECT_EQ(many->classes[25], 25);
  EXPECT_EQ(many->amounts[25], Cents(100));
  EXPECT_EQ(many->classes[0], 0);
}

struct PaymentsTest : MoneyFixture {
  // A check allocation with reference 1017 and memo Nov on the posting date. The method is 3, from
  // MethodOf. There is no tax, no split and no answer for a balance that reaches zero.
  Allocation Check(int category, Money payment, Money total) {
    Allocation a;
    a.date = session.postingDate;
    a.reference = "1017";
    a.total = total;
    a.memo = "Nov";
    a.method = *MethodOf(PayBy::Check, -1);
    a.category = category;
    a.payment = payment;
    return a;
  }
};

TEST_F(PaymentsTest, AThreeCategoryPaymentGivesConsecutiveRecordsAndLowersEachBalance) {
  HoldTrans();
  const Money total = Cents(10000);
  Allocation tuition = Check(1, Cents(4000), total);
  tuition.statusAtZero = kPaid;
  Allocation costumes = Check(2, Cents(3500), total);
  costumes.taxRate = TaxRate{82500};
  Allocation lateFee = Check(3, Cents(2500), total);
  std::vector<std::int64_t> numbers;
  for (const Allocation& a : {tuition, costumes, lateFee}) {
    const AllocationPosted posted = PostAllocation(session, "cmdSave_Click frmPayment", ann, trans, a);
    ASSERT_EQ(posted.posted.outcome, PostingOutcome::Posted);
    numbers.push_back(posted.transactionNumber);
  }
  EXPECT_EQ(numbers, (std::vector<std::int64_t>{5, 6, 7}));

  const StudentRecord s = StudentOnDisk(1);
  EXPECT_EQ(s.CategoryBalance[1], Money());
  EXPECT_EQ(s.CategoryStatus[1], kPaid);
  EXPECT_EQ(s.CategoryBalance[2], Money() - Cents(3500));
  EXPECT_EQ(s.CategoryStatus[2], kCreditBalance);
  EXPECT_EQ(s.CategoryBalance[3], Money() - Cents(2500));
  EXPECT_EQ(s.CategoryStatus[3], kCreditBalance);

  const std::vector<TransactionRecord> records = TransOnDisk();
  ASSERT_EQ(records.size(), 7u);
  for (std::size_t i = 4; i < 7; ++i) {
    EXPECT_EQ(records[i].AccountCode, 101);
    EXPECT_EQ(records[i].DocumentTotal, total);
    EXPECT_EQ(records[i].Reference, "1017");
    EXPECT_EQ(records[i].PaymentMethod, 3);
    EXPECT_EQ(records[i].PostingDate, session.postingDate);
  }
  EXPECT_EQ(records[5].AllocatedAmount, Cents(3500));
  EXPECT_EQ(records[5].TaxIncluded, Cents(3500) - SplitTax(Cents(3500), TaxRate{82500}).net);
  // Only the taxed COSTUMES allocation carries tax.
  EXPECT_EQ(records[4].TaxIncluded, Money());
  ExpectFolderWhole();
}

// The 40.00 payment would bring TUITION to zero. With no status given for that case, the posting
// is refused before either file is touched.
TEST_F(PaymentsTest, ABalanceReadAgainAtZeroWithNoAnswerIsRefusedAndNothingIsWritten) {
  HoldTrans();
  const AllocationPosted posted =
      PostAllocation(session, "cmdSave_Click frmPayment", ann, trans, Check(1, Cents(4000), Cents(4000)));
  EXPECT_EQ(posted.posted.outcome, PostingOutcome::Refused);
  EXPECT_EQ(StudentOnDisk(1).CategoryBalance[1], Cents(4000));
  EXPECT_EQ(TransOnDisk().size(), 4u);
  ExpectFolderWhole();
}

TEST_F(PaymentsTest, AmountsOutOfRangeAndAMissingMethodAreRefused) {
  HoldTrans();
  // 99 ten-thousandths is 0.0099, below one cent. 8000.01 is above the limit, category 0 is no
  // category, and method -1 is no method.
  Allocation tooSmall = Check(1, Amount(99), Cents(100));
  Allocation negative = Check(1, Money() - Cents(500), Cents(100));
  Allocation tooLarge = Check(1, Cents(800001), Cents(800001));
  Allocation noCategory = Check(0, Cents(100), Cents(100));
  Allocation noMethod = Check(1, Cents(100), Cents(100));
  noMethod.method = -1;
  for (const Allocation& a : {tooSmall, negative, tooLarge, noCategory, noMethod})
    EXPECT_EQ(PostAllocation(session, "cmdSave_Click frmPayment", ann, trans, a).posted.outcome,
              PostingOutcome::Refused);
  EXPECT_EQ(StudentOnDisk(1).CategoryBalance[1], Cents(4000));
  EXPECT_EQ(TransOnDisk().size(), 4u);
  ExpectFolderWhole();
}

// A family account is stored with the negative family number, -7. The Bakers' 50.00 due drops to
// 40.00.
TEST_F(PaymentsTest, ACardPaymentIsStoredWithTheLastFourDigitsOnly) {
  HoldTrans();
  Allocation card = Check(1, Cents(1000), Cents(1000));
  card.method = *MethodOf(PayBy::Charge, 1);
  card.reference = "5500000000000004";
  ASSERT_EQ(PostAllocation(session, "cmdSave_Click frmPayment", baker, trans, card).posted.outcome,
            PostingOutcome::Posted);
  const TransactionRecord stored = TransOnDisk().back();
  EXPECT_EQ(stored.Reference, "************0004");
  EXPECT_EQ(stored.AccountCode, -7);
  EXPECT_EQ(FamilyOnDisk(1).CategoryBalance[1], Cents(4000));
  ExpectFolderWhole();
}

TEST_F(PaymentsTest, WhenTransCannotBeWrittenTheBalanceIsPutBack) {
  // TRANS.DAT open but not locked: the append is refused after the account
  // record was written, and the record goes back as it was.
  ASSERT_TRUE(OpenTrans(session, trans));
  const AllocationPosted posted =
      PostAllocation(session, "cmdSave_Click frmPayment", ann, trans, Check(1, Cents(1000), Cents(1000)));
  // A failed post reports transaction number 0.
  EXPECT_EQ(posted.posted.outcome, PostingOutcome::Failed);
  EXPECT_EQ(posted.transactionNumber, 0);
  EXPECT_EQ(StudentOnDisk(1).CategoryBalance[1], Cents(4000));
  EXPECT_EQ(TransOnDisk().size(), 4u);
  ExpectFolderWhole();
}

TEST_F(PaymentsTest, ATuitionPaymentCarriesItsEqualSplit) {
  HoldTrans();
  Allocation tuition = Check(1, Cents(3000), Cents(3000));
  // 30.00 over classes 1 and 2 gives 15.00 each, and slot 3 stays empty.
  tuition.split = SplitEqually(tuition.payment, {1, 2});
  ASSERT_EQ(PostAllocation(session, "cmdSave_Click frmPayment", ann, trans, tuition).posted.outcome,
            PostingOutcome::Posted);
  const TransactionRecord stored = TransOnDisk().back();
  EXPECT_EQ(stored.ApportionClass[1], 1);
  EXPECT_EQ(stored.ApportionClass[2], 2);
  EXPECT_EQ(stored.ApportionAmount[2], Cents(1500));
  EXPECT_EQ(stored.ApportionAmount[3], Money());
  ExpectFolderWhole();
}


// A person who meets the file-in-use box, waits a moment and clicks Ok.
class WaitingWorkstation : public Dialogs {
 public:
  // Answers every message box with Ok after a 500-microsecond pause, so a forked child never runs
  // out of scripted answers.
  Answer show(const MessageBox&) override {
    usleep(500);
    return Answer::Ok;
  }
  // No typed answer is ever given to an input box.
  std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
  void beep() override {}
  Progress& progress() override { return progress_; }
  void setBusyPointer(bool) override {}

 private:
  UnseenProgress progress_;
};

// Two workstations (two processes) take 20 payments each at once, Ann's and
// the Bakers', each payment split over two categories with TRANS.DAT held as
// the payment window holds it: every record is there, the two of a payment
// are consecutive, and every balance is the sum of its payments.
TEST_F(PaymentsTest, TwoProcessesTakingPaymentsLoseNothing) {
  constexpr int kEach = 20;
  std::vector<pid_t> children;
  for (int p = 0; p < 2; ++p) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      WaitingWorkstation childDialogs;
      FixedClock childClock;
      Session child{childDialogs, childClock};
      child.settings = session.settings;
      child.dataFolder = session.dataFolder;
      // Child 0 pays Ann (student 101). Child 1 pays the Bakers, whose account code is -7.
      AccountRef account = p == 0 ? AccountRef{AccountKind::Student, 101, 1} : AccountRef{AccountKind::Family, 7, 1};
      int posted = 0;
      for (int i = 0; i < kEach; ++i) {
        RecordFile held;
        // The lock covers both allocations of one payment, which is what keeps them next to each
        // other in the file.
        if (!FileRoutine(child, "Form Load frmPayment", [&] { OpenAndLockTrans(child, held); })) continue;
        for (int category : {4, 5}) {
          // Category c gets 100(i+1)+c cents. For example, payment 0 puts 1.04 in category 4 and
          // 1.05 in category 5.
          Allocation a = Check(category, Money::FromCents(100 * (i + 1) + category), Money::FromCents(1000));
          a.date = session.postingDate;
          a.memo = "P" + std::to_string(p) + " " + std::to_string(i);
          a.statusAtZero = kZeroBalance;
          posted += PostAllocation(child, "cmdSave_Click frmPayment", account, held, a).posted.outcome ==
                    PostingOutcome::Posted;
        }
        held.close();
      }
      child.studentFile.close();
      child.familyFile.close();
      // _exit skips atexit handlers and the flushing of stdio. The status is 0 only when all 2 ×
      // kEach allocations posted.
      _exit(posted == 2 * kEach ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::vector<TransactionRecord> records = TransOnDisk();
  ASSERT_EQ(records.size(), 4u + 2 * 2 * kEach);
  std::map<std::string, int> seen;
  // This starts after the four original records and steps one payment, two records, at a time.
  for (std::size_t i = 4; i < records.size(); i += 2) {
    // The two allocations of one payment stand together, in order.
    EXPECT_EQ(records[i].PaymentMemo, records[i + 1].PaymentMemo) << i;
    EXPECT_EQ(records[i].CategoryNumber, 4);
    EXPECT_EQ(records[i + 1].CategoryNumber, 5);
    // The memo is "P" followed by the child's digit, so memo[1] tells which account the record
    // belongs to.
    EXPECT_EQ(records[i].AccountCode, records[i].PaymentMemo[1] == '0' ? 101 : -7);
    ++seen[records[i].PaymentMemo];
  }
  EXPECT_EQ(seen.size(), 2u * kEach) << "no payment lost or written twice";
  Money paid4;
  // The twenty payments add up to 100 × 210 + 20 × 4 = 21080 cents for category 4. Each category-5
  // allocation is one cent more, which adds kEach cents.
  for (int i = 0; i < kEach; ++i) paid4 += Money::FromCents(100 * (i + 1) + 4);
  EXPECT_EQ(StudentOnDisk(1).CategoryBalance[4], Money() - paid4);
  EXPECT_EQ(FamilyOnDisk(1).CategoryBalance[4], Money() - paid4);
  EXPECT_EQ(FamilyOnDisk(1).CategoryBalance[5], Money() - paid4 - Money::FromCents(kEach));
  ExpectFolderWhole();
}

}  // namespace
}  // namespace pv::test
