#pragma once
// What the Enter A Payment window does, without the window: one payment from
// one account, allocated over income categories until nothing is
// unallocated, with every question and warning in its order, asked through
// the session's Dialogs. The window arranges the controls and forwards their
// events here.
//
// TRANS.DAT is opened and locked when the payment opens and stays so until it
// closes, so the allocations of one payment carry consecutive transaction
// numbers. Each allocation is posted whole through PostAllocation; a charge
// posted on the way goes through PostCharge. Questions that depend on the
// balance (Paid or Zero?) are asked before posting, on the balance last read,
// and asked again should the balance read under the lock say otherwise.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "billing/AccountPosting.h"
#include "billing/IncomeCategories.h"
#include "billing/Payments.h"
#include "records/SharedFile.h"

namespace pv {

// Where a step leaves the window.
enum class PaymentStep {
  Stay,            // nothing more to do
  Chosen,          // a category is chosen: "&Save" gets the focus
  Deselected,      // no category chosen any more
  Allocated,       // an allocation was saved and some of the total is left
  Recorded,        // the whole total is allocated
  BackToReference, // the user goes back to the reference
  BackToAmount,    // the user goes back to the amount
  Close,           // the window closes (through MayClose)
};

class PaymentEntry {
 public:
  // `classNumbers`: the account's classes (the student's, or the family's
  // class list), for the equal split of a tuition payment.
  PaymentEntry(Session& session, const AccountRef& account, const IncomeCategoryTable& categories,
               std::vector<std::int16_t> classNumbers);
  ~PaymentEntry();
  PaymentEntry(const PaymentEntry&) = delete;
  PaymentEntry& operator=(const PaymentEntry&) = delete;

  // Reads the account and opens and locks TRANS.DAT; false when either fails
  // (the user was told).
  bool open();
  // Unlocks and closes TRANS.DAT.
  void close();

  // "TOTAL" changed: false (a beep) for a value above 8000 or below 0.01;
  // the field is to be emptied and the total is 0.
  bool typeTotal(std::string_view typed);
  // "TOTAL" left: a total above 700 is confirmed.
  void leaveTotal();
  // The reference left: "EFT" in any case is refused (false; the field is emptied).
  bool leaveReference(std::string_view typed);
  void setReference(std::string_view typed) { reference_ = typed; }
  void setMemo(std::string_view typed) { memo_ = typed; }
  // The amount typed for the current category; a typo keeps what was there.
  void typePayment(std::string_view typed);
  void choosePayBy(PayBy by);
  void chooseCard(int card);  // position in the card list

  // A double click on category `category`'s line (1 to 20).
  PaymentStep chooseCategory(int category);
  // "&Save" with category `selected` (1 to 20, 0 for none) the balance
  // list's current line: chosen first as by its double click, unless it is
  // the category chosen already.
  PaymentStep save(int selected);
  // The memo got the focus: a category whose balance is exactly the total is
  // offered ("Apply Payment?"), and Yes saves the whole total to it.
  PaymentStep memoFocused();
  // "Esc": false when the user keeps the window open (part of the total unallocated).
  bool mayClose();

  const AccountMoney& money() const { return money_; }
  Money total() const { return total_; }
  Money unallocated() const { return unallocated_; }
  Money payment() const { return payment_; }
  int category() const { return category_; }
  bool recorded() const { return recorded_; }
  std::int64_t nextTransaction() const;
  std::optional<std::int16_t> method() const { return MethodOf(payBy_, card_); }
  // "TOTAL Check", "TOTAL Cash", "TOTAL Charge", or "TOTAL".
  std::string totalLabel() const;
  // The window's caption after the last allocation (empty before).
  const std::string& caption() const { return caption_; }
  // " Amount: $92.38 + Tax: $7.62" after a taxed allocation, else empty.
  const std::string& taxLine() const { return taxLine_; }
  // The receipt: heading first, then one line per allocation (gathered only
  // when the setting Receipt= is 1).
  const std::vector<std::string>& receiptLines() const { return receiptLines_; }
  // True when the user asked for the receipt once the payment was recorded.
  bool receiptWanted() const { return receiptWanted_; }

 private:
  PaymentStep offerCharge(int category);
  PaymentStep postCharge(int category, Money amount);
  PaymentStep saveChosen();
  void showHelp();

  Session& session_;
  AccountRef account_;
  IncomeCategoryTable categories_;
  std::vector<std::int16_t> classNumbers_;
  AccountMoney money_;
  RecordFile trans_;
  Money total_;
  Money unallocated_;
  Money payment_;
  PayBy payBy_ = PayBy::None;
  int card_ = -1;
  std::string reference_;
  std::string memo_;
  int category_ = 0;
  bool recorded_ = false;
  bool receiptWanted_ = false;
  std::string caption_;
  std::string taxLine_;
  std::vector<std::string> receiptLines_;
};

// The receipt's heading line and one allocation line, as the receipt prints them.
std::string ReceiptHeading(DayNumber date, std::string_view storedName, std::string_view totalLabel,
                           std::string_view checkReference, Money total);
std::string ReceiptAllocationLine(std::int64_t transactionNumber, std::string_view categoryName, Money allocated);

}  // namespace pv
