// The account ledger read from outside bytes: the first two bytes name the
// account code, the rest is split into a TRANS.DAT and a ledger file. The
// payments found by scanning the codes are those found by decoding every
// record, and every row and print line can be made.
#include "FuzzSupport.h"
#include "billing/AccountLedger.h"
#include "billing/LedgerFile.h"
#include "billing/TransactionFile.h"
#include "records/FileErrors.h"
#include "records/SharedFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = pv::fuzz::Bytes(data, size);
  if (bytes.size() < 4) return 0;
  const auto code = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[0]) |
                                              static_cast<unsigned char>(bytes[1]) << 8);
  const std::string_view rest = bytes.substr(3);
  const std::size_t split = static_cast<unsigned char>(bytes[2]) * pv::kTransactionRecordLength % (rest.size() + 1);
  const std::string_view trans = rest.substr(0, split);
  const std::string_view ledger = rest.substr(split);

  const std::vector<pv::NumberedTransaction> scanned = pv::PaymentsOf(trans, code);
  std::vector<pv::TransactionRecord> all;
  const std::int64_t count = pv::RecordCount(static_cast<std::int64_t>(trans.size()), pv::kTransactionRecordLength);
  for (std::int64_t n = 0; n < count; ++n)
    all.push_back(pv::DecodeTransactionRecord(trans.substr(static_cast<std::size_t>(n) * pv::kTransactionRecordLength)));
  const std::vector<pv::NumberedTransaction> decoded = code == 0 ? std::vector<pv::NumberedTransaction>{}
                                                                 : pv::SelectAccountPayments(all, code);
  pv::fuzz::Expect(scanned.size() == decoded.size(), "the scan finds the payments decoding finds");
  for (std::size_t i = 0; i < scanned.size(); ++i)
    pv::fuzz::Expect(scanned[i].number == decoded[i].number && scanned[i].record == decoded[i].record,
                     "the scan finds the payments decoding finds");

  std::vector<pv::LedgerEntry> entries;
  const std::int64_t entryCount = pv::RecordCount(static_cast<std::int64_t>(ledger.size()), pv::kLedgerEntryLength);
  for (std::int64_t n = 0; n < entryCount; ++n)
    entries.push_back(pv::DecodeLedgerEntry(ledger.substr(static_cast<std::size_t>(n) * pv::kLedgerEntryLength)));
  const pv::AccountLedger made = pv::MakeAccountLedger(entries, scanned);
  pv::CategoryNameLines names;
  names.fill("01 TUITION  ");
  for (const pv::LedgerRow& row : made.rows)
    pv::fuzz::Expect(pv::LedgerRowTexts(row, names).size() == pv::kLedgerColumns, "every row has its columns");
  pv::fuzz::Expect(pv::LedgerPrintLines(made, names).size() == made.rows.size(), "every row is printed");
  return 0;
}
