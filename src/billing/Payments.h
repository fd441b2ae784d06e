#pragma once
// Taking a payment from one account: each allocation of the payment to one
// income category appends its TransactionRecord to TRANS.DAT, which the
// payment window holds open and locked from opening to closing, and then
// lowers the account's balance in that category (on the record read again
// under its lock, through the posting service). An allocation is recorded
// whole or not at all: when the account record cannot be written the appended
// record is taken off again; a stop between the two leaves the payment on
// file and the balance not yet lowered, never the other way round.
//
// The tax of a taxable category is split out so that the money stays whole:
// the net is rounded to four decimals (half to even) and the tax is the rest,
// so AllocatedAmount is exactly the amount allocated and a later void or
// change gives back exactly what the balance lost.
//
// A card number is never kept whole in the shared file: a card payment's
// reference keeps its last four characters behind twelve stars.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "billing/AccountPosting.h"
#include "billing/IncomeCategories.h"
#include "billing/TransactionRecord.h"
#include "records/Money.h"
#include "records/SharedFile.h"

namespace pv {

inline constexpr Money kSmallestPayment = Money::FromCents(1);
inline constexpr Money kLargestPayment = Money::FromCents(800000);
// A total above this is confirmed when the field is left.
inline constexpr Money kConfirmedTotal = Money::FromCents(70000);
inline constexpr std::size_t kReferenceWidth = 16;
inline constexpr std::size_t kPaymentMemoWidth = 12;

// 0.01 to 8000: a total, an allocation, a changed payment.
bool IsPaymentAmount(Money amount);

// `amount` ÷ `divisor` rounded to four decimals, halves to even.
Money DivideHalfEven(Money amount, std::int64_t divisor);

// An amount that includes tax at `rate`: the net rounded to four decimals
// (half to even) and the tax the rest, so net + tax is the amount.
struct TaxSplit {
  Money net;
  Money tax;
};
TaxSplit SplitTax(Money amount, TaxRate rate);

// The option chosen in "Payment by ": Check, Cash, or Charge with a card of
// the card list ("Visa", "MasterCard", "Discover", "Amer Exp").
enum class PayBy { None, Check, Cash, Charge };
inline constexpr std::array<const char*, 4> kCardNames{"Visa", "MasterCard", "Discover", "Amer Exp"};
// The stored PaymentMethod; nullopt when no option, or Charge with no card
// (`card` is the position in the card list, -1 for none).
std::optional<std::int16_t> MethodOf(PayBy by, int card);
bool IsCardMethod(std::int16_t method);

// The reference as stored: a card's last four characters behind twelve stars
// ("************1234"); a check's or cash's as typed, cut to 16.
std::string StoredReference(std::int16_t method, std::string_view typed);

// The equal split of a tuition payment over the account's classes (class
// numbers, 0 for an empty entry): slots 1 to 25 in order, each class its
// share rounded to four decimals (half to even). Nothing when the account has
// no class. `allFit` is false when there were more classes than slots.
struct EqualSplit {
  std::array<std::int16_t, kApportionSlots> classes{};
  std::array<Money, kApportionSlots> amounts{};
  bool allFit = true;
};
std::optional<EqualSplit> SplitEqually(Money payment, const std::vector<std::int16_t>& classNumbers);

// One allocation of a payment: what every record of the payment shares, and
// this allocation's category and amount.
struct Allocation {
  DayNumber date = 0;       // the posting date
  std::string reference;    // as typed; stored by StoredReference
  Money total;              // DocumentTotal
  std::string memo;
  std::int16_t method = 0;
  int category = 0;         // 1 to 20
  Money payment;            // the amount allocated, tax included
  TaxRate taxRate;          // the category's rate
  // The status when the balance comes to exactly zero: 'P' or 'Z', asked
  // before posting. Without it a balance read again at zero refuses.
  char statusAtZero = 0;
  std::optional<EqualSplit> split;  // the apportion slots, when accepted
};

// The record the allocation appends.
TransactionRecord AllocationRecord(const AccountRef& account, const Allocation& allocation);

// Whether the allocation can be posted as it stands: a payment of 0.01 to
// 8000, a category 1 to 20, a method.
bool IsPostableAllocation(const Allocation& allocation);

struct AllocationPosted {
  Posted posted;
  std::int64_t transactionNumber = 0;  // when Posted
  TransactionRecord record;
};

// Posts one allocation as the file routine `location`: the record appended to
// `trans`, which the caller holds open and locked, then the category's balance
// lowered by the payment on the record read again under its lock and its
// status set ("+", "-", or `statusAtZero`). Refused, with nothing written, when the
// allocation is not postable or the balance would come to zero with no
// answer to the zero question.
AllocationPosted PostAllocation(Session& session, std::string_view location, AccountRef& account,
                                RecordFile& trans, const Allocation& allocation);

}  // namespace pv
