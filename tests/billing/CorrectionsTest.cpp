// Adjustments and the change or void of a charge or a payment: deltas on the
// account record as the file holds it, the entry or record read again and
// refused when it is no longer what the window opened.
#include "billing/Corrections.h"

#include "MoneyFixture.h"
#include "billing/Charges.h"
#include "billing/Payments.h"

namespace pv::test {
namespace {

// Ann is student record 1 (account 101), so these helpers read and write record 1 of the student
// file directly, without posting. A test can use them to set a starting balance and then check
// what a correction wrote to disk.
struct CorrectionsTest : MoneyFixture {
  void SetAnnBalance(int category, Money balance, char status) {
    StudentRecord s = StudentOnDisk(1);
    s.CategoryBalance[static_cast<std::size_t>(category)] = balance;
    s.CategoryStatus[static_cast<std::size_t>(category)] = status;
    const std::string bytes = ReadBytes(Data(kStudentsFile.name));
    // Only record 1 is re-encoded, and the file's bytes from kStudentRecordLength onward are
    // appended unchanged, so every other student's record stays byte-identical.
    WriteBytes(Data(kStudentsFile.name), EncodeStudentRecord(s) + bytes.substr(kStudentRecordLength));
  }
  // Decodes record 1 afresh from disk on each call, so it shows what the last posting wrote rather
  // than a copy held by the test.
  Money AnnBalance(int category) const { return StudentOnDisk(1).CategoryBalance[static_cast<std::size_t>(category)]; }
  char AnnStatus(int category) const { return StudentOnDisk(1).CategoryStatus[static_cast<std::size_t>(category)]; }

  // A taxed payment of Ann's, as the payment window posts it.
  std::int64_t Pay(int category, Money amount, TaxRate rate) {
    // Opens and locks the transaction file into `trans` the way the payment window does, because
    // PostAllocation is handed that open handle.
    HoldTrans();
    Allocation a;
    a.date = session.postingDate;
    a.reference = "2001";
    a.total = amount;
    a.method = *MethodOf(PayBy::Check, -1);
    a.category = category;
    // The whole document total goes to the one category, so total and payment are the same amount.
    a.payment = amount;
    a.taxRate = rate;
    const AllocationPosted posted = PostAllocation(session, "cmdSave_Click frmPayment", ann, trans, a);
    // Releases the lock so that the corrections under test, and TransOnDisk, can open the
    // transaction file themselves.
    trans.close();
    EXPECT_EQ(posted.posted.outcome, PostingOutcome::Posted);
    // The number is the record's 1-based position in the transaction file, which is why callers
    // index the records with number - 1.
    return posted.transactionNumber;
  }
};

TEST_F(CorrectionsTest, PayThenVoidPutsTheBalanceBackExactly) {
  const TaxRate rate{82500};
  const std::int64_t number = Pay(2, Cents(10000), rate);
  EXPECT_EQ(AnnBalance(2), Money() - Cents(10000));
  const TransactionRecord paid = TransOnDisk()[static_cast<std::size_t>(number - 1)];
  EXPECT_EQ(paid.AllocatedAmount, Cents(10000));
  EXPECT_EQ(paid.TaxIncluded, Amount(76212));

  const DayNumber today = DayFromCivil({2024, 11, 20});
  // The void is given today's day explicitly; its Reference is built from that day, while its
  // PostingDate stays the paid record's own.
  const Corrected voided = VoidPayment(session, "PutChange frmChangePayment", ann, number, paid, today);
  ASSERT_EQ(voided.posted.outcome, PostingOutcome::Posted);
  EXPECT_EQ(AnnBalance(2), Money());
  EXPECT_EQ(AnnStatus(2), kZeroBalance);

  const std::vector<TransactionRecord> records = TransOnDisk();
  // The count equals the payment's number, so the void rewrote the paid record in place instead of
  // appending a new one; back() is that same record.
  ASSERT_EQ(records.size(), static_cast<std::size_t>(number));
  const TransactionRecord& v = records.back();
  EXPECT_EQ(v.PostingDate, paid.PostingDate);
  EXPECT_EQ(v.AccountCode, 0);
  EXPECT_EQ(v.CategoryNumber, 0);
  EXPECT_EQ(v.AllocatedAmount, Money());
  EXPECT_EQ(v.Reference, "Void 11/20/2024");
  EXPECT_EQ(v.PaymentMemo, "Void S-101");
  EXPECT_EQ(v.PaymentMethod, paid.PaymentMethod);
  // The voided number must no longer appear among account 101's payments.
  for (const NumberedTransaction& p : ReadAccountPayments(session, "test", 101)) EXPECT_NE(p.number, number);
  ExpectFolderWhole();
}

TEST_F(CorrectionsTest, APaymentChangedToAnotherCategoryMovesBothBalances) {
  // Transaction 1: Ann's 30.00 on tuition, whose balance is 40.00.
  const TransactionRecord opened = TransOnDisk()[0];
  // The amount stays 30.00 but moves to category 2 at 8.25 %. Tuition loses the payment and rises
  // from 40.00 to 70.00, while category 2 goes from zero to a 30.00 credit.
  PaymentChange change{1, opened, 2, Cents(3000), TaxRate{82500}, "Chk 1001", Cents(3000), "moved", std::nullopt};
  const Corrected changed = ChangePayment(session, "PutChange frmChangePayment", ann, change);
  ASSERT_EQ(changed.posted.outcome, PostingOutcome::Posted);
  EXPECT_EQ(AnnBalance(1), Cents(7000));
  EXPECT_EQ(AnnStatus(1), kBalanceDue);
  EXPECT_EQ(AnnBalance(2), Money() - Cents(3000));
  EXPECT_EQ(AnnStatus(2), kCreditBalance);
  const TransactionRecord stored = TransOnDisk()[0];
  EXPECT_EQ(stored.CategoryNumber, 2);
  EXPECT_EQ(stored.AllocatedAmount, Cents(3000));
  // The included tax is worked out again at the new rate, as the amount less SplitTax's net.
  EXPECT_EQ(stored.TaxIncluded, Cents(3000) - SplitTax(Cents(3000), TaxRate{82500}).net);
  EXPECT_EQ(stored.PostingDate, opened.PostingDate);
  ExpectFolderWhole();
}

TEST_F(CorrectionsTest, APaymentNoLongerAsOpenedOrNotThisAccountsIsRefused) {
  std::vector<TransactionRecord> records = TransOnDisk();
  const TransactionRecord opened = records[0];
  TransactionRecord elsewhere = opened;
  elsewhere.AllocatedAmount = Cents(2000);  // another workstation changed it meanwhile
  RewriteTransaction(session, "test", 1, elsewhere);
  // The change carries `opened`, the record as first read, which no longer matches the 20.00 now
  // on disk; it must come back stale and refused.
  const PaymentChange change{1, opened, 1, Cents(1000), {}, "x", Cents(1000), "", std::nullopt};
  const Corrected stale = ChangePayment(session, "PutChange frmChangePayment", ann, change);
  EXPECT_TRUE(stale.stale);
  EXPECT_EQ(stale.posted.outcome, PostingOutcome::Refused);
  // Transaction 2 is the Bakers' payment.
  const Corrected notAnns = VoidPayment(session, "PutChange frmChangePayment", ann, 2, records[1], clock.today());
  EXPECT_TRUE(notAnns.stale);
  EXPECT_EQ(AnnBalance(1), Cents(4000));
  EXPECT_EQ(TransOnDisk()[1], records[1]);
  ExpectFolderWhole();
}

// In every case the balance after is the balance less the typed amount. For example, 4000 -
// (-1500) = 5500, and 0 - 1500 gives a 15.00 credit. The status follows the sign of the result.
TEST_F(CorrectionsTest, AnAdjustmentMovesABalanceTowardsZeroAsTheRuleSays) {
  struct Case {
    std::int64_t balance;  // cents
    std::int64_t typed;
    std::int64_t after;
    char status;
  };
  const Case cases[] = {
      {4000, 1500, 2500, kBalanceDue},      // a balance due goes down
      {-4000, 1500, -2500, kCreditBalance}, // a credit goes up
      {0, 1500, -1500, kCreditBalance},     // zero gives a credit
      {4000, -1500, 5500, kBalanceDue},     // a negative amount the other way
  };
  for (const Case& c : cases) {
    // A zero start is seeded with kNaturalState; any other start gets the status that its sign
    // gives.
    SetAnnBalance(4, Cents(c.balance), c.balance == 0 ? kNaturalState : StatusFromBalance(Cents(c.balance)));
    const Posted posted = PostAdjustment(session, "cmdSave frmAdjust", ann,
                                         {4, Cents(c.typed), "goodwill credit", session.postingDate, 0});
    ASSERT_EQ(posted.outcome, PostingOutcome::Posted) << c.balance;
    EXPECT_EQ(AnnBalance(4), Cents(c.after)) << c.balance;
    EXPECT_EQ(AnnStatus(4), c.status) << c.balance;
    const LedgerEntry last = Ledger(AccountKind::Student, 101).back();
    // The ledger entry holds the delta, for example 2500 - 4000 = -1500 cents. Its description is
    // "Adj " plus the typed text, cut to 16 characters.
    EXPECT_EQ(last, (LedgerEntry{session.postingDate, 4, Cents(c.after - c.balance), "Adj goodwill cre"}));
  }
  ExpectFolderWhole();
}

TEST_F(CorrectionsTest, AnAdjustmentToZeroNeedsTheAnswerAndBadOnesAreRefused) {
  EXPECT_EQ(PostAdjustment(session, "cmdSave frmAdjust", ann, {1, Cents(4000), "even", session.postingDate, 0}).outcome,
            PostingOutcome::Refused);
  EXPECT_EQ(PostAdjustment(session, "cmdSave frmAdjust", ann, {1, Cents(1), "  ", session.postingDate, 0}).outcome,
            PostingOutcome::Refused);
  EXPECT_EQ(PostAdjustment(session, "cmdSave frmAdjust", ann, {1, Cents(800001), "big", session.postingDate, 0}).outcome,
            PostingOutcome::Refused);
  EXPECT_EQ(PostAdjustment(session, "cmdSave frmAdjust", ann, {1, Money(), "none", session.postingDate, 0}).outcome,
            PostingOutcome::Refused);
  // None of the refused adjustments wrote an entry; the ledger still holds only the original one.
  EXPECT_EQ(Ledger(AccountKind::Student, 101).size(), 1u);
  EXPECT_EQ(AnnBalance(1), Cents(4000));
  EXPECT_EQ(PostAdjustment(session, "cmdSave frmAdjust", ann, {1, Cents(4000), "even", session.postingDate, kPaid}).outcome,
            PostingOutcome::Posted);
  EXPECT_EQ(AnnBalance(1), Money());
  EXPECT_EQ(AnnStatus(1), kPaid);
  EXPECT_TRUE(IsAdjustmentAmount(Money() - Cents(800000)));
  ExpectFolderWhole();
}

// Removing the 70.00 charge from tuition's 40.00 leaves a 30.00 credit, and category 4 gains
// 80.00. The single ledger entry is rewritten in place and keeps its date.
TEST_F(CorrectionsTest, AChargeChangedToAnotherCategoryMovesBothBalances) {
  // Entry 1: 70.00 tuition; the tuition balance is 40.00.
  const LedgerEntry opened = Ledger(AccountKind::Student, 101)[0];
  const ChargeChange change{1, opened, 4, Cents(8000), "Recital", std::nullopt};
  const Corrected changed = ChangeCharge(session, "cmdSave_click frmChangeCharge", ann, change);
  ASSERT_EQ(changed.posted.outcome, PostingOutcome::Posted);
  EXPECT_EQ(AnnBalance(1), Money() - Cents(3000));
  EXPECT_EQ(AnnStatus(1), kCreditBalance);
  EXPECT_EQ(AnnBalance(4), Cents(8000));
  EXPECT_EQ(AnnStatus(4), kBalanceDue);
  EXPECT_EQ(Ledger(AccountKind::Student, 101),
            (std::vector<LedgerEntry>{{opened.EntryDate, 4, Cents(8000), "Recital"}}));
  ExpectFolderWhole();
}

TEST_F(CorrectionsTest, AChargeChangeIsRefusedWhenTheEntryMovedOrTheBalanceWouldPass8900) {
  const LedgerEntry opened = Ledger(AccountKind::Student, 101)[0];
  LedgerEntry other = opened;
  other.EntryAmount = Cents(6000);
  // `other` differs from the entry on disk, so the change is stale.
  const Corrected stale = ChangeCharge(session, "cmdSave_click frmChangeCharge", ann,
                                       {1, other, 1, Cents(5000), "x", std::nullopt});
  EXPECT_TRUE(stale.stale);
  // Without the entry the tuition balance is -30.00: 8000 fits in the same
  // category, not on top of 1000.00 elsewhere.
  SetAnnBalance(5, Cents(100000), kBalanceDue);
  // Moved to category 5, the charge would stack 8000.00 on 1000.00, giving 9000.00, which is past
  // the limit.
  EXPECT_EQ(ChangeCharge(session, "cmdSave_click frmChangeCharge", ann, {1, opened, 5, Cents(800000), "x", std::nullopt})
                .posted.outcome,
            PostingOutcome::Refused);
  EXPECT_EQ(AnnBalance(1), Cents(4000));
  EXPECT_EQ(ChangeCharge(session, "cmdSave_click frmChangeCharge", ann, {1, opened, 1, Cents(800000), "x", std::nullopt})
                .posted.outcome,
            PostingOutcome::Posted);
  // Kept in tuition, -30.00 + 8000.00 = 7970.00, which is inside the limit.
  EXPECT_EQ(AnnBalance(1), Cents(797000));
  ExpectFolderWhole();
}

TEST_F(CorrectionsTest, VoidingTheMiddleChargeOfFiveKeepsTheOthersInOrder) {
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(PostCharge(session, "cmdSave_click frmCharge", baker,
                         {4, Cents(1000 * (i + 1)), "Extra " + std::to_string(i), session.postingDate})
                  .outcome,
              PostingOutcome::Posted);
  std::vector<LedgerEntry> before = Ledger(AccountKind::Family, 7);
  // Two entries precede the three just posted, so before[2], entry number 3, is the first "Extra"
  // charge of 10.00.
  ASSERT_EQ(before.size(), 5u);
  // The entry number is 1-based; the entry as opened goes with it so that a changed file can be
  // detected.
  const Corrected voided = VoidCharge(session, "VoidIt frmChangeCharge", baker, 3, before[2]);
  ASSERT_EQ(voided.posted.outcome, PostingOutcome::Posted);
  EXPECT_EQ(FamilyOnDisk(1).CategoryBalance[4], Cents(5000));
  const LedgerEntry removed = before[2];
  before.erase(before.begin() + 2);
  EXPECT_EQ(Ledger(AccountKind::Family, 7), before);
  // Voiding it again finds another entry in its place and removes nothing.
  EXPECT_TRUE(VoidCharge(session, "VoidIt frmChangeCharge", baker, 3, removed).stale);
  EXPECT_EQ(Ledger(AccountKind::Family, 7), before);
  ExpectFolderWhole();
}

}  // namespace
}  // namespace pv::test
