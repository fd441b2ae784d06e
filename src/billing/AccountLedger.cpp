/*
 * Builds an account's ledger from its ledger-file charges and its TRANS.DAT payments, and formats
 * it for the list and the printout. LoadAccountLedger reads the two files in separate file
 * routines, payments first, and hands what it got to MakeAccountLedger; the row and print
 * formatters then work only on that in-memory ledger. The two commands at the end post through
 * PostToAccount, so their balance and status changes are made on the account record read again
 * under its lock.
 */
#include "billing/AccountLedger.h"

#include <algorithm>
#include <cstdio>

#include "billing/LedgerFile.h"
#include "records/FileRoutine.h"
#include "records/MoneyText.h"

namespace pv {
namespace {

constexpr std::size_t kAmountWidth = 8;
constexpr char kPaymentMark = '\xBB';  // "»" in Windows-1252

std::string RightAligned(std::string text, std::size_t width) {
  // Only pads: text already at or over the width comes back unchanged, so a wide amount widens its
  // column.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

const std::string& NameLine(const CategoryNameLines& names, int category) {
  static const std::string none(12, ' ');
  // Categories outside 1..kLastCategory get twelve spaces instead of indexing the names, keeping
  // the print columns in line.
  if (category < 1 || category > kLastCategory) return none;
  return names[static_cast<std::size_t>(category)];
}

}  // namespace

std::string LedgerDate(DayNumber day) {
  const CivilDate date = CivilFromDay(day);
  char text[16];
  // The year is cut to four digits so the text fits the buffer; 5 March 2024 reads "2024-03/05".
  std::snprintf(text, sizeof text, "%04d-%02d/%02d", date.year % 10000, date.month, date.day);
  return text;
}

std::string LedgerAmount(Money amount) {
  std::string fixed = FormatMoneyFixed(amount);
  const bool negative = !fixed.empty() && fixed.front() == '-';
  // The sign comes off first so it is not counted among the digits that get commas.
  if (negative) fixed.erase(0, 1);
  const std::size_t point = fixed.find('.');
  // Commas go in right to left from the decimal point, so an insert never moves the positions
  // still to come: "1234567.89" has its point at 7, takes a comma at 4 ("1234,567.89"), then at 1
  // ("1,234,567.89"), and stops there.
  for (std::size_t at = point; at > 3; at -= 3) fixed.insert(at - 3, 1, ',');
  if (negative) fixed.insert(0, 1, '-');
  return RightAligned(fixed, kAmountWidth);
}

AccountLedger MakeAccountLedger(const std::vector<LedgerEntry>& entries,
                                const std::vector<NumberedTransaction>& payments) {
  AccountLedger ledger;
  ledger.rows.reserve(entries.size() + payments.size());
  std::int64_t n = 0;
  for (const LedgerEntry& entry : entries) {
    LedgerRow row;
    // Charges are numbered 1, 2, 3 and on in file order; payments keep their own transaction
    // numbers.
    row.number = ++n;
    row.date = entry.EntryDate;
    row.category = entry.EntryCategory;
    row.charge = entry.EntryAmount;
    row.memo = entry.EntryDescription;
    ledger.totalCharges += entry.EntryAmount;
    ledger.rows.push_back(std::move(row));
  }
  for (const NumberedTransaction& payment : payments) {
    const TransactionRecord& t = payment.record;
    LedgerRow row;
    row.payment = true;
    row.number = payment.number;
    row.date = t.PostingDate;
    row.category = t.CategoryNumber;
    row.paid = t.AllocatedAmount;
    row.totalPaid = t.DocumentTotal;
    row.method = t.PaymentMethod;
    row.reference = t.Reference;
    row.memo = t.PaymentMemo;
    ledger.totalPayments += t.AllocatedAmount;
    ledger.rows.push_back(std::move(row));
  }
  return ledger;
}

bool LoadAccountLedger(Session& session, const AccountRef& account, AccountLedger& ledger) {
  // TRANS.DAT first, and never while the account file is held.
  std::vector<NumberedTransaction> payments;
  // Both routines run even when the first fails, and the ledger is built from whatever each read,
  // so a failed read shows as missing rows along with a false return.
  const bool paymentsRead = FileRoutine(session, "LoadPayments frmAcctLedger", [&] {
    RecordFile trans;
    OpenAndLockTrans(session, trans);
    payments = ReadPaymentsOf(trans, AccountCodeOf(account));
    trans.close();
  });
  std::vector<LedgerEntry> entries;
  const bool chargesRead = FileRoutine(session, "LoadCharges frmAcctLedger", [&] {
    RecordFile file;
    // A missing ledger file leaves no charges and is not created.
    if (!OpenExistingLedger(session, file, account.kind, account.number)) return;
    entries = ReadLedgerEntries(file);
    file.close();
  });
  ledger = MakeAccountLedger(entries, payments);
  return paymentsRead && chargesRead;
}

std::vector<std::string> LedgerRowTexts(const LedgerRow& row, const CategoryNameLines& names) {
  const std::string name = ShownCategoryName(NameLine(names, row.category));
  // A charge leaves the paid, total paid, method and reference columns empty, so all nine columns
  // keep their positions.
  if (!row.payment)
    return {std::to_string(row.number), LedgerDate(row.date), name, LedgerAmount(row.charge), {}, {}, {}, {},
            row.memo};
  return {std::string(1, kPaymentMark) + std::to_string(row.number),
          LedgerDate(row.date),
          name,
          {},
          LedgerAmount(row.paid),
          LedgerAmount(row.totalPaid),
          PaymentMethodName(row.method),
          row.reference,
          row.memo};
}

std::vector<std::string> LedgerPrintLines(const AccountLedger& ledger, const CategoryNameLines& names) {
  std::vector<std::string> lines;
  lines.reserve(ledger.rows.size());
  for (const LedgerRow& row : ledger.rows) {
    // Every line starts with the ten-character date, so the text sort below puts lines in date
    // order; lines of one date then fall by category name and the text after it.
    const std::string start = LedgerDate(row.date) + "  " + NameLine(names, row.category);
    if (row.payment)
      lines.push_back(start + "-" + std::string(14, ' ') + LedgerAmount(row.paid) + " " + LedgerAmount(row.totalPaid) +
                      "    " + row.reference + "  " + row.memo);
    else
      lines.push_back(start + "   " + LedgerAmount(row.charge) + std::string(43, ' ') + row.memo);
  }
  std::stable_sort(lines.begin(), lines.end());
  return lines;
}

Posted ChangeCategoryStatus(Session& session, AccountRef& account, int category, char letter) {
  // An out-of-range category is refused before any file is opened.
  if (category < 1 || category > kLastCategory) return {PostingOutcome::Refused, {}};
  const auto c = static_cast<std::size_t>(category);
  return PostToAccount(session, "cmdMenu_Click frmAcctLedger", account, [&](AccountMoney& money) {
    money.balance[c] = Money();
    money.status[c] = letter;
    return true;
  });
}

Posted DeleteAllCharges(Session& session, AccountRef& account) {
  // Read-only access is refused before TRANS.DAT is even read.
  if (session.accessMode == AccessMode::ReadOnly) return {PostingOutcome::ReadOnly, {}};
  std::vector<NumberedTransaction> payments;
  // Payments are read, and TRANS.DAT let go, before PostToAccount takes the account file, keeping
  // TRANS.DAT ahead of the account file in lock order.
  if (!FileRoutine(session, "DeleteAll", [&] {
        RecordFile trans;
        OpenAndLockTrans(session, trans);
        payments = ReadPaymentsOf(trans, AccountCodeOf(account));
        trans.close();
      }))
    return {PostingOutcome::Failed, {}};
  return PostToAccount(
      session, "DeleteAll", account,
      [&](AccountMoney& money) {
        for (int c = 1; c <= kLastCategory; ++c) {
          money.balance[static_cast<std::size_t>(c)] = Money();
          money.status[static_cast<std::size_t>(c)] = kNaturalState;
        }
        // Each payment moves its category below zero: payments of 50 and 30 in category 3 leave
        // -80 with status '-'. Payments naming a category out of range are skipped.
        for (const NumberedTransaction& payment : payments) {
          const int c = payment.record.CategoryNumber;
          if (c < 1 || c > kLastCategory) continue;
          money.balance[static_cast<std::size_t>(c)] -= payment.record.AllocatedAmount;
          money.status[static_cast<std::size_t>(c)] = kCreditBalance;
        }
        return true;
      },
      [&] {
        // Runs after the record is written; if removing the ledger throws, the posting writes the
        // record back as it was. A missing ledger leaves nothing to remove.
        RecordFile ledger;
        if (OpenExistingLedger(session, ledger, account.kind, account.number, OpenMode::ReadWriteExisting))
          RemoveLedger(ledger);
      });
}

}  // namespace pv
