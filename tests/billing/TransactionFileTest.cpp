// TRANS.DAT: payments appended with consecutive transaction numbers, rewritten
// in place, and selected by account.
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "MoneyFilesTest.h"
#include "TempFolder.h"
#include "billing/TransactionFile.h"

namespace pv::test {
namespace {

// Passed unchanged as the label argument of every TRANS.DAT call in these tests; no assertion
// looks at it.
constexpr const char* kLabel = "cmdSave_Click frmPayment";

using TransactionFileTest = MoneyFilesTest;

TEST_F(TransactionFileTest, TheAllocationsOfOnePaymentGetConsecutiveNumbersAfterTheOthers) {
  // Two records are already on file, so this payment's three allocations must take transaction
  // numbers 3, 4 and 5.
  WriteBytes(TransPath(), Records({Payment(18, 1, 4000), Payment(FamilyAccountCode(42), 2, 2500)}));
  std::vector<TransactionRecord> payment = {Payment(17, 1, 8500), Payment(17, 3, 8500), Payment(17, 7, 8500)};
  // Each allocation has its own amount, so the comparison below catches a record written out of
  // order or swapped with another.
  payment[1].AllocatedAmount = Money::FromCents(2000);
  payment[2].AllocatedAmount = Money::FromCents(500);

  EXPECT_EQ(AppendTransactions(session, kLabel, payment), 3);
  // The session's count follows the file: 2 existing records plus 3 appended gives 5.
  EXPECT_EQ(session.transactionCount, 5);
  const std::vector<TransactionRecord> all = ReadAllTransactions(session, kLabel);
  ASSERT_EQ(all.size(), 5u);
  // A transaction's number is its 1-based place in the file, so all[2 + i] is transaction 3 + i.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(all[2 + i], payment[i]) << "transaction " << 3 + i;
  // An empty payment appends nothing, returns 0 and leaves the count at 5.
  EXPECT_EQ(AppendTransactions(session, kLabel, {}), 0);
  EXPECT_EQ(session.transactionCount, 5);
}

TEST_F(TransactionFileTest, OnlyTheAccountsOwnPaymentsAreSelected) {
  TransactionRecord voided = Payment(0, 0, 0, "Void 10/02/2026");
  // Record 4 keeps account code 17 yet is expected outside account 17's list, so a matching code
  // alone does not select a voided record whose category and amounts are 0.
  TransactionRecord voidedKeepingItsCode = Payment(17, 0, 0, "Void 10/02/2026");  // written by an older copy
  TransactionRecord income = Payment(0, NonStudentCategoryNumber(3), 900, "Cash");
  WriteBytes(TransPath(), Records({Payment(17, 1, 8500), voided, Payment(FamilyAccountCode(42), 2, 2500),
                                   voidedKeepingItsCode, income, Payment(17, 4, 1200)}));

  struct Case {
    std::int16_t accountCode;
    std::vector<std::int64_t> numbers;
  } cases[] = {{17, {1, 6}}, {FamilyAccountCode(42), {3}}, {42, {}}, {0, {}}};
  for (const Case& c : cases) {
    std::vector<std::int64_t> numbers;
    for (const NumberedTransaction& t : ReadAccountPayments(session, kLabel, c.accountCode))
      numbers.push_back(t.number);
    EXPECT_EQ(numbers, c.numbers) << "account " << c.accountCode;
  }
  // Selecting also sets the session's count to the six records on file.
  EXPECT_EQ(session.transactionCount, 6);
}

TEST_F(TransactionFileTest, NonStudentIncomeIsStoredUnderCategory20PlusKAndNoAccount) {
  TransactionRecord income = Payment(0, NonStudentCategoryNumber(3), 900, "Cash");
  ASSERT_EQ(AppendTransactions(session, kLabel, {income}), 1);
  const std::string bytes = ReadBytes(TransPath());
  // One record is 330 bytes; two records make the 660 bytes checked in the void test.
  ASSERT_EQ(bytes.size(), 330u);
  // Bytes 8–9 are zero for no account; bytes 34–35 hold 0x17 = 23 = 20 + 3, low byte first.
  EXPECT_EQ(Hex(bytes.substr(8, 2)), "00 00");
  EXPECT_EQ(Hex(bytes.substr(34, 2)), "17 00");
}

TEST_F(TransactionFileTest, AVoidRewritesTheRecordInPlaceAndKeepsItsNumberAndDate) {
  WriteBytes(TransPath(), Records({Payment(17, 1, 8500), Payment(17, 3, 2000)}));
  ASSERT_TRUE(ReadOneTransaction(session, kLabel, 2).has_value());
  TransactionRecord record = *ReadOneTransaction(session, kLabel, 2);
  record.AccountCode = 0;
  record.CategoryNumber = 0;
  record.AllocatedAmount = Money{};
  record.DocumentTotal = Money{};
  record.Reference = "Void 10/02/2026";
  record.PaymentMemo = "Void S-17";
  EXPECT_TRUE(RewriteTransaction(session, kLabel, 2, record));

  const std::vector<TransactionRecord> all = ReadAllTransactions(session, kLabel);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1], record);
  // The posting date read with the record is what stays on file after the void.
  EXPECT_EQ(all[1].PostingDate, DayFromCivil({2026, 10, 1}));
  EXPECT_EQ(all[0], Payment(17, 1, 8500));
  // There is no transaction 3 to rewrite or read.
  EXPECT_FALSE(RewriteTransaction(session, kLabel, 3, record));
  EXPECT_FALSE(ReadOneTransaction(session, kLabel, 3).has_value());
  // The refused rewrite appended nothing: the file is still two 330-byte records.
  EXPECT_EQ(ReadBytes(TransPath()).size(), 660u);
}

}  // namespace
}  // namespace pv::test
