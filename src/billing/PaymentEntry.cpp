/*
 * Drives the payment window for one student or family account. open() reads a snapshot of the
 * account's money and locks TRANS.DAT, which stays held across every save until close() or
 * destruction. The typing methods fill the members. chooseCategory checks the chosen category's
 * status and may post a charge first through offerCharge and postCharge. saveChosen posts one
 * allocation at a time through PostAllocation and refreshes the snapshot after each post. It
 * lowers unallocated until the total is used up and collects receipt lines on the way.
 * ReceiptHeading and ReceiptAllocationLine format those lines.
 */
#include "billing/PaymentEntry.h"

#include <algorithm>
#include <cctype>

#include "billing/BillingHelpTopics.h"
#include "billing/Charges.h"
#include "billing/MoneyMessages.h"
#include "billing/PostingCategories.h"
#include "billing/TransactionFile.h"
#include "records/DataFiles.h"
#include "records/DisplayNames.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"

namespace pv {
namespace {

// The cast to unsigned char keeps toupper defined for characters with the high bit set.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Only spaces are stripped; an all-space text gives an empty string.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A text as wide as the field or wider is returned uncut; "12.50" at width 9 gets four leading
// spaces.
std::string RightAligned(std::string text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

// Class numbers are moved in; saveChosen treats zero entries as no class.
PaymentEntry::PaymentEntry(Session& session, const AccountRef& account, const IncomeCategoryTable& categories,
                           std::vector<std::int16_t> classNumbers)
    : session_(session), account_(account), categories_(categories), classNumbers_(std::move(classNumbers)) {}

PaymentEntry::~PaymentEntry() { trans_.close(); }

// AccountGone shows its box, and any other outcome that is not Posted returns false with no box
// from here. money_ is the snapshot that the status and balance checks read.
bool PaymentEntry::open() {
  const Posted read = ReadAccount(session_, "Form Load frmPayment", account_);
  if (read.outcome == PostingOutcome::AccountGone) MsgAccountGone(session_);
  if (read.outcome != PostingOutcome::Posted) return false;
  money_ = read.money;
  return FileRoutine(session_, "Form Load frmPayment", [&] { OpenAndLockTrans(session_, trans_); });
}

void PaymentEntry::close() { trans_.close(); }

// The count plus one, as the window shows it.
std::int64_t PaymentEntry::nextTransaction() const { return session_.transactionCount + 1; }

// Same rules as the non-student total, but with no confirmation here; leaveTotal asks when the
// field is left.
bool PaymentEntry::typeTotal(std::string_view typed) {
  const std::optional<Money> total = ReadTypedAmount(typed);
  const bool refused = Trimmed(typed).empty() ? false : (!total || !IsPaymentAmount(*total));
  if (refused) session_.dialogs.beep();
  total_ = refused || !total ? Money() : *total;
  unallocated_ = total_;
  return !refused;
}

// Confirms only totals above kConfirmedTotal, and only once, when the field is left.
void PaymentEntry::leaveTotal() {
  if (total_ <= kConfirmedTotal) return;
  session_.dialogs.show({"Check Amount?", {"Check Amount is " + FormatCurrency(total_) + ".", "Are you sure?"}});
}

// The reference is stored first, then cleared again if it is "EFT" in any letter case, with
// surrounding spaces ignored.
bool PaymentEntry::leaveReference(std::string_view typed) {
  reference_ = typed;
  if (Upper(Trimmed(typed)) != "EFT") return true;
  session_.dialogs.beep();
  session_.dialogs.show(
      {"Entry Problem", {"For security reasons, the Network version does not support EFT Operations."}});
  reference_.clear();
  return false;
}

// An empty field clears the payment; a text that cannot be read keeps the previous payment.
void PaymentEntry::typePayment(std::string_view typed) {
  if (Trimmed(typed).empty()) {
    payment_ = Money();
    return;
  }
  if (const std::optional<Money> payment = ReadTypedAmount(typed)) payment_ = *payment;
}

// Check and Cash drop the card; Cash fills in "Cash" as the reference and every other choice
// empties it.
void PaymentEntry::choosePayBy(PayBy by) {
  payBy_ = by;
  if (by != PayBy::Charge) card_ = -1;
  reference_ = by == PayBy::Cash ? "Cash" : "";
}

void PaymentEntry::chooseCard(int card) {
  payBy_ = PayBy::Charge;
  card_ = card;
}

std::string PaymentEntry::totalLabel() const {
  switch (payBy_) {
    case PayBy::Check: return "TOTAL Check";
    case PayBy::Cash: return "TOTAL Cash";
    case PayBy::Charge: return "TOTAL Charge";
    case PayBy::None: break;
  }
  return "TOTAL";
}

void PaymentEntry::showHelp() {
  if (session_.help) session_.help->show(kEnteringAPaymentHelp);
}

// A number out of range is deselected quietly, while an inactive category beeps and shows help.
// The status and balance arrays are indexed by the category number itself, not by number - 1.
PaymentStep PaymentEntry::chooseCategory(int category) {
  if (category < 1 || category > kLastCategory) return PaymentStep::Deselected;
  const IncomeCategory& chosen = CategoryOf(categories_, category);
  if (!chosen.active()) {
    session_.dialogs.beep();
    showHelp();
    payment_ = Money();
    category_ = 0;
    return PaymentStep::Deselected;
  }
  const char status = money_.status[static_cast<std::size_t>(category)];
  // For a category already paid, OK goes on and Cancel deselects.
  if (status == kPaid) {
    const Answer answer = session_.dialogs.show(
        {"A Reminder", {"This category has been paid.", "Continue anyway?"}, Buttons::OkCancel});
    if (answer == Answer::Cancel) {
      category_ = 0;
      return PaymentStep::Deselected;
    }
  }
  // When no charge is due, Yes offers a charge first, No selects the category with no charge, and
  // Cancel deselects.
  if (status == kNaturalState || status == kZeroBalance) {
    const Answer answer = session_.dialogs.show(
        {"Posting A Payment -- Warning",
         {"There is no charge due!", "", "DO YOU WANT TO POST A CHARGE?", "",
          "Failure to do so will result in a CREDIT BALANCE", "after posting the payment."},
         Buttons::YesNoCancel,
         Icon::Question});
    if (answer == Answer::Cancel) {
      category_ = 0;
      return PaymentStep::Deselected;
    }
    if (answer == Answer::Yes) {
      // A Close or Deselected result from offering the charge is passed back, so the category is
      // not selected.
      const PaymentStep step = offerCharge(category);
      if (step != PaymentStep::Chosen) return step;
    }
  }
  category_ = category;
  return PaymentStep::Chosen;
}

// A Tuition category offers the account's tuition and a Fixed category its fixed amount. Yes posts
// that amount, Cancel closes, and No falls through to typing a charge. Categories of other kinds
// go straight to the typed charge.
PaymentStep PaymentEntry::offerCharge(int category) {
  const IncomeCategory& chosen = CategoryOf(categories_, category);
  // nullopt stands for the No answer, which lets the typed-charge step run.
  const auto offer = [&](std::vector<std::string> lines, Money amount) -> std::optional<PaymentStep> {
    lines.push_back("Post that amount?");
    const Answer answer =
        session_.dialogs.show({"Post A Charge?", std::move(lines), Buttons::YesNoCancel, Icon::Question});
    if (answer == Answer::Yes) return postCharge(category, amount);
    if (answer == Answer::Cancel) return PaymentStep::Close;
    return std::nullopt;
  };
  if (chosen.kind() == CategoryKind::Tuition) {
    if (const auto step = offer({"This is a Tuition Category.", NameInDisplayOrder(money_.storedName) +
                                                                    "'s tuition is " + FormatCurrency(money_.tuition) + "."},
                                money_.tuition))
      return *step;
  } else if (chosen.kind() == CategoryKind::Fixed) {
    if (const auto step = offer({"This is a Fixed Category.  The fixed amount is", FormatCurrency(chosen.amount()) + "."},
                                chosen.amount()))
      return *step;
  }
  // Esc returns nullopt, and that, a text that is not an amount, or an amount that is not a valid
  // charge closes the window.
  const std::optional<std::string> typed = session_.dialogs.input(
      {"Carefully, enter a valid charge for " + chosen.name() +
           "\r\n\r\nEntering an invalid amount or pressing <Esc> will terminate the Payment Window.",
       "Enter A Charge", ""});
  const std::optional<Money> amount = typed ? ReadTypedAmount(*typed) : std::nullopt;
  if (!amount || !IsChargeAmount(*amount)) {
    session_.dialogs.beep();
    return PaymentStep::Close;
  }
  return postCharge(category, *amount);
}

// A posted charge replaces the snapshot, so later status and balance checks see it. Failed ends in
// Deselected with no box from here.
PaymentStep PaymentEntry::postCharge(int category, Money amount) {
  const Posted posted = PostCharge(session_, "General PostCharge frmPayment", account_,
                                   {category, amount, memo_, session_.postingDate});
  switch (posted.outcome) {
    case PostingOutcome::Posted:
      money_ = posted.money;
      return PaymentStep::Chosen;
    case PostingOutcome::Refused:
      // The charge would take the balance past its limit, or is no charge.
      session_.dialogs.beep();
      showHelp();
      return PaymentStep::Deselected;
    case PostingOutcome::AccountGone:
      MsgAccountGone(session_);
      return PaymentStep::Close;
    case PostingOutcome::ReadOnly:
      MsgReadOnly(session_);
      return PaymentStep::Close;
    case PostingOutcome::Failed:
      break;
  }
  return PaymentStep::Deselected;
}

PaymentStep PaymentEntry::save(int selected) {
  if (recorded_) return PaymentStep::Close;
  // A category chosen by its double click has been through the checks already.
  const PaymentStep chosen =
      selected == category_ && category_ != 0 ? PaymentStep::Chosen : chooseCategory(selected);
  if (chosen != PaymentStep::Chosen) {
    if (selected == 0) session_.dialogs.beep();
    return chosen;
  }
  return saveChosen();
}

// Looks through categories 1 to kLastCategory in order for the first balance exactly equal to the
// total, and asks once. No clears the category and stops the search. Yes allocates the whole total
// there. A zero total or a recorded payment skips the search.
PaymentStep PaymentEntry::memoFocused() {
  if (recorded_ || total_ == Money()) return PaymentStep::Stay;
  for (int c = 1; c <= kLastCategory; ++c) {
    if (money_.balance[static_cast<std::size_t>(c)] != total_) continue;
    // The category's name is the first 13 characters of its balance line, trimmed; the lines are
    // indexed from 0, so category c is line c - 1.
    const std::string line = LoadBalances(NameLinesOf(categories_), money_).lines[static_cast<std::size_t>(c - 1)];
    const Answer answer = session_.dialogs.show(
        {"Apply Payment?",
         {"There is an amount due in Category " + Trimmed(line.substr(0, 13)) + " of " + FormatCurrency(total_) + ".",
          "", "Should Pavolistra apply this payment of " + FormatCurrency(total_) + " to that balance?"},
         Buttons::YesNo});
    if (answer != Answer::Yes) {
      category_ = 0;
      return PaymentStep::Stay;
    }
    category_ = c;
    payment_ = total_;
    return saveChosen();
  }
  return PaymentStep::Stay;
}

PaymentStep PaymentEntry::saveChosen() {
  const std::optional<std::int16_t> method = MethodOf(payBy_, card_);
  if (!method) {
    MsgDataEntryProblem(session_, "Choose Check, Cash, or Charge and the card.");
    return PaymentStep::Stay;
  }
  if (payBy_ != PayBy::Cash && Trimmed(reference_).empty()) {
    session_.dialogs.beep();
    const Answer answer = session_.dialogs.show({"Have You Forgotten Something?",
                                                 {"You have not entered a Check/Charge Reference.  Save anyway?"},
                                                 Buttons::YesNo,
                                                 Icon::Question});
    if (answer != Answer::Yes) return PaymentStep::BackToReference;
  }
  // The default answer is No, which sends the user back to the amount.
  if (payment_ > unallocated_) {
    session_.dialogs.beep();
    const Answer answer = session_.dialogs.show(
        {"Amount Exceeds TOTAL PAID - You sure?",
         {"You are attempting to record a payment amount", "greater than the TOTAL PAID!", "",
          "How can that be?  Are you sure?"},
         Buttons::YesNo,
         Icon::Error,
         Answer::No});
    if (answer != Answer::Yes) return PaymentStep::BackToAmount;
  }
  // A payment or total out of range, or no category, beeps, shows help and clears the payment
  // without posting.
  if (!IsPaymentAmount(payment_) || !IsPaymentAmount(total_) || category_ == 0) {
    session_.dialogs.beep();
    showHelp();
    payment_ = Money();
    return PaymentStep::Stay;
  }
  const auto c = static_cast<std::size_t>(category_);
  const IncomeCategory& chosen = CategoryOf(categories_, category_);
  Allocation allocation;
  allocation.date = session_.postingDate;
  allocation.reference = reference_;
  allocation.total = total_;
  allocation.memo = memo_;
  allocation.method = *method;
  allocation.category = category_;
  allocation.payment = payment_;
  allocation.taxRate = chosen.taxRate;
  // A payment that brings the balance to exactly zero asks whether the category is paid; a balance
  // of 40 with a payment of 40 asks.
  if (money_.balance[c] - payment_ == Money())
    allocation.statusAtZero = AskCategoryPaid(session_) == Answer::Yes ? kPaid : kZeroBalance;
  // The split is offered only when payments are apportioned by the settings and the category is
  // tuition; classes counts the nonzero class numbers.
  if (session_.settings.allocatePayments == 1 && chosen.kind() == CategoryKind::Tuition) {
    const auto classes = static_cast<int>(
        std::count_if(classNumbers_.begin(), classNumbers_.end(), [](std::int16_t n) { return n != 0; }));
    // With no class there is nothing to split over: the split is not offered.
    if (classes > 0) {
      const std::string whose = account_.kind == AccountKind::Family ? "family's " : "student's ";
      const Answer answer = session_.dialogs.show(
          {"Apportion?",
           {"Allocate this payment equally among the " + whose + std::to_string(classes) + " classes?"},
           Buttons::YesNo,
           Icon::Question});
      if (answer == Answer::Yes) {
        // When SplitEqually gives no split, the payment posts unapportioned. When not all classes
        // fit, the first kApportionSlots - 1 get their share and the box says so.
        allocation.split = SplitEqually(payment_, classNumbers_);
        if (allocation.split && !allocation.split->allFit)
          session_.dialogs.show({"Apportion?",
                                 {"The payment record holds " + std::to_string(kApportionSlots - 1) +
                                  " classes: the first " + std::to_string(kApportionSlots - 1) +
                                  " were given their share, the others none."}});
      }
    }
  }
  AllocationPosted posted = PostAllocation(session_, "cmdSave_Click frmPayment", account_, trans_, allocation);
  // A refusal is retried once, and only when no zero-balance status was set; a second refusal
  // stays, as the switch below shows.
  if (posted.posted.outcome == PostingOutcome::Refused && allocation.statusAtZero == 0) {
    // Another workstation's posting brought the balance to exactly this payment.
    money_ = posted.posted.money;
    allocation.statusAtZero = AskCategoryPaid(session_) == Answer::Yes ? kPaid : kZeroBalance;
    posted = PostAllocation(session_, "cmdSave_Click frmPayment", account_, trans_, allocation);
  }
  // Refused and Failed stay with no box shown from here.
  switch (posted.posted.outcome) {
    case PostingOutcome::Posted: break;
    case PostingOutcome::AccountGone: MsgAccountGone(session_); return PaymentStep::Stay;
    case PostingOutcome::ReadOnly: MsgReadOnly(session_); return PaymentStep::Stay;
    case PostingOutcome::Refused:
    case PostingOutcome::Failed: return PaymentStep::Stay;
  }
  money_ = posted.posted.money;
  if (posted.record.TaxIncluded != Money())
    taxLine_ = " Amount: " + FormatCurrency(posted.record.AllocatedAmount - posted.record.TaxIncluded) +
               " + Tax: " + FormatCurrency(posted.record.TaxIncluded);
  else
    taxLine_.clear();
  // Receipt lines are kept only when the settings ask for receipts. The heading is added with the
  // first allocation, and a check number appears in it only for Check.
  if (session_.settings.askReceipt == 1) {
    if (receiptLines_.empty())
      receiptLines_.push_back(ReceiptHeading(session_.postingDate, money_.storedName, totalLabel(),
                                             payBy_ == PayBy::Check ? reference_ : "", total_));
    // Each allocation adds one line with the transaction number that posting returned.
    receiptLines_.push_back(ReceiptAllocationLine(posted.transactionNumber, chosen.name(), posted.record.AllocatedAmount));
  }
  // A confirmed overpayment takes unallocated below zero, and the payment is then recorded as
  // complete.
  unallocated_ -= payment_;
  payment_ = Money();
  category_ = 0;
  if (unallocated_ > Money()) {
    memo_.clear();
    caption_ = FormatCurrency(unallocated_) + " Unallocated Balance - Enter an Additional Payment";
    return PaymentStep::Allocated;
  }
  recorded_ = true;
  caption_ = "This Payment Has Been Recorded";
  if (session_.settings.askReceipt == 1) {
    session_.dialogs.beep();
    // receiptWanted_ is set only when the whole total has been allocated.
    receiptWanted_ =
        session_.dialogs.show({"Receipt", {"Do you want to Print A Receipt?"}, Buttons::YesNo}) == Answer::Yes;
  }
  return PaymentStep::Recorded;
}

bool PaymentEntry::mayClose() {
  // The <= lets a zero or negative unallocated balance close without a warning.
  if (recorded_ || unallocated_ <= Money()) return true;
  session_.dialogs.beep();
  return session_.dialogs.show({"Warning!", {"You have an", "Unallocated Balance!!"}, Buttons::OkCancel, Icon::Error,
                                Answer::Cancel}) == Answer::Ok;
}

// The stored name is cut to 27 characters; a check reference "1234" adds " #1234" after the label
// and before the total.
std::string ReceiptHeading(DayNumber date, std::string_view storedName, std::string_view totalLabel,
                           std::string_view checkReference, Money total) {
  std::string line = FormatMmmDdYyyy(date) + "  From: " + std::string(storedName.substr(0, 27)) + "   ";
  line += totalLabel;
  if (!checkReference.empty()) line += " #" + std::string(checkReference);
  return line + "  " + FormatCurrency(total);
}

// The name is padded or cut to kCategoryNameLength and the amount right-aligned in 9; transaction
// 57 starts "Tr 57 ".
std::string ReceiptAllocationLine(std::int64_t transactionNumber, std::string_view categoryName, Money allocated) {
  std::string name(categoryName.substr(0, kCategoryNameLength));
  name.resize(kCategoryNameLength, ' ');
  return "Tr " + std::to_string(transactionNumber) + " " + name + "  " + RightAligned(FormatCurrency(allocated), 9);
}

}  // namespace pv
