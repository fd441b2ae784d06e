/*
 * Payment arithmetic and posting. Amounts are checked against the 0.01 to 8000 range and split
 * into net and tax, or into equal class shares, with half-to-even rounding on four decimals, then
 * turned into a TransactionRecord. PostAllocation checks an Allocation and builds its record. It
 * then hands PostFilesFirst three steps: lowering the category's balance on the account record,
 * appending the record to TRANS.DAT, and taking that append back. The undo step relies on the
 * caller holding TRANS.DAT locked, so the appended record is still the file's last.
 */
#include "billing/Payments.h"

#include <algorithm>

#include "billing/TransactionFile.h"

namespace pv {
namespace {

constexpr std::int64_t kRateScale = 1000000;  // a tax rate counts millionths

// n ÷ d rounded to the nearest whole number, halves to even; d above 0.
std::int64_t RoundHalfEven(__int128 n, __int128 d) {
  // C++ division truncates toward zero, so for a negative n the quotient is moved down one and the
  // remainder made positive: -5 ÷ 2 gives q -2, r -1, then q -3, r 1.
  __int128 q = n / d;
  __int128 r = n % d;
  if (r < 0) {  // toward minus infinity
    q -= 1;
    r += d;
  }
  // Over half rounds up; exactly half rounds up only from an odd quotient: 5 ÷ 2 stays 2, 7 ÷ 2
  // becomes 4, and -5 ÷ 2 (q -3, r 1) becomes -2.
  if (2 * r > d || (2 * r == d && q % 2 != 0)) q += 1;
  return static_cast<std::int64_t>(q);
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Only spaces are trimmed; an empty or all-space text gives an empty string.
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

bool IsPaymentAmount(Money amount) { return amount >= kSmallestPayment && amount <= kLargestPayment; }

Money DivideHalfEven(Money amount, std::int64_t divisor) { return {RoundHalfEven(amount.tenThousandths, divisor)}; }

TaxSplit SplitTax(Money amount, TaxRate rate) {
  if (rate.millionths <= 0) return {amount, Money()};
  // The amount is net × (1 + rate), so net is amount × 1000000 ÷ (1000000 + millionths), computed
  // in 128 bits so the product cannot overflow: 100.0000 at 82500 millionths is 10^12 ÷ 1082500 =
  // 923787.53, rounded to 92.3788, leaving tax 7.6212.
  const Money net{RoundHalfEven(static_cast<__int128>(amount.tenThousandths) * kRateScale, kRateScale + rate.millionths)};
  return {net, amount - net};
}

std::optional<std::int16_t> MethodOf(PayBy by, int card) {
  switch (by) {
    case PayBy::Check: return static_cast<std::int16_t>(PaymentMethod::Check);
    case PayBy::Cash: return static_cast<std::int16_t>(PaymentMethod::Cash);
    case PayBy::Charge:
      if (card < 0 || card >= static_cast<int>(kCardNames.size())) return std::nullopt;
      // Position 3 (Amer Exp) is stored as AmericanExpress; positions 0 to 2 are stored as the
      // position itself.
      if (card == 3) return static_cast<std::int16_t>(PaymentMethod::AmericanExpress);
      return static_cast<std::int16_t>(card);
    case PayBy::None: break;
  }
  return std::nullopt;
}

bool IsCardMethod(std::int16_t method) {
  return method != static_cast<std::int16_t>(PaymentMethod::Check) &&
         method != static_cast<std::int16_t>(PaymentMethod::Cash);
}

std::string StoredReference(std::int16_t method, std::string_view typed) {
  // Check and cash references are only cut to 16 characters, not trimmed.
  if (!IsCardMethod(method)) return std::string(typed.substr(0, kReferenceWidth));
  const std::string reference = Trimmed(typed);
  if (reference.empty()) return {};
  // A reference shorter than four characters is kept whole after the stars: "12" becomes twelve
  // stars followed by "12".
  return std::string(12, '*') + reference.substr(reference.size() - std::min<std::size_t>(4, reference.size()));
}

std::optional<EqualSplit> SplitEqually(Money payment, const std::vector<std::int16_t>& classNumbers) {
  const auto count = std::count_if(classNumbers.begin(), classNumbers.end(), [](std::int16_t c) { return c != 0; });
  if (count == 0) return std::nullopt;
  // Only nonzero entries count toward the divisor: 100.0000 over three classes gives 33.3333 to
  // each.
  const Money share = DivideHalfEven(payment, count);
  EqualSplit split;
  // Slot 0 stays empty; classes fill from slot 1 in list order, and the loop stops at the last
  // slot with allFit set to false.
  std::size_t slot = 1;
  for (const std::int16_t c : classNumbers) {
    if (c == 0) continue;
    if (slot >= kApportionSlots) {
      split.allFit = false;
      break;
    }
    split.classes[slot] = c;
    split.amounts[slot] = share;
    ++slot;
  }
  return split;
}

TransactionRecord AllocationRecord(const AccountRef& account, const Allocation& allocation) {
  TransactionRecord record;
  record.PostingDate = allocation.date;
  record.AccountCode = AccountCodeOf(account);
  record.Reference = StoredReference(allocation.method, allocation.reference);
  record.DocumentTotal = allocation.total;
  record.CategoryNumber = static_cast<std::int16_t>(allocation.category);
  const TaxSplit split = SplitTax(allocation.payment, allocation.taxRate);
  // Net plus tax is the payment itself, since SplitTax makes the tax the remainder.
  record.AllocatedAmount = split.net + split.tax;
  record.TaxIncluded = split.tax;
  record.PaymentMemo = allocation.memo.substr(0, kPaymentMemoWidth);
  record.PaymentMethod = allocation.method;
  if (allocation.split) {
    record.ApportionClass = allocation.split->classes;
    record.ApportionAmount = allocation.split->amounts;
  }
  return record;
}

bool IsPostableAllocation(const Allocation& allocation) {
  // AutomaticCreditCard lies inside the method range but is refused separately.
  return IsPaymentAmount(allocation.payment) && allocation.category >= 1 && allocation.category <= kLastCategory &&
         allocation.method >= 0 && allocation.method <= static_cast<std::int16_t>(PaymentMethod::AmericanExpress) &&
         allocation.method != static_cast<std::int16_t>(PaymentMethod::AutomaticCreditCard);
}

AllocationPosted PostAllocation(Session& session, std::string_view location, AccountRef& account,
                                RecordFile& trans, const Allocation& allocation) {
  AllocationPosted result;
  if (!IsPostableAllocation(allocation)) {
    result.posted.outcome = PostingOutcome::Refused;
    return result;
  }
  result.record = AllocationRecord(account, allocation);
  const auto c = static_cast<std::size_t>(allocation.category);
  std::int64_t countBefore = 0;
  result.posted = PostFilesFirst(
      session, location, account,
      [&](AccountMoney& money) {
        // Runs on the account record as read again; a balance landing on exactly zero with no Paid
        // or Zero answer returns false instead of choosing a status.
        const Money balance = money.balance[c] - allocation.payment;
        if (balance == Money() && allocation.statusAtZero == 0) return false;
        money.balance[c] = balance;
        money.status[c] = balance == Money() ? allocation.statusAtZero : StatusFromBalance(balance);
        return true;
      },
      [&] {
        // The count is saved before the append so that the undo step can put it back.
        countBefore = session.transactionCount;
        result.transactionNumber = AppendTransaction(session, trans, result.record);
      },
      [&] {
        // TRANS.DAT is held locked by the payment window: nothing came after the record.
        trans.truncate((result.transactionNumber - 1) * static_cast<std::int64_t>(kTransactionRecordLength));
        session.transactionCount = countBefore;
      });
  // A posting that did not complete reports transaction number 0, so no caller is handed the
  // number of a record that was taken back or never written.
  if (result.posted.outcome != PostingOutcome::Posted) result.transactionNumber = 0;
  return result;
}

}  // namespace pv
