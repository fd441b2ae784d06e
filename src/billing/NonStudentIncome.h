#pragma once
// Income that belongs to no student or family: rentals, concessions, tickets.
// NSIC.DAT names its ten categories; each allocation of such a payment is one
// TransactionRecord with AccountCode 0 and CategoryNumber 20 + k for category
// k. No account record, balance or ledger is touched: the income exists only
// in TRANS.DAT, where the audits and ledgers read it.
//
// A payment follows the payment window's rules (Payments.h): the same amounts,
// methods, stored card reference and tax split, so the money stays whole.
// TRANS.DAT is held from the window's opening to its first save and again
// during each later save, and released after every save, so that the payment
// windows of other workstations go on meanwhile; the count is taken under the
// lock at each save, so numbers never collide.
//
// A change or a void reads the record again under TRANS.DAT's lock and is
// refused when it is no longer the record the change window opened (another
// workstation changed or voided it) or no longer non-student income.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "billing/IncomeCategories.h"
#include "billing/Payments.h"
#include "billing/TransactionRecord.h"
#include "records/Dates.h"
#include "records/Session.h"
#include "records/SharedFile.h"

namespace pv {

// A total above this is confirmed at every change of the field.
inline constexpr Money kConfirmedNonStudentTotal = Money::FromCents(50000);
inline constexpr std::size_t kTypedNonStudentAmountLength = 7;

// "3 TICKETS  0.000%": the category window's line for category `number`.
std::string NonStudentCategoryLine(int number, const NonStudentCategory& category);
// " 3 TICKETS  0.000%": the payment and change windows' line.
std::string NonStudentPaymentLine(int number, const NonStudentCategory& category);
// A category whose name holds a run of dashes is not in use.
bool IsNonStudentCategoryInUse(const NonStudentCategory& category);

// A category as typed in the category window: the line chosen (1 to 10, 0
// when none was), the name and the rate as they stand.
struct TypedNonStudentCategory {
  int number = 0;
  std::string name;
  std::string taxRate;
};
// Refused ("Those are not valid numbers.") for an empty name, a rate that is
// not a number or is below 0 or above 99, or no line chosen.
bool IsSavableNonStudentCategory(const TypedNonStudentCategory& typed);
// The name padded or cut to 9 (a double quote stored as a single quote), the
// rate exact.
NonStudentCategory NonStudentCategoryOf(const TypedNonStudentCategory& typed);

// One allocation of a non-student payment; `category` 1 to 10.
struct NonStudentAllocation {
  DayNumber date = 0;
  std::string reference;  // as typed; a card's stored by its last four characters
  Money total;
  std::string memo;
  std::int16_t method = 0;
  int category = 0;
  Money payment;          // tax included
  TaxRate taxRate;
};
// The record the allocation appends: AccountCode 0, CategoryNumber 20 + k.
TransactionRecord NonStudentRecord(const NonStudentAllocation& allocation);

// Where a step leaves the payment window.
enum class NonStudentStep {
  Stay,            // nothing more to do
  Chosen,          // a category is chosen: "&Save" gets the focus
  Deselected,      // the payment is cleared and the first line selected
  Allocated,       // saved; some of the total is left: the memo gets the focus
  Recorded,        // the whole total is allocated
  BackToReference, // the user goes back to the reference
  Close,           // the window closes
};

// What the Enter A Non Student Payment window does, without the window.
class NonStudentPayment {
 public:
  NonStudentPayment(Session& session, const NonStudentCategoryTable& categories);
  ~NonStudentPayment();
  NonStudentPayment(const NonStudentPayment&) = delete;
  NonStudentPayment& operator=(const NonStudentPayment&) = delete;

  // Opens and locks TRANS.DAT; false when that failed quietly.
  bool open();
  // Releases TRANS.DAT.
  void close();

  // "TOTAL" changed: false (a beep) for a value above 8000 or below 0.01,
  // the field to be emptied; a total above 500 is confirmed at every change.
  bool typeTotal(std::string_view typed);
  void setReference(std::string_view typed) { reference_ = typed; }
  void setMemo(std::string_view typed) { memo_ = typed; }
  // The amount typed; a typo keeps what was there.
  void typePayment(std::string_view typed);
  void choosePayBy(PayBy by);
  void chooseCard(int card);

  // A double click on line `category` (1 to 10).
  NonStudentStep chooseCategory(int category);
  // "&Save" with line `selected` the list's current line (0 for none).
  NonStudentStep save(int selected);
  // "Esc": false when the user keeps the window open.
  bool mayClose();
  // The help button: the help shown, the payment cleared.
  void help();

  Money total() const { return total_; }
  Money unallocated() const { return unallocated_; }
  Money payment() const { return payment_; }
  int category() const { return category_; }
  bool recorded() const { return recorded_; }
  bool holdsTrans() const { return trans_.isOpen(); }
  std::int64_t nextTransaction() const { return session_.transactionCount + 1; }
  std::string totalLabel() const;
  const std::string& caption() const { return caption_; }
  const std::string& taxLine() const { return taxLine_; }

 private:
  NonStudentStep refuseCategory();
  NonStudentStep saveChosen();

  Session& session_;
  NonStudentCategoryTable categories_;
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
  std::string caption_;
  std::string taxLine_;
};

// The transaction chosen in the "Change / Void What Transaction" box.
enum class NonStudentLookup { Found, NotFound, NotNonStudent, Failed };
struct FoundNonStudent {
  NonStudentLookup outcome = NonStudentLookup::Failed;
  std::int64_t number = 0;
  TransactionRecord record;
};
// The answer's value rounded to a whole number (halves to even); nullopt
// when it is not a number.
std::optional<std::int64_t> TypedTransactionNumber(std::string_view typed);
// Record `number` read under TRANS.DAT's lock: NotFound for a number below 1
// or above the count, NotNonStudent unless category 21 to 30.
FoundNonStudent FindNonStudentTransaction(Session& session, std::string_view location, std::int64_t number);

// What the change window saves: an amount of 0 voids.
struct NonStudentChange {
  std::int64_t number = 0;
  TransactionRecord opened;
  int category = 0;     // 1 to 10
  TaxRate taxRate;      // the chosen category's
  Money amount;         // tax included
  Money total;
  std::string reference;
  std::string memo;
  DayNumber date = 0;   // the posting date
};
enum class NonStudentCorrected { Done, Refused, Stale, NotNonStudent, ReadOnly, Failed };
// Refused for an amount below 0.01 or above 8000 (other than 0), a total out
// of that range, or a category not 1 to 10.
NonStudentCorrected ChangeNonStudentIncome(Session& session, std::string_view location,
                                           const NonStudentChange& change);
// AccountCode 0, "Void mm/dd/yyyy", totals and category 0, memo "Void"; its
// date, method and apportion slots kept.
NonStudentCorrected VoidNonStudentIncome(Session& session, std::string_view location, std::int64_t number,
                                         const TransactionRecord& opened, DayNumber today);
TransactionRecord VoidedNonStudentIncome(const TransactionRecord& record, DayNumber today);

}  // namespace pv
