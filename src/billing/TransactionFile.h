#pragma once
// TRANS.DAT as every reader and writer uses it: one record per allocation of a
// payment, numbered by transaction number, appended at the end and never
// removed or moved; a change or a void rewrites a record in its place.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "billing/TransactionRecord.h"
#include "records/Session.h"
#include "records/SharedFile.h"

namespace pv {

// A record with its transaction number.
struct NumberedTransaction {
  std::int64_t number = 0;
  TransactionRecord record;
};

// Within a caller's file routine.

// Opens and locks TRANS.DAT (created empty when missing) and sets the
// transaction count from the file as it is under the lock.
void OpenAndLockTrans(Session& session, RecordFile& trans);

// Record n; past the end a record of zero bytes.
TransactionRecord ReadTransaction(const RecordFile& trans, std::int64_t number);
// Every record, 1 to the count (`result[i]` is transaction i + 1), in one read.
std::vector<TransactionRecord> ReadTransactions(const RecordFile& trans);
void WriteTransaction(RecordFile& trans, std::int64_t number, const TransactionRecord& record);
// Adds the record after the last one, counted under the lock, and raises the
// transaction count to it; returns its transaction number.
std::int64_t AppendTransaction(Session& session, RecordFile& trans, const TransactionRecord& record);

// Every record whose AccountCode is `fromCode` rewritten with `toCode`, read in
// one read and only the changed records written; returns how many. Neither
// code may be 0 (that would take in non-student income and voided payments).
// Requires the lock.
std::int64_t MoveAccountPayments(RecordFile& trans, std::int16_t fromCode, std::int16_t toCode);

// True when the record is a payment of the account whose AccountCode is
// `accountCode` (the student number, or minus the family number). A voided
// record is the payment of no account.
bool IsPaymentOf(const TransactionRecord& record, std::int16_t accountCode);
// The payments of one account among `records` (record i is transaction i + 1).
std::vector<NumberedTransaction> SelectAccountPayments(const std::vector<TransactionRecord>& records,
                                                       std::int16_t accountCode);

// The payments of one account in an open TRANS.DAT, read a part at a time;
// only the records carrying the account's code are decoded.
std::vector<NumberedTransaction> ReadPaymentsOf(const RecordFile& trans, std::int16_t accountCode);
// The same from the file's bytes (a short last record counts when the count
// rounds it in, its missing bytes read as zero bytes).
std::vector<NumberedTransaction> PaymentsOf(std::string_view transBytes, std::int16_t accountCode);

// Whole operations: each opens, locks, acts and closes as the file routine
// named by `location`, and ends quietly (false, 0 or empty) on a failure.

std::vector<TransactionRecord> ReadAllTransactions(Session& session, std::string_view location);
// Nothing when there is no record n.
std::optional<TransactionRecord> ReadOneTransaction(Session& session, std::string_view location,
                                                    std::int64_t number);
// False when there is no record n to rewrite.
bool RewriteTransaction(Session& session, std::string_view location, std::int64_t number,
                        const TransactionRecord& record);
// The allocations of one payment, appended under one lock so that they carry
// consecutive transaction numbers; returns the first number, 0 when nothing
// was written.
std::int64_t AppendTransactions(Session& session, std::string_view location,
                                const std::vector<TransactionRecord>& records);
std::vector<NumberedTransaction> ReadAccountPayments(Session& session, std::string_view location,
                                                     std::int16_t accountCode);

}  // namespace pv
