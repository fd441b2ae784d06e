/*
 * Reads, scans, rewrites and appends the fixed-length records of TRANS.DAT. The lower functions
 * take an already open RecordFile and rely on the caller holding the lock that OpenAndLockTrans
 * takes. The whole operations at the end wrap open, lock, act and close in a FileRoutine, and
 * capture their result in a local that keeps its empty default when the routine does not finish.
 * Transaction numbers run from 1, so record position i is transaction i + 1.
 * session.transactionCount holds the count seen under the lock and is raised by each append.
 */
#include "billing/TransactionFile.h"

#include <algorithm>

#include "records/DataFiles.h"
#include "records/FileErrors.h"
#include "records/FileRoutine.h"
#include "records/RecordFields.h"

namespace pv {
namespace {

// Where AccountCode lies in a record: a move of an account's payments changes
// these two bytes and keeps every other byte as it was.
constexpr std::size_t kAccountCodeOffset = 8;

}  // namespace

void OpenAndLockTrans(Session& session, RecordFile& trans) {
  // A failed open is thrown as OtherFileError for the enclosing file routine to deal with.
  if (!OpenTrans(session, trans)) throw OtherFileError("TRANS.DAT did not open");
  trans.lock(session.dialogs);
  // Other workstations may have added payments while this one waited.
  session.transactionCount = trans.count();
}

TransactionRecord ReadTransaction(const RecordFile& trans, std::int64_t number) {
  return DecodeTransactionRecord(trans.read(number));
}

std::vector<TransactionRecord> ReadTransactions(const RecordFile& trans) {
  const std::string bytes = trans.readAll();
  // RecordCount decides whether a trailing partial record counts. When it does,
  // DecodeTransactionRecord gets a short view and pads it with zero bytes.
  const std::int64_t count = RecordCount(static_cast<std::int64_t>(bytes.size()), kTransactionRecordLength);
  std::vector<TransactionRecord> records;
  records.reserve(static_cast<std::size_t>(count));
  for (std::int64_t n = 0; n < count; ++n) {
    const std::size_t at = static_cast<std::size_t>(n) * kTransactionRecordLength;
    records.push_back(DecodeTransactionRecord(std::string_view(bytes).substr(at)));
  }
  return records;
}

std::vector<NumberedTransaction> ReadPaymentsOf(const RecordFile& trans, std::int16_t accountCode) {
  std::vector<NumberedTransaction> payments;
  // Code 0 returns at once, before any read; IsPaymentOf would accept nothing for it anyway.
  if (accountCode == 0) return payments;
  // A megabyte at a time: a school's whole TRANS.DAT is never held at once.
  constexpr std::int64_t kRecordsARead = 3200;
  const std::int64_t count = trans.count();
  // One buffer is allocated and reused for every chunk; only its first `length` bytes are scanned
  // each time.
  std::string bytes(static_cast<std::size_t>(kRecordsARead) * kTransactionRecordLength, '\0');
  for (std::int64_t first = 0; first < count; first += kRecordsARead) {
    const auto length = static_cast<std::size_t>(std::min(kRecordsARead, count - first)) * kTransactionRecordLength;
    // A short last record reads as zero bytes past the end of the file.
    const std::size_t got =
        trans.readInto(first * static_cast<std::int64_t>(kTransactionRecordLength), bytes.data(), length);
    // Zeroes whatever the read left unfilled, so bytes from the previous chunk never pass for a
    // record of this one.
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(got, length)),
              bytes.begin() + static_cast<std::ptrdiff_t>(length), '\0');
    for (NumberedTransaction& payment : PaymentsOf(std::string_view(bytes).substr(0, length), accountCode)) {
      // PaymentsOf numbers from 1 within the chunk, so adding the chunk's first position gives the
      // file-wide number: the 5th record of the chunk starting at 3200 is transaction 3205.
      payment.number += first;
      payments.push_back(std::move(payment));
    }
  }
  return payments;
}

std::vector<NumberedTransaction> PaymentsOf(std::string_view all, std::int16_t accountCode) {
  std::vector<NumberedTransaction> payments;
  if (accountCode == 0) return payments;
  const std::int64_t count = RecordCount(static_cast<std::int64_t>(all.size()), kTransactionRecordLength);
  for (std::int64_t n = 0; n < count; ++n) {
    const std::size_t at = static_cast<std::size_t>(n) * kTransactionRecordLength;
    // A short last record's missing code bytes read as zero: no account's.
    if (at + kAccountCodeOffset + 2 > all.size() || GetInt16(all.substr(at + kAccountCodeOffset, 2), 0) != accountCode)
      continue;
    TransactionRecord record = DecodeTransactionRecord(all.substr(at));
    // The decoded record must still pass IsPaymentOf, which drops voided records and non-student
    // income that share the code.
    if (IsPaymentOf(record, accountCode)) payments.push_back({n + 1, std::move(record)});
  }
  return payments;
}

void WriteTransaction(RecordFile& trans, std::int64_t number, const TransactionRecord& record) {
  trans.write(number, EncodeTransactionRecord(record));
}

std::int64_t AppendTransaction(Session& session, RecordFile& trans, const TransactionRecord& record) {
  const std::int64_t number = trans.append(EncodeTransactionRecord(record));
  session.transactionCount = number;
  return number;
}

bool IsPaymentOf(const TransactionRecord& record, std::int16_t accountCode) {
  // Category 0 is a void, and categories above kNonStudentCategoryBase are non-student income, so
  // neither ever belongs to an account.
  return accountCode != 0 && record.AccountCode == accountCode && !IsVoided(record) &&
         record.CategoryNumber >= 1 && record.CategoryNumber <= kNonStudentCategoryBase;
}

std::vector<NumberedTransaction> SelectAccountPayments(const std::vector<TransactionRecord>& records,
                                                       std::int16_t accountCode) {
  std::vector<NumberedTransaction> payments;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (IsPaymentOf(records[i], accountCode))
      payments.push_back({static_cast<std::int64_t>(i) + 1, records[i]});
  return payments;
}

std::int64_t MoveAccountPayments(RecordFile& trans, std::int16_t fromCode, std::int16_t toCode) {
  if (fromCode == 0 || toCode == 0) throw OtherFileError("no account to move payments from or to");
  const std::string bytes = trans.readAll();
  const std::int64_t count = RecordCount(static_cast<std::int64_t>(bytes.size()), kTransactionRecordLength);
  std::int64_t moved = 0;
  for (std::int64_t n = 1; n <= count; ++n) {
    const std::size_t at = static_cast<std::size_t>(n - 1) * kTransactionRecordLength;
    std::string record(std::string_view(bytes).substr(at, kTransactionRecordLength));
    // A short last record is padded to full length with zero bytes, so its code can be read and a
    // whole record written back.
    record.resize(kTransactionRecordLength, '\0');
    if (GetInt16(record, kAccountCodeOffset) != fromCode) continue;
    PutInt16(record, kAccountCodeOffset, toCode);
    // Each changed record is written in place at its own number, so the file never grows and
    // unchanged records are not touched.
    trans.write(n, record);
    ++moved;
  }
  return moved;
}

std::vector<TransactionRecord> ReadAllTransactions(Session& session, std::string_view location) {
  std::vector<TransactionRecord> records;
  FileRoutine(session, location, [&] {
    RecordFile trans;
    OpenAndLockTrans(session, trans);
    records = ReadTransactions(trans);
    trans.close();
  });
  return records;
}

std::optional<TransactionRecord> ReadOneTransaction(Session& session, std::string_view location,
                                                    std::int64_t number) {
  std::optional<TransactionRecord> record;
  FileRoutine(session, location, [&] {
    RecordFile trans;
    OpenAndLockTrans(session, trans);
    // The number is checked against the count read under the lock; out of range leaves the result
    // empty.
    if (number < 1 || number > session.transactionCount) return;
    record = ReadTransaction(trans, number);
    trans.close();
  });
  return record;
}

bool RewriteTransaction(Session& session, std::string_view location, std::int64_t number,
                        const TransactionRecord& record) {
  bool written = false;
  FileRoutine(session, location, [&] {
    RecordFile trans;
    OpenAndLockTrans(session, trans);
    // Records are never added by a rewrite: past the end would leave a gap.
    if (number < 1 || number > session.transactionCount) return;
    WriteTransaction(trans, number, record);
    trans.close();
    written = true;
  });
  return written;
}

std::int64_t AppendTransactions(Session& session, std::string_view location,
                                const std::vector<TransactionRecord>& records) {
  std::int64_t first = 0;
  FileRoutine(session, location, [&] {
    // An empty list returns before the file is even opened, so 0 comes back.
    if (records.empty()) return;
    RecordFile trans;
    OpenAndLockTrans(session, trans);
    // Only the first number is kept; because all appends happen under one lock, the rest follow it
    // by one each.
    first = AppendTransaction(session, trans, records.front());
    for (std::size_t i = 1; i < records.size(); ++i) AppendTransaction(session, trans, records[i]);
    trans.close();
  });
  return first;
}

std::vector<NumberedTransaction> ReadAccountPayments(Session& session, std::string_view location,
                                                     std::int16_t accountCode) {
  // Reads the whole file through ReadAllTransactions and then selects from it, whereas
  // ReadPaymentsOf scans an already open file a chunk at a time.
  return SelectAccountPayments(ReadAllTransactions(session, location), accountCode);
}

}  // namespace pv
