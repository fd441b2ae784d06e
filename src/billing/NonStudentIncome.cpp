/*
 * Implements the non-student income window and the find, change and void steps that follow it.
 * NonStudentPayment takes and locks TRANS.DAT in open(). Each save builds one record through
 * NonStudentRecord and appends it, and the file is released after the append and on some refusals;
 * the next save takes it again through open(). The category window's helpers check typed lines and
 * turn them into stored categories. The lookup and correction functions each open and lock
 * TRANS.DAT inside FileRoutine for a single read or rewrite, then close it. CorrectNonStudent also
 * compares the record it reads again with the copy the change window opened before it writes.
 */
#include "billing/NonStudentIncome.h"

#include <cstdio>

#include "billing/AccountPosting.h"
#include "billing/BillingHelpTopics.h"
#include "billing/TransactionFile.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"

namespace pv {
namespace {

// The highest rate a category can be saved with; IsSavableNonStudentCategory accepts rates up to
// and including it.
constexpr TaxRate kHighestNonStudentRate{99'000'000};
// TypedTransactionNumber divides the typed value by this to get a whole transaction number.
constexpr std::int64_t kTenThousand = 10000;

// Only spaces are stripped, not tabs; an empty or all-space text gives an empty string, so "  12 "
// becomes "12".
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Month and day are padded to two digits and the year to four; VoidedNonStudentIncome puts the
// result in a void's reference.
std::string MmDdYyyy(DayNumber day) {
  const CivilDate d = CivilFromDay(day);
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", static_cast<int>(d.month), static_cast<int>(d.day),
                static_cast<int>(d.year));
  return text;
}

// Categories run from 1 to kNonStudentCategories; 0 means no line was chosen and is refused like
// any other number out of range.
bool IsNonStudentNumber(int category) { return category >= 1 && category <= kNonStudentCategories; }

// Under TRANS.DAT's lock, record n read again and rewritten as `rewrite`
// makes it, when it still is the record opened and non-student income.
template <class Rewrite>
NonStudentCorrected CorrectNonStudent(Session& session, std::string_view location, std::int64_t number,
                                      const TransactionRecord& opened, Rewrite rewrite) {
  // A read-only session is refused before the file is touched.
  if (session.accessMode == AccessMode::ReadOnly) return NonStudentCorrected::ReadOnly;
  // If the routine's body never assigns result, Failed is returned.
  NonStudentCorrected result = NonStudentCorrected::Failed;
  FileRoutine(session, location, [&] {
    RecordFile trans;
    OpenAndLockTrans(session, trans);
    // The count is checked while the lock is held, so a number past it is reported as Stale rather
    // than read.
    if (number < 1 || number > session.transactionCount) {
      result = NonStudentCorrected::Stale;
    } else {
      const TransactionRecord record = ReadTransaction(trans, number);
      // This is checked before the comparison, so a record that is no longer non-student income
      // reports NotNonStudent and not Stale.
      if (record.AccountCode != 0 || !IsNonStudentIncome(record)) {
        result = NonStudentCorrected::NotNonStudent;
      } else if (record != opened) {
        result = NonStudentCorrected::Stale;
      } else {
        // The rewrite gets the copy just read, which at this point equals `opened`.
        WriteTransaction(trans, number, rewrite(record));
        result = NonStudentCorrected::Done;
      }
    }
    // The file is closed on every path that reaches this line, which releases the lock before
    // FileRoutine returns.
    trans.close();
  });
  return result;
}

}  // namespace

std::string NonStudentCategoryLine(int number, const NonStudentCategory& category) {
  return std::to_string(number) + " " + NonStudentCategoryName(category.name) + "  " +
         FormatTaxPercent(category.taxRate);
}

std::string NonStudentPaymentLine(int number, const NonStudentCategory& category) {
  return " " + NonStudentCategoryLine(number, category);
}

// Any "--" anywhere in the name marks the category as unused; a single dash does not.
bool IsNonStudentCategoryInUse(const NonStudentCategory& category) {
  return category.name.find("--") == std::string::npos;
}

// A blank rate counts as zero. A rate that ParseTaxRate cannot read is refused. Both bounds are
// inclusive.
bool IsSavableNonStudentCategory(const TypedNonStudentCategory& typed) {
  if (!IsNonStudentNumber(typed.number) || Trimmed(typed.name).empty()) return false;
  const std::string rateText = Trimmed(typed.taxRate);
  const std::optional<TaxRate> rate = rateText.empty() ? TaxRate{} : ParseTaxRate(rateText);
  return rate && *rate >= TaxRate{} && *rate <= kHighestNonStudentRate;
}

// The caller is expected to have passed IsSavableNonStudentCategory first; a rate that cannot be
// read still becomes zero here through value_or.
NonStudentCategory NonStudentCategoryOf(const TypedNonStudentCategory& typed) {
  const std::string rateText = Trimmed(typed.taxRate);
  const std::optional<TaxRate> rate = rateText.empty() ? TaxRate{} : ParseTaxRate(rateText);
  return {NonStudentCategoryName(typed.name), rate.value_or(TaxRate{})};
}

// The window's category 1 to 10 becomes its stored number through NonStudentCategoryNumber; the
// Allocation's split and statusAtZero are not set here.
TransactionRecord NonStudentRecord(const NonStudentAllocation& allocation) {
  Allocation a;
  a.date = allocation.date;
  a.reference = allocation.reference;
  a.total = allocation.total;
  a.memo = allocation.memo;
  a.method = allocation.method;
  a.category = NonStudentCategoryNumber(allocation.category);
  a.payment = allocation.payment;
  a.taxRate = allocation.taxRate;
  // Student number 0 is AccountCode 0: the payment of no account.
  return AllocationRecord(AccountRef{AccountKind::Student, 0, 0}, a);
}

// The category table is held by value, so the table this object checks against is the one passed
// at construction.
NonStudentPayment::NonStudentPayment(Session& session, const NonStudentCategoryTable& categories)
    : session_(session), categories_(categories) {}

// Releases the lock if a save or an early return left TRANS.DAT open.
NonStudentPayment::~NonStudentPayment() { trans_.close(); }

// When the file is already open this returns true without opening it again, so repeated calls hold
// a single lock.
bool NonStudentPayment::open() {
  if (trans_.isOpen()) return true;
  return FileRoutine(session_, "Form Load frmNonStudPay", [&] { OpenAndLockTrans(session_, trans_); });
}

void NonStudentPayment::close() { trans_.close(); }

// An empty field is not refused: the total becomes zero and true is returned. A typo or an amount
// out of range beeps, zeroes the total and returns false. Either way unallocated is reset to the
// new total. Typing 600 shows the confirmation box, because it is above the 500.00 of
// kConfirmedNonStudentTotal.
bool NonStudentPayment::typeTotal(std::string_view typed) {
  const std::optional<Money> total = ReadTypedAmount(typed);
  const bool refused = Trimmed(typed).empty() ? false : (!total || !IsPaymentAmount(*total));
  if (refused) session_.dialogs.beep();
  total_ = refused || !total ? Money() : *total;
  unallocated_ = total_;
  if (total_ > kConfirmedNonStudentTotal)
    session_.dialogs.show({"Check Amount?", {"Check Amount is " + FormatCurrency(total_) + ".", "Are you sure?"}});
  return !refused;
}

// An empty field clears the payment. A text that cannot be read as an amount leaves the previous
// payment in place.
void NonStudentPayment::typePayment(std::string_view typed) {
  if (Trimmed(typed).empty()) {
    payment_ = Money();
    return;
  }
  if (const std::optional<Money> payment = ReadTypedAmount(typed)) payment_ = *payment;
}

// Choosing Check or Cash drops any card. Cash fills the reference with "Cash", and every other
// choice, Charge included, empties it.
void NonStudentPayment::choosePayBy(PayBy by) {
  payBy_ = by;
  if (by != PayBy::Charge) card_ = -1;
  reference_ = by == PayBy::Cash ? "Cash" : "";
}

// Picking a card switches the method to Charge but keeps the reference already typed.
void NonStudentPayment::chooseCard(int card) {
  payBy_ = PayBy::Charge;
  card_ = card;
}

std::string NonStudentPayment::totalLabel() const {
  switch (payBy_) {
    case PayBy::Check: return "TOTAL Check";
    case PayBy::Cash: return "TOTAL Cash";
    case PayBy::Charge: return "TOTAL Charge";
    case PayBy::None: break;
  }
  return "TOTAL";
}

// The payment is cleared even when the session has no help to show.
void NonStudentPayment::help() {
  if (session_.help) session_.help->show(kEnteringAPaymentHelp);
  payment_ = Money();
}

// The shared refusal: help is shown, the payment is cleared and no category stays chosen.
NonStudentStep NonStudentPayment::refuseCategory() {
  help();
  category_ = 0;
  return NonStudentStep::Deselected;
}

// Lines are numbered from 1, so line k reads table entry k - 1.
NonStudentStep NonStudentPayment::chooseCategory(int category) {
  if (!IsNonStudentNumber(category)) return refuseCategory();
  if (!IsNonStudentCategoryInUse(categories_[static_cast<std::size_t>(category - 1)])) return refuseCategory();
  category_ = category;
  return NonStudentStep::Chosen;
}

// Once the whole total is recorded, Save only closes the window. Unlike PaymentEntry, the selected
// line is checked again on every save, even when it is the category already chosen.
NonStudentStep NonStudentPayment::save(int selected) {
  if (recorded_) return NonStudentStep::Close;
  if (selected == 0) {
    session_.dialogs.beep();
    return NonStudentStep::Stay;
  }
  const NonStudentStep chosen = chooseCategory(selected);
  if (chosen != NonStudentStep::Chosen) return chosen;
  return saveChosen();
}

NonStudentStep NonStudentPayment::saveChosen() {
  // TRANS.DAT is taken again at the start of each save after the first.
  if (!open()) return NonStudentStep::Stay;
  // MethodOf needs a pay-by choice and, for Charge, a card. This return and the BackToReference
  // one below leave TRANS.DAT held.
  const std::optional<std::int16_t> method = MethodOf(payBy_, card_);
  if (!method) {
    MsgDataEntryProblem(session_, "Choose Check, Cash, or Charge and the card.");
    return NonStudentStep::Stay;
  }
  // Cash needs no reference; for any other method an empty one must be confirmed.
  if (payBy_ != PayBy::Cash && Trimmed(reference_).empty()) {
    session_.dialogs.beep();
    const Answer answer = session_.dialogs.show({"Have You Forgotten Something?",
                                                 {"You have not entered a Check/Charge Reference.  Save anyway?"},
                                                 Buttons::YesNo,
                                                 Icon::Question});
    if (answer != Answer::Yes) return NonStudentStep::BackToReference;
  }
  // Answering No releases the file and stays; Yes goes on, and the allocation may then take
  // unallocated below zero.
  if (payment_ > unallocated_) {
    session_.dialogs.beep();
    const Answer answer = session_.dialogs.show(
        {"Amount Exceeds TOTAL PAID!",
         {"You entered an amount greater than the TOTAL PAID!", "", "How can that be?  Are you sure?"},
         Buttons::YesNo,
         Icon::Warning});
    if (answer != Answer::Yes) {
      close();
      return NonStudentStep::Stay;
    }
  }
  // These checks come after the confirmations; a failure releases the file and refuses the
  // category, which also clears the payment.
  if (!IsPaymentAmount(payment_) || !IsPaymentAmount(total_) || category_ == 0) {
    close();
    return refuseCategory();
  }
  // The tax rate is the category's rate at the moment of saving.
  const NonStudentCategory& chosen = categories_[static_cast<std::size_t>(category_ - 1)];
  const TransactionRecord record = NonStudentRecord(
      {session_.postingDate, reference_, total_, memo_, *method, category_, payment_, chosen.taxRate});
  std::int64_t number = 0;
  // number stays 0 when the append did not complete inside FileRoutine; the file is released
  // whether or not it did.
  FileRoutine(session_, "cmdSave_click frmNonStudPay", [&] { number = AppendTransaction(session_, trans_, record); });
  close();
  if (number == 0) return NonStudentStep::Stay;
  // The tax line shows the net and the tax separately: an allocation of 10.70 holding 0.70 tax
  // shows 10.00 and 0.70.
  if (record.TaxIncluded != Money())
    taxLine_ = " Amount: " + FormatCurrency(record.AllocatedAmount - record.TaxIncluded) +
               " + Tax: " + FormatCurrency(record.TaxIncluded);
  else
    taxLine_.clear();
  // When a confirmed payment is larger than what was left, unallocated goes negative and the
  // branch below records the payment as complete.
  unallocated_ -= payment_;
  payment_ = Money();
  category_ = 0;
  // Only the memo is cleared for the next allocation; total, method and reference carry over.
  if (unallocated_ > Money()) {
    memo_.clear();
    caption_ = FormatCurrency(unallocated_) + " Unallocated Balance - Enter an Additional Payment";
    return NonStudentStep::Allocated;
  }
  recorded_ = true;
  caption_ = "This Payment Has Been Recorded";
  MsgOperationComplete(session_);
  return NonStudentStep::Recorded;
}

// With nothing allocated yet and a zero total, unallocated is zero and the window closes without a
// warning. The warning's default button is Cancel.
bool NonStudentPayment::mayClose() {
  if (recorded_ || unallocated_ == Money()) return true;
  session_.dialogs.beep();
  return session_.dialogs.show({"Warning!", {"You have an", "Unallocated Balance!!"}, Buttons::OkCancel, Icon::Error,
                                Answer::Cancel}) == Answer::Ok;
}

// The typed text is read as an amount and divided by kTenThousand with DivideHalfEven; the
// quotient's whole part is the transaction number.
std::optional<std::int64_t> TypedTransactionNumber(std::string_view typed) {
  const std::optional<Money> value = ReadTypedAmount(typed);
  if (!value) return std::nullopt;
  return DivideHalfEven(*value, kTenThousand).tenThousandths;
}

// outcome stays Failed if the routine's body does not finish. The record is read for any number in
// range, so a NotNonStudent result still carries it.
FoundNonStudent FindNonStudentTransaction(Session& session, std::string_view location, std::int64_t number) {
  FoundNonStudent found;
  found.number = number;
  FileRoutine(session, location, [&] {
    RecordFile trans;
    OpenAndLockTrans(session, trans);
    if (number < 1 || number > session.transactionCount) {
      found.outcome = NonStudentLookup::NotFound;
    } else {
      found.record = ReadTransaction(trans, number);
      found.outcome = found.record.AccountCode == 0 && IsNonStudentIncome(found.record)
                          ? NonStudentLookup::Found
                          : NonStudentLookup::NotNonStudent;
    }
    trans.close();
  });
  return found;
}

// An amount of zero voids the record with the session clock's date and skips the category and
// total checks.
NonStudentCorrected ChangeNonStudentIncome(Session& session, std::string_view location,
                                           const NonStudentChange& change) {
  if (change.amount == Money())
    return VoidNonStudentIncome(session, location, change.number, change.opened, session.clock.today());
  if (!IsNonStudentNumber(change.category) || !IsPaymentAmount(change.amount) || !IsPaymentAmount(change.total))
    return NonStudentCorrected::Refused;
  // The tax split is worked out before the lock is taken. The stored amount is net plus tax, so it
  // always equals the two parts of the split.
  const TaxSplit split = SplitTax(change.amount, change.taxRate);
  return CorrectNonStudent(session, location, change.number, change.opened, [&](TransactionRecord record) {
    record.PostingDate = change.date;
    // The reference is stored according to the method already in the record, which a change does
    // not alter.
    record.Reference = StoredReference(record.PaymentMethod, change.reference);
    record.DocumentTotal = change.total;
    record.CategoryNumber = NonStudentCategoryNumber(change.category);
    record.AllocatedAmount = split.net + split.tax;
    record.TaxIncluded = split.tax;
    // The memo is cut to kPaymentMemoWidth characters.
    record.PaymentMemo = change.memo.substr(0, kPaymentMemoWidth);
    return record;
  });
}

NonStudentCorrected VoidNonStudentIncome(Session& session, std::string_view location, std::int64_t number,
                                         const TransactionRecord& opened, DayNumber today) {
  return CorrectNonStudent(session, location, number, opened,
                           [&](const TransactionRecord& record) { return VoidedNonStudentIncome(record, today); });
}

// Only the listed fields change; the date, method and every other field stay as they were, and the
// reference takes the void's date.
TransactionRecord VoidedNonStudentIncome(const TransactionRecord& record, DayNumber today) {
  TransactionRecord voided = record;
  voided.AccountCode = 0;
  voided.Reference = "Void " + MmDdYyyy(today);
  voided.DocumentTotal = Money();
  voided.CategoryNumber = 0;
  voided.AllocatedAmount = Money();
  voided.TaxIncluded = Money();
  voided.PaymentMemo = "Void";
  return voided;
}

}  // namespace pv
