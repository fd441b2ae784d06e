/*
 * Fixes the byte layout of the 330-byte transaction record and the 34-byte ledger entry, and
 * checks that decoding then encoding returns the same bytes, reserved bytes included. Integers are
 * little-endian, and money is a count of ten-thousandths in 8 bytes. Also checks the account code
 * signs, how non-student category numbers are offset, the payment method names, and how ledger
 * files are named.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "billing/LedgerEntry.h"
#include "billing/TransactionRecord.h"

namespace pv::test {
namespace {

// Fills every kind of field, including apportion slots 1 and 25, and sets nonzero reserved bytes
// so that any round trip dropping them would show.
TransactionRecord FamilyPayment() {
  TransactionRecord t;
  t.PostingDate = DayFromCivil({2009, 6, 15});
  t.AccountCode = FamilyAccountCode(42);
  t.Reference = "Chk 1001";
  t.DocumentTotal = Money::FromCents(12050);
  t.CategoryNumber = 2;
  t.AllocatedAmount = Money::FromCents(6000);
  // Money{5} is five raw units, that is 0.0005.
  t.TaxIncluded = Money{5};
  t.PaymentMemo = "Fall term tuition";  // 17 characters
  t.PaymentMethod = static_cast<std::int16_t>(PaymentMethod::Check);
  t.ApportionClass[1] = 12;
  t.ApportionAmount[1] = Money::FromCents(3000);
  t.ApportionClass[25] = 258;
  t.ApportionAmount[25] = Money{-1};
  t.reserved = std::string("\x01\x02\x03\x04", 4);
  return t;
}

// Layout: date 8, account 2, reference 16, total 8, category 2, allocated 8, tax 8, memo 12,
// method 2. Then come 26 two-byte classes (66–117), 26 eight-byte amounts (118–325) and 4 reserved
// bytes.
TEST(TransactionRecordBytes, FieldsLieAtTheirOffsetsInTheirEncodings) {
  const std::string bytes = EncodeTransactionRecord(FamilyPayment());
  ASSERT_EQ(bytes.size(), 330u);
  struct Field {
    std::size_t offset;
    std::string expected;
  } fields[] = {
      {0, std::string("\x00\x00\x00\x00\x60\x85\xe3\x40", 8)},     // 15 June 2009, day 39979
      {8, "\xd6\xff"},                                             // -42: a family's payment
      {10, "Chk 1001        "},
      {26, std::string("\x08\x63\x12\x00\x00\x00\x00\x00", 8)},    // 120.50 = 1205000 = 0x126308
      {34, std::string("\x02\x00", 2)},
      {36, std::string("\xc0\x27\x09\x00\x00\x00\x00\x00", 8)},    // 60.00 = 600000 = 0x927c0
      {44, std::string("\x05\x00\x00\x00\x00\x00\x00\x00", 8)},
      {52, "Fall term tu"},                                        // cut at 12
      {64, std::string("\x03\x00", 2)},
      {66, std::string("\x00\x00\x0c\x00", 4)},                     // slot 0 unused, slot 1 class 12
      {116, std::string("\x02\x01", 2)},                           // slot 25 class 258
      {118 + 8, std::string("\xe0\x93\x04\x00\x00\x00\x00\x00", 8)},  // 30.00 = 300000 = 0x493e0
      {118 + 200, std::string(8, '\xff')},                          // slot 25: -1
      {326, std::string("\x01\x02\x03\x04", 4)},
  };
  for (const Field& f : fields)
    EXPECT_EQ(Hex(bytes.substr(f.offset, f.expected.size())), Hex(f.expected)) << "offset " << f.offset;
}

TEST(TransactionRecordBytes, ReadingAndWritingBackKeepsEveryFieldAndTheReservedBytes) {
  TransactionRecord payment = FamilyPayment();
  // Encoding cuts the memo to 12 characters, so it is cut here first for the decoded record to
  // compare equal.
  payment.PaymentMemo.resize(12);
  EXPECT_EQ(DecodeTransactionRecord(EncodeTransactionRecord(payment)), payment);

  const std::string onDisk = EncodeTransactionRecord(payment);
  EXPECT_EQ(EncodeTransactionRecord(DecodeTransactionRecord(onDisk)), onDisk);

  // A new record carries zero reserved bytes; a short last record reads as
  // completed with zero bytes.
  EXPECT_EQ(EncodeTransactionRecord(TransactionRecord{}).substr(326), std::string(4, '\0'));
  // Twenty bytes cover the date, the account code and part of the reference; the category at
  // offset 34 reads as zero.
  const TransactionRecord shortRecord = DecodeTransactionRecord(onDisk.substr(0, 20));
  EXPECT_EQ(shortRecord.AccountCode, -42);
  EXPECT_EQ(shortRecord.CategoryNumber, 0);
}

TEST(TransactionRecordKinds, AccountCodesCategoriesAndMethodNames) {
  EXPECT_EQ(StudentAccountCode(17), 17);
  EXPECT_EQ(FamilyAccountCode(42), -42);

  TransactionRecord income;
  // A non-student category is stored as 20 plus its number: 23, which is bytes 17 00.
  income.CategoryNumber = NonStudentCategoryNumber(3);
  EXPECT_EQ(income.CategoryNumber, 23);
  EXPECT_EQ(Hex(EncodeTransactionRecord(income).substr(34, 2)), "17 00");
  EXPECT_TRUE(IsNonStudentIncome(income));
  EXPECT_FALSE(IsVoided(income));

  TransactionRecord voided;
  // A default, all-zero record counts as voided.
  EXPECT_TRUE(IsVoided(voided));
  EXPECT_FALSE(IsNonStudentIncome(voided));
  // 20 is not non-student income, so the offset numbers start above it.
  voided.CategoryNumber = 20;
  EXPECT_FALSE(IsNonStudentIncome(voided));

  struct Case {
    std::int16_t method;
    const char* name;
  } cases[] = {{0, "Visa      "}, {1, "MstrCrd   "}, {2, "Discover  "}, {3, "Check     "},
               {4, "Cash      "}, {5, "Auto CCPay"}, {6, "AmEx"},       {7, ""}, {-1, ""}};
  for (const Case& c : cases) EXPECT_EQ(PaymentMethodName(c.method), c.name) << c.method;
}

TEST(LedgerEntryBytes, FieldsLieAtTheirOffsetsAndComeBackAsWritten) {
  LedgerEntry adjustment;
  adjustment.EntryDate = DayFromCivil({2009, 6, 15});
  adjustment.EntryCategory = 2;
  adjustment.EntryAmount = Money::FromCents(-1234);
  adjustment.EntryDescription = "Adj late fee waived in June";  // cut at 16
  const std::string bytes = EncodeLedgerEntry(adjustment);
  // Layout: date 8, category 2, amount 8, description 16.
  ASSERT_EQ(bytes.size(), 34u);
  EXPECT_EQ(Hex(bytes.substr(0, 8)), "00 00 00 00 60 85 e3 40");
  EXPECT_EQ(Hex(bytes.substr(8, 2)), "02 00");
  EXPECT_EQ(Hex(bytes.substr(10, 8)), "f8 1d fe ff ff ff ff ff");  // -123400
  EXPECT_EQ(bytes.substr(18), "Adj late fee wai");

  adjustment.EntryDescription = "Adj late fee wai";
  EXPECT_EQ(DecodeLedgerEntry(bytes), adjustment);
  // A short description is padded with spaces to 16 characters.
  EXPECT_EQ(EncodeLedgerEntry(LedgerEntry{0, 1, Money{}, "Posting Error"}).substr(18), "Posting Error   ");
}

TEST(LedgerEntryBytes, LedgerFilesAreNamedByKindAndNumber) {
  // The file name is ST or FM followed by the number, with no padding, and then .DAT.
  EXPECT_EQ(LedgerFileName(AccountKind::Student, 17), "ST17.DAT");
  EXPECT_EQ(LedgerFileName(AccountKind::Family, 42), "FM42.DAT");
  EXPECT_EQ(LedgerFileName(AccountKind::Family, 12345), "FM12345.DAT");
}

}  // namespace
}  // namespace pv::test
