/*
 * Supplies the logic behind the Income Apportionment window. It counts TRANS.DAT and holds it
 * open, steps through and chooses transactions, builds the panel and grid texts, and saves one
 * apportion slot. The window calls RefuseNoTransactions first, then OpenApportionTrans. It later
 * hands that same RecordFile to SaveApportionSlot. The label, panel and row builders only format
 * records and touch no file.
 */
#include "ledgers/Apportionment.h"

#include <algorithm>
#include <cstdio>

#include "billing/TransactionFile.h"
#include "records/DateInput.h"
#include "records/Dates.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/TypedNumber.h"

namespace pv {
namespace {

// Text wider than `width` comes back whole, so a long amount widens its column and is never cut.
std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string FiveDigits(int number) {
  char text[16];
  // Zero-padded to five digits: 101 gives "00101" and 7 gives "00007"; longer numbers keep all
  // their digits.
  std::snprintf(text, sizeof text, "%05d", number);
  return text;
}

// "###,##0.00": the currency format without its sign of money.
std::string GroupedAmount(Money amount) {
  std::string text = FormatCurrency(amount);
  // Every '$' is removed wherever it stands, and the rest of FormatCurrency's text is kept as it
  // is.
  text.erase(std::remove(text.begin(), text.end(), '$'), text.end());
  return text;
}

}  // namespace

ApportionCategoryLabels MakeApportionCategoryLabels(const IncomeCategoryTable& categories,
                                                    const NonStudentCategoryTable& nonStudent) {
  ApportionCategoryLabels labels;
  // Category i of MONTHS.DAT becomes label i + 1, so label 0 stays empty. Non-student names follow
  // from kNonStudentCategoryBase + 1, and any entry that is not filled stays empty.
  for (std::size_t i = 0; i < categories.size(); ++i) labels[i + 1] = categories[i].name();
  for (std::size_t i = 0; i < nonStudent.size(); ++i) labels[kNonStudentCategoryBase + 1 + i] = nonStudent[i].name;
  return labels;
}

std::string ApportionTimeLine(const LocalDateTime& now) {
  // The clock time is passed as seconds since midnight: 9:05:30 gives 9*3600 + 5*60 + 30 = 32730.
  return "Today is " + FormatMmmDdYyyy(DayFromCivil(now.date)) + " | " +
         FormatShortTime(now.hour * 3600 + now.minute * 60 + now.second);
}

bool RefuseNoTransactions(Session& session, std::string_view location) {
  const bool counted = FileRoutine(session, location, [&] {
    RecordFile trans;
    OpenAndLockTrans(session, trans);
    // The file is closed again at once, so this count does not keep the lock; OpenApportionTrans
    // takes the lock for the window.
    trans.close();
  });
  // The window may open only when the file routine succeeded and the count is positive; a failed
  // routine refuses as well.
  if (counted && session.transactionCount > 0) return false;
  MsgDataEntryProblem(session, "You have no income transactions, so\r\nthat Window is unavailable.");
  return true;
}

bool OpenApportionTrans(Session& session, RecordFile& trans) {
  return FileRoutine(session, "Form frmApportion1", [&] { OpenAndLockTrans(session, trans); });
}

std::int64_t NextTransaction(std::int64_t shown, std::int64_t count) {
  if (count < 1) return 0;
  // With count 5: shown 3 gives 4, shown 5 wraps to 1, and 0 or 9 give 1.
  return shown >= count || shown < 1 ? 1 : shown + 1;
}

std::int64_t PreviousTransaction(std::int64_t shown, std::int64_t count) {
  if (count < 1) return 0;
  // With count 5: shown 3 gives 2, shown 1 wraps to 5, and 0 or 9 give 5.
  return shown <= 1 || shown > count ? count : shown - 1;
}

std::int64_t ChosenTransaction(std::string_view answer, std::int64_t count, std::string& refusal) {
  refusal.clear();
  // An answer of only blanks and tabs is a cancel, not an error, so it gets no refusal.
  if (answer.find_first_not_of(" \t") == std::string_view::npos) return 0;
  const std::optional<std::int64_t> number = ReadTypedWhole(answer);
  if (!number || *number < 1) {
    refusal = "That is not a valid transaction number.";
    return 0;
  }
  if (*number > count) {
    refusal = "That is not a valid transaction.";
    return 0;
  }
  return *number;
}

TransactionPanel DescribeTransaction(std::int64_t number, const TransactionRecord& record,
                                     const ApportionCategoryLabels& labels) {
  TransactionPanel panel;
  panel.number = "Transaction No. " + std::to_string(number);
  panel.account = "Student/Family ";
  // A positive code is a student, a negative one a family (-7 gives "F-00007"), and 0 shows a
  // blank.
  if (record.AccountCode > 0)
    panel.account += "S-" + FiveDigits(record.AccountCode);
  else if (record.AccountCode < 0)
    panel.account += "F-" + FiveDigits(-static_cast<int>(record.AccountCode));
  else
    panel.account += " ";
  panel.date = " Date: " + FormatMmmDdYyyy(record.PostingDate);
  panel.memo = "Memo: " + record.PaymentMemo;
  panel.total = " Total Paid: " + FormatCurrency(record.DocumentTotal);
  const int category = record.CategoryNumber;
  // A category outside 1 to 30 leaves "Paid for: " with no label, so the labels array is never
  // read out of range.
  panel.paidFor = "Paid for: " + (category >= 1 && category <= 30 ? labels[static_cast<std::size_t>(category)] : "");
  panel.amount = " Amount: " + RightAligned(FormatCurrency(record.AllocatedAmount), 9);
  return panel;
}

std::vector<DistributionRow> DistributionRows(const TransactionRecord& record) {
  std::vector<DistributionRow> rows;
  // Every slot gets a row, including empty ones, which show class 0 and the zero amount.
  for (int slot = kFirstApportionSlot; slot <= kLastApportionSlot; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    rows.push_back({slot, RightAligned(std::to_string(record.ApportionClass[i]), 3),
                    RightAligned(GroupedAmount(record.ApportionAmount[i]), 10)});
  }
  return rows;
}

bool MayChangeDistribution(const TransactionRecord& record) { return !IsVoided(record); }

SlotSave SaveApportionSlot(Session& session, RecordFile& trans, std::int64_t number, int slot,
                           std::int16_t classNumber, Money amount, std::int64_t classCount,
                           TransactionRecord& saved) {
  // These checks need no file, so a bad entry is refused before TRANS.DAT is touched. The amount
  // must be from 0 to 9000.00; a zero amount may carry any class.
  if (session.accessMode == AccessMode::ReadOnly) return SlotSave::ReadOnly;
  if (amount < Money() || amount > kLargestApportionAmount) return SlotSave::NotAnAmount;
  // Money apportioned to no class would vanish from every report.
  if (amount != Money() && (classNumber < 1 || classNumber > classCount)) return SlotSave::NotAClass;
  if (slot < kFirstApportionSlot || slot > kLastApportionSlot) return SlotSave::Gone;
  // If the file routine stops before an outcome is set, Failed is returned and `saved` is left as
  // it was.
  SlotSave outcome = SlotSave::Failed;
  FileRoutine(session, "Form frmApportion1", [&] {
    if (!trans.locked()) trans.lock(session.dialogs);
    // The count is read again under the lock, so a number past the current end is reported as
    // Gone.
    session.transactionCount = trans.count();
    if (number < 1 || number > session.transactionCount) {
      outcome = SlotSave::Gone;
      return;
    }
    // The whole record is read again, so the other slots and fields are written back as stored,
    // not as last shown.
    TransactionRecord record = ReadTransaction(trans, number);
    if (!MayChangeDistribution(record)) {
      outcome = SlotSave::Voided;
      return;
    }
    const auto i = static_cast<std::size_t>(slot);
    // A zero amount clears the slot's class too, so an empty slot never keeps a class number.
    record.ApportionClass[i] = amount == Money() ? std::int16_t{0} : classNumber;
    record.ApportionAmount[i] = amount;
    WriteTransaction(trans, number, record);
    saved = record;
    outcome = SlotSave::Saved;
  });
  return outcome;
}

}  // namespace pv
