/*
 * Turns a TransactionRecord into its fixed-length byte image and back, each field at a fixed
 * offset, and holds the small rules for account codes, category numbers and payment method names.
 * Encoding starts from an image of blanks, so bytes that no field covers stay blank. Decoding pads
 * short input with zero bytes before reading any field, so a truncated record reads its missing
 * fields as zeros. Account codes are the student number, or the negated family number; category 0
 * marks a void.
 */
#include "billing/TransactionRecord.h"

#include "records/RecordFields.h"

namespace pv {
namespace {

// Field offsets within the image. Apportion classes are 2-byte values side by side from 66, and
// apportion amounts are 8-byte money values side by side from 118.
constexpr std::size_t kPostingDateOffset = 0;
constexpr std::size_t kAccountCodeOffset = 8;
constexpr std::size_t kReferenceOffset = 10;
constexpr std::size_t kReferenceWidth = 16;
constexpr std::size_t kDocumentTotalOffset = 26;
constexpr std::size_t kCategoryNumberOffset = 34;
constexpr std::size_t kAllocatedAmountOffset = 36;
constexpr std::size_t kTaxIncludedOffset = 44;
constexpr std::size_t kPaymentMemoOffset = 52;
constexpr std::size_t kPaymentMemoWidth = 12;
constexpr std::size_t kPaymentMethodOffset = 64;
constexpr std::size_t kApportionClassOffset = 66;
constexpr std::size_t kApportionAmountOffset = 118;
constexpr std::size_t kReservedOffset = 326;

}  // namespace

std::string EncodeTransactionRecord(const TransactionRecord& record) {
  std::string bytes(kTransactionRecordLength, ' ');
  PutDate(bytes, kPostingDateOffset, record.PostingDate);
  PutInt16(bytes, kAccountCodeOffset, record.AccountCode);
  PutText(bytes, kReferenceOffset, kReferenceWidth, record.Reference);
  PutMoney(bytes, kDocumentTotalOffset, record.DocumentTotal);
  PutInt16(bytes, kCategoryNumberOffset, record.CategoryNumber);
  PutMoney(bytes, kAllocatedAmountOffset, record.AllocatedAmount);
  PutMoney(bytes, kTaxIncludedOffset, record.TaxIncluded);
  PutText(bytes, kPaymentMemoOffset, kPaymentMemoWidth, record.PaymentMemo);
  PutInt16(bytes, kPaymentMethodOffset, record.PaymentMethod);
  for (int i = 0; i < kApportionSlots; ++i) {
    PutInt16(bytes, kApportionClassOffset + 2 * i, record.ApportionClass[i]);
    PutMoney(bytes, kApportionAmountOffset + 8 * i, record.ApportionAmount[i]);
  }
  // The reserved bytes are carried through as given: a shorter value is padded with zero bytes and
  // a longer one is cut to kTransactionReservedBytes.
  std::string reserved = record.reserved;
  reserved.resize(kTransactionReservedBytes, '\0');
  bytes.replace(kReservedOffset, kTransactionReservedBytes, reserved);
  return bytes;
}

TransactionRecord DecodeTransactionRecord(std::string_view bytes) {
  // Input longer than a record is cut to one record, and shorter input is padded with zero bytes.
  std::string raw(bytes.substr(0, kTransactionRecordLength));
  raw.resize(kTransactionRecordLength, '\0');
  TransactionRecord record;
  record.PostingDate = GetDate(raw, kPostingDateOffset);
  record.AccountCode = GetInt16(raw, kAccountCodeOffset);
  record.Reference = GetText(raw, kReferenceOffset, kReferenceWidth);
  record.DocumentTotal = GetMoney(raw, kDocumentTotalOffset);
  record.CategoryNumber = GetInt16(raw, kCategoryNumberOffset);
  record.AllocatedAmount = GetMoney(raw, kAllocatedAmountOffset);
  record.TaxIncluded = GetMoney(raw, kTaxIncludedOffset);
  record.PaymentMemo = GetText(raw, kPaymentMemoOffset, kPaymentMemoWidth);
  record.PaymentMethod = GetInt16(raw, kPaymentMethodOffset);
  for (int i = 0; i < kApportionSlots; ++i) {
    record.ApportionClass[i] = GetInt16(raw, kApportionClassOffset + 2 * i);
    record.ApportionAmount[i] = GetMoney(raw, kApportionAmountOffset + 8 * i);
  }
  record.reserved = raw.substr(kReservedOffset, kTransactionReservedBytes);
  return record;
}

std::int16_t StudentAccountCode(std::int16_t studentNumber) { return studentNumber; }

// A family's code is its number negated, so family 12 gives account code -12, while student 12
// gives 12.
std::int16_t FamilyAccountCode(std::int16_t familyNumber) { return static_cast<std::int16_t>(-familyNumber); }

std::int16_t NonStudentCategoryNumber(int nonStudentCategory) {
  return static_cast<std::int16_t>(kNonStudentCategoryBase + nonStudentCategory);
}

bool IsVoided(const TransactionRecord& record) { return record.CategoryNumber == 0; }

bool IsNonStudentIncome(const TransactionRecord& record) {
  // Non-student income covers categories base + 1 to base + 10, which NonStudentCategoryNumber
  // gives for non-student categories 1 to 10.
  return record.CategoryNumber > kNonStudentCategoryBase && record.CategoryNumber <= kNonStudentCategoryBase + 10;
}

std::string PaymentMethodName(std::int16_t method) {
  static constexpr const char* kNames[] = {"Visa      ", "MstrCrd   ", "Discover  ", "Check     ",
                                           "Cash      ", "Auto CCPay", "AmEx"};
  // Method numbers 0 to 6 index the names; any other number, negative ones included, gives an
  // empty name.
  return method >= 0 && method < 7 ? kNames[method] : "";
}

}  // namespace pv
