/*
 * Gives money-file tests a data folder below the program folder of the base fixture, plus static
 * builders for ledger entries and transaction records. Their encoders turn lists of these into the
 * byte strings a ledger file or TRANS.DAT holds.
 */
#pragma once
// A test with a data folder for the money files: account ledgers and TRANS.DAT.
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramFolderTest.h"
#include "billing/LedgerEntry.h"
#include "billing/TransactionRecord.h"
#include "records/FileNames.h"

namespace pv::test {

struct MoneyFilesTest : ProgramFolderTest {
  // The data folder is set on the session and created before any test body runs, so files named
  // through DataFile can be written straight away.
  MoneyFilesTest() {
    session.dataFolder = folder / "data";
    std::filesystem::create_directories(session.dataFolder);
  }
  std::filesystem::path DataFile(const std::string& name) const { return session.dataFolder / name; }
  std::filesystem::path TransPath() const { return DataFile(kTransFile.name); }

  static LedgerEntry Charge(int day, std::int16_t category, std::int64_t cents, const std::string& description) {
    return {DayFromCivil({2026, 9, day}), category, Money::FromCents(cents), description};
  }
  static std::string Entries(const std::vector<LedgerEntry>& entries) {
    std::string bytes;
    for (const LedgerEntry& e : entries) bytes += EncodeLedgerEntry(e);
    return bytes;
  }
  // The whole document total goes to one category: DocumentTotal and AllocatedAmount both come
  // from the same cents, so a payment of 2500 cents allocates 2500 to `category`.
  static TransactionRecord Payment(std::int16_t accountCode, std::int16_t category, std::int64_t cents,
                                   const std::string& reference = "Chk 1001") {
    TransactionRecord t;
    t.PostingDate = DayFromCivil({2026, 10, 1});
    t.AccountCode = accountCode;
    t.Reference = reference;
    t.DocumentTotal = Money::FromCents(cents);
    t.CategoryNumber = category;
    t.AllocatedAmount = Money::FromCents(cents);
    t.PaymentMemo = "Fall";
    t.PaymentMethod = static_cast<std::int16_t>(PaymentMethod::Check);
    return t;
  }
  // Encoded records are joined with nothing between them, in list order, so an empty list gives an
  // empty string.
  static std::string Records(const std::vector<TransactionRecord>& records) {
    std::string bytes;
    for (const TransactionRecord& t : records) bytes += EncodeTransactionRecord(t);
    return bytes;
  }
};

}  // namespace pv::test
