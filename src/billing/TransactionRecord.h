#pragma once
// One allocation of a payment to one income category, or one item of
// non-student income: a record of TRANS.DAT, 330 bytes, field for field. The
// record number is the transaction number. Records are never removed or moved;
// a change or a void rewrites the record in place, and the four reserved bytes
// are carried through as read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/Dates.h"
#include "records/Money.h"

namespace pv {

inline constexpr std::size_t kTransactionRecordLength = 330;
inline constexpr int kApportionSlots = 26;  // slot 0 unused; 1 to 25: classes
inline constexpr std::size_t kTransactionReservedBytes = 4;
// Non-student income category k (1 to 10) is stored as category 20 + k.
inline constexpr int kNonStudentCategoryBase = 20;

enum class PaymentMethod : std::int16_t {
  Visa = 0,
  MasterCard = 1,
  Discover = 2,
  Check = 3,
  Cash = 4,
  AutomaticCreditCard = 5,  // only ever read: no window writes it
  AmericanExpress = 6,
};

struct TransactionRecord {
  DayNumber PostingDate = 0;
  // The student number (above 0), minus the family number (below 0), or 0 for
  // non-student income and a voided payment.
  std::int16_t AccountCode = 0;
  std::string Reference;  // check or card number, "Cash", or "Void mm/dd/yyyy"
  Money DocumentTotal;
  std::int16_t CategoryNumber = 0;  // 1 to 20; 21 to 30 non-student; 0 voided
  Money AllocatedAmount;
  Money TaxIncluded;
  std::string PaymentMemo;
  std::int16_t PaymentMethod = 0;
  std::array<std::int16_t, kApportionSlots> ApportionClass{};
  std::array<Money, kApportionSlots> ApportionAmount{};
  std::string reserved = std::string(kTransactionReservedBytes, '\0');

  friend bool operator==(const TransactionRecord&, const TransactionRecord&) = default;
};

std::string EncodeTransactionRecord(const TransactionRecord& record);
// Bytes missing at the end (a short last record) read as zero bytes.
TransactionRecord DecodeTransactionRecord(std::string_view bytes);

// The AccountCode of a student account (kind "S") or a family account ("F").
std::int16_t StudentAccountCode(std::int16_t studentNumber);
std::int16_t FamilyAccountCode(std::int16_t familyNumber);
std::int16_t NonStudentCategoryNumber(int nonStudentCategory);  // 1 to 10 → 21 to 30

bool IsVoided(const TransactionRecord& record);          // category 0
bool IsNonStudentIncome(const TransactionRecord& record);  // category 21 to 30

// The method as the account ledger shows it: "Visa      ", "MstrCrd   ",
// "Discover  ", "Check     ", "Cash      ", "Auto CCPay", "AmEx"; empty when
// the number names no method.
std::string PaymentMethodName(std::int16_t method);

}  // namespace pv
