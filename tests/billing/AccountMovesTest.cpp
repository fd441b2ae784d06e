// Moving an account's ledger and payments when a student joins a family and
// when the family's last member takes the family's account with it.
#include <gtest/gtest.h>

#include <cstring>

#include "HexBytes.h"
#include "MoneyFilesTest.h"
#include "Processes.h"
#include "TempFolder.h"
#include "billing/AccountMoves.h"
#include "billing/TransactionFile.h"

namespace pv::test {
namespace {

constexpr const char* kInUse = "Pavolistra Network File Sharing Message";

struct AccountMovesTest : MoneyFilesTest {
  // The student's two charges, the family's earlier one.
  const std::vector<LedgerEntry> studentCharges = {Charge(1, 1, 8500, "September"), Charge(3, 4, 1200, "Shoes")};
  const std::vector<LedgerEntry> familyCharges = {Charge(2, 1, 15000, "September")};

  // Payments: the student's (two allocations), another student's, the family's,
  // a voided one and non-student income. The student's first payment carries
  // a time of day in its date, as an older copy of the program left it: a move
  // changes the AccountCode and no other byte.
  std::string Trans() {
    std::string bytes = Records({Payment(17, 1, 8500), Payment(18, 1, 4000), Payment(FamilyAccountCode(42), 2, 2500),
                                 Payment(0, 0, 0, "Void 10/02/2026"), Payment(17, 4, 1200),
                                 Payment(0, NonStudentCategoryNumber(3), 900, "Cash")});
    const double dayAndTime = 46296.375;
    std::memcpy(bytes.data(), &dayAndTime, sizeof dayAndTime);
    return bytes;
  }
  std::vector<std::int64_t> PaymentNumbers(std::int16_t accountCode) {
    std::vector<std::int64_t> numbers;
    for (const NumberedTransaction& t : SelectAccountPayments(ReadAllTransactions(session, "test"), accountCode))
      numbers.push_back(t.number);
    return numbers;
  }
  // The bytes of TRANS.DAT differ from `before` in the AccountCode of these
  // records alone, which now hold `code`.
  void ExpectOnlyCodesChanged(const std::string& before, const std::vector<int>& records, std::int16_t code) {
    std::string expected = before;
    for (int r : records) {
      const std::size_t at = static_cast<std::size_t>(r - 1) * 330 + 8;
      expected[at] = static_cast<char>(code & 0xff);
      expected[at + 1] = static_cast<char>((code >> 8) & 0xff);
    }
    EXPECT_EQ(Hex(ReadBytes(TransPath())), Hex(expected));
  }
};

TEST_F(AccountMovesTest, AStudentJoiningFamily42BringsItsChargesAndPayments) {
  WriteBytes(DataFile("ST17.DAT"), Entries(studentCharges));
  WriteBytes(DataFile("FM42.DAT"), Entries(familyCharges));
  const std::string trans = Trans();
  WriteBytes(TransPath(), trans);

  EXPECT_TRUE(MoveStudentAccountToFamily(session, 17, 42));

  EXPECT_EQ(Hex(ReadBytes(DataFile("FM42.DAT"))),
            Hex(Entries({familyCharges[0], studentCharges[0], studentCharges[1]})));
  EXPECT_FALSE(std::filesystem::exists(DataFile("ST17.DAT")));
  EXPECT_EQ(PaymentNumbers(FamilyAccountCode(42)), (std::vector<std::int64_t>{1, 3, 5}));
  EXPECT_TRUE(PaymentNumbers(17).empty());
  EXPECT_EQ(PaymentNumbers(18), (std::vector<std::int64_t>{2}));
  ExpectOnlyCodesChanged(trans, {1, 5}, -42);
  EXPECT_EQ(session.transactionCount, 6);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(SharedFile::TemporaryPathFor(DataFile("FM42.DAT"))));
}

TEST_F(AccountMovesTest, AStudentNeverChargedLeavesTheLedgersAsTheyWere) {
  WriteBytes(TransPath(), Records({Payment(17, 1, 8500)}));
  EXPECT_TRUE(MoveStudentAccountToFamily(session, 17, 42));
  EXPECT_FALSE(std::filesystem::exists(DataFile("ST17.DAT")));
  EXPECT_FALSE(std::filesystem::exists(DataFile("FM42.DAT")));
  EXPECT_EQ(PaymentNumbers(FamilyAccountCode(42)), (std::vector<std::int64_t>{1}));

  // An empty ledger of the student's is simply removed.
  WriteBytes(DataFile("ST18.DAT"), "");
  WriteBytes(DataFile("FM43.DAT"), Entries(familyCharges));
  EXPECT_TRUE(MoveStudentAccountToFamily(session, 18, 43));
  EXPECT_FALSE(std::filesystem::exists(DataFile("ST18.DAT")));
  EXPECT_EQ(Hex(ReadBytes(DataFile("FM43.DAT"))), Hex(Entries(familyCharges)));
}

// The family's ledger cannot be written (here its temporary file's name is
// taken by a folder): the move stops before anything is lost or doubled.
TEST_F(AccountMovesTest, AMoveThatCannotWriteTheFamilysLedgerLeavesEverythingAsItWas) {
  WriteBytes(DataFile("ST17.DAT"), Entries(studentCharges));
  WriteBytes(DataFile("FM42.DAT"), Entries(familyCharges));
  const std::string trans = Trans();
  WriteBytes(TransPath(), trans);
  std::filesystem::create_directory(SharedFile::TemporaryPathFor(DataFile("FM42.DAT")));
  dialogs.expect("Pavolistra File Problem");  // the temporary file could not be opened

  dialogs.expect("Pavolistra File Problem");
  EXPECT_FALSE(MoveStudentAccountToFamily(session, 17, 42));
  EXPECT_EQ(Hex(ReadBytes(DataFile("ST17.DAT"))), Hex(Entries(studentCharges)));
  EXPECT_EQ(Hex(ReadBytes(DataFile("FM42.DAT"))), Hex(Entries(familyCharges)));
  EXPECT_EQ(ReadBytes(TransPath()), trans);
}

// Minus family number 0 is the code of non-student income and voided
// payments: a move to or from it would mix them into an account.
TEST_F(AccountMovesTest, AMoveWithoutAStudentOrAFamilyNumberChangesNothing) {
  WriteBytes(DataFile("ST17.DAT"), Entries(studentCharges));
  const std::string trans = Trans();
  WriteBytes(TransPath(), trans);
  EXPECT_FALSE(MoveStudentAccountToFamily(session, 17, 0));
  EXPECT_FALSE(MoveFamilyAccountToStudent(session, 0, 17));
  EXPECT_FALSE(MoveFamilyAccountToStudent(session, 42, 0));
  EXPECT_EQ(Hex(ReadBytes(DataFile("ST17.DAT"))), Hex(Entries(studentCharges)));
  EXPECT_EQ(ReadBytes(TransPath()), trans);
  EXPECT_FALSE(std::filesystem::exists(DataFile("FM0.DAT")));
}

TEST_F(AccountMovesTest, TheLastMemberTakesTheFamilysLedgerAndPayments) {
  const std::vector<LedgerEntry> family = {familyCharges[0], studentCharges[0], studentCharges[1]};
  WriteBytes(DataFile("FM42.DAT"), Entries(family));
  WriteBytes(DataFile("ST17.DAT"), Entries({Charge(9, 2, 100, "left behind")}));
  std::string trans = Trans();
  for (std::size_t at : {std::size_t{8}, std::size_t{4 * 330 + 8}}) trans.replace(at, 2, "\xd6\xff");  // -42
  WriteBytes(TransPath(), trans);

  EXPECT_TRUE(MoveFamilyAccountToStudent(session, 42, 17));

  EXPECT_EQ(Hex(ReadBytes(DataFile("ST17.DAT"))), Hex(Entries(family)));
  EXPECT_FALSE(std::filesystem::exists(DataFile("FM42.DAT")));
  EXPECT_EQ(PaymentNumbers(17), (std::vector<std::int64_t>{1, 3, 5}));
  EXPECT_TRUE(PaymentNumbers(FamilyAccountCode(42)).empty());
  ExpectOnlyCodesChanged(trans, {1, 3, 5}, 17);
}

TEST_F(AccountMovesTest, AFamilyWithNoLedgerLeavesTheStudentWithNone) {
  WriteBytes(DataFile("ST17.DAT"), Entries({Charge(9, 2, 100, "left behind")}));
  WriteBytes(TransPath(), Records({Payment(FamilyAccountCode(42), 2, 2500)}));
  EXPECT_TRUE(MoveFamilyAccountToStudent(session, 42, 17));
  EXPECT_FALSE(std::filesystem::exists(DataFile("ST17.DAT")));
  EXPECT_FALSE(std::filesystem::exists(DataFile("FM42.DAT")));
  EXPECT_EQ(PaymentNumbers(17), (std::vector<std::int64_t>{1}));
}

// Another workstation holds TRANS.DAT: the move waits through the file-sharing
// box and completes once the file is released.
TEST_F(AccountMovesTest, AMoveWaitsForTransDatHeldByAnotherWorkstation) {
  WriteBytes(DataFile("ST17.DAT"), Entries(studentCharges));
  WriteBytes(DataFile("FM42.DAT"), Entries(familyCharges));
  const std::string trans = Trans();
  WriteBytes(TransPath(), trans);
  LockHolder other(TransPath());
  ASSERT_TRUE(other.locked());
  dialogs.expect(kInUse, Answer::Ok);  // still held: a second box follows
  dialogs.expect(kInUse, Answer::Ok, [&] {
    EXPECT_EQ(ReadBytes(TransPath()), trans);
    other.release();
  });

  EXPECT_TRUE(MoveStudentAccountToFamily(session, 17, 42));
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.beeps, 2);
  EXPECT_EQ(PaymentNumbers(FamilyAccountCode(42)), (std::vector<std::int64_t>{1, 3, 5}));
  EXPECT_EQ(Hex(ReadBytes(DataFile("FM42.DAT"))),
            Hex(Entries({familyCharges[0], studentCharges[0], studentCharges[1]})));
  EXPECT_TRUE(OtherProcessCanLock(TransPath()));
}

}  // namespace
}  // namespace pv::test
