#pragma once
// Apportioning tuition income: how much of each payment is credited to which
// class, in the apportion slots 1 to 25 of its TransactionRecord. The Income
// Apportionment window holds TRANS.DAT locked from its opening to its closing,
// so no payment is posted or changed meanwhile; a slot's change is still made
// to the record read again under that lock, and only that slot changes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "billing/IncomeCategories.h"
#include "billing/TransactionRecord.h"
#include "records/Clock.h"
#include "records/Money.h"
#include "records/Session.h"
#include "records/SharedFile.h"

namespace pv {

inline constexpr int kFirstApportionSlot = 1;
inline constexpr int kLastApportionSlot = kApportionSlots - 1;  // 25
inline constexpr Money kLargestApportionAmount = Money::FromCents(900000);  // 9000.00

// The labels of categories 1 to 30 (entry 0 empty): the 9-character names of
// MONTHS.DAT (1 to 20) and NSIC.DAT (21 to 30).
using ApportionCategoryLabels = std::array<std::string, 31>;
ApportionCategoryLabels MakeApportionCategoryLabels(const IncomeCategoryTable& categories,
                                                    const NonStudentCategoryTable& nonStudent);

// "Today is Dec 12 2026 | 9:05a".
std::string ApportionTimeLine(const LocalDateTime& now);

// Before the window opens: TRANS.DAT counted (as the file routine
// `location`); with no transactions, or when it cannot be counted, the data-entry
// problem message "You have no income transactions, so that Window is
// unavailable." and true.
bool RefuseNoTransactions(Session& session, std::string_view location);

// Opens and locks TRANS.DAT for the window's whole life ("Form frmApportion1")
// and sets the transaction count; false when the file work failed quietly.
bool OpenApportionTrans(Session& session, RecordFile& trans);

// The transaction Next and Previous show: after the last comes the first,
// before the first the last; 0 when there are no transactions.
std::int64_t NextTransaction(std::int64_t shown, std::int64_t count);
std::int64_t PreviousTransaction(std::int64_t shown, std::int64_t count);

// The answer to "Find / Select A Transaction": any whole number from 1 to the
// count. `refusal` gets the sentence for a wrong one ("That is not a valid
// transaction number." for no number or one below 1, "That is not a valid
// transaction." above the count); 0 with no refusal for an empty answer.
std::int64_t ChosenTransaction(std::string_view answer, std::int64_t count, std::string& refusal);

// The lines of the transaction panel.
struct TransactionPanel {
  std::string number;    // "Transaction No. 12"
  std::string account;   // "Student/Family S-00101", "F-00007" or a blank
  std::string date;      // " Date: Oct 01 2024"
  std::string memo;      // "Memo: ..."
  std::string total;     // " Total Paid: $30.00"
  std::string paidFor;   // "Paid for: TUITION  "
  std::string amount;    // " Amount: " and the amount right-aligned in 9
};
TransactionPanel DescribeTransaction(std::int64_t number, const TransactionRecord& record,
                                     const ApportionCategoryLabels& labels);

// One row of the distribution grid: the class right-aligned in 3, the amount
// as "###,##0.00" right-aligned in 10.
struct DistributionRow {
  int slot = 0;
  std::string classText;
  std::string amountText;
};
// Slots 1 to 25 in order.
std::vector<DistributionRow> DistributionRows(const TransactionRecord& record);

// A voided payment's distribution is shown but never changed.
bool MayChangeDistribution(const TransactionRecord& record);

enum class SlotSave {
  Saved,
  ReadOnly,      // read-only access
  NotAnAmount,   // below 0 or above 9000
  NotAClass,     // an amount with no class from 1 to the class count
  Voided,        // the payment was voided
  Gone,          // no such transaction or slot
  Failed,        // the file work failed quietly
};
// Slot `slot` of transaction `number` set to `classNumber` and `amount` (an
// amount of 0 empties the slot, class and all) in the record read again from
// the held TRANS.DAT, which is written back whole at its number. `classCount`:
// the classes of CLASS.DAT. `saved` becomes the record as written.
SlotSave SaveApportionSlot(Session& session, RecordFile& trans, std::int64_t number, int slot,
                           std::int16_t classNumber, Money amount, std::int64_t classCount,
                           TransactionRecord& saved);

}  // namespace pv
