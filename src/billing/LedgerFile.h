#pragma once
// An account's ledger file, ST<n>.DAT or FM<n>.DAT in the data folder, as every
// reader and writer uses it: opened, locked, read or written by entry number,
// and closed again within one operation. An account that has never been
// charged has no ledger file; only a writer creates one.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "billing/LedgerEntry.h"
#include "records/Session.h"
#include "records/SharedFile.h"

namespace pv {

std::filesystem::path LedgerPath(const Session& session, AccountKind kind, std::int16_t number);

// True when the account has a ledger file (or the question cannot be answered).
bool LedgerFileExists(const Session& session, AccountKind kind, std::int16_t number);

// Within a caller's file routine.

// Opens and locks the account's ledger to write, created empty when missing.
void OpenLedger(Session& session, RecordFile& ledger, AccountKind kind, std::int16_t number);
// Opens and locks the account's ledger as it stands (`mode` ReadOnlyExisting to
// read, ReadWriteExisting to change or remove it). False, with nothing created
// and `ledger` closed, when the account has no ledger file.
bool OpenExistingLedger(Session& session, RecordFile& ledger, AccountKind kind, std::int16_t number,
                        OpenMode mode = OpenMode::ReadOnlyExisting);

// Every entry of an open ledger, in posting order, in one read.
std::vector<LedgerEntry> ReadLedgerEntries(const RecordFile& ledger);
// Entry n (from 1); past the end an entry of zero bytes.
LedgerEntry ReadLedgerEntry(const RecordFile& ledger, std::int64_t entryNumber);
void WriteLedgerEntry(RecordFile& ledger, std::int64_t entryNumber, const LedgerEntry& entry);
// Adds the entry after the last one, counted under the lock; returns its number.
std::int64_t AppendLedgerEntry(RecordFile& ledger, const LedgerEntry& entry);
// The whole ledger replaced by `entries` in one crash-safe step. Requires the lock.
void ReplaceLedgerEntries(RecordFile& ledger, const std::vector<LedgerEntry>& entries);
// The ledger's file removed while its lock is held; `ledger` is closed.
void RemoveLedger(RecordFile& ledger);

// Whole operations: each opens, locks, acts and closes as the file routine
// named by `location`, and ends quietly (false, 0 or empty) on a failure.

// The account's entries; none, and no file made, when it has never been charged.
std::vector<LedgerEntry> ReadLedger(Session& session, std::string_view location, AccountKind kind,
                                    std::int16_t number);
std::int64_t CountLedgerEntries(Session& session, std::string_view location, AccountKind kind,
                                std::int16_t number);
// Returns the new entry's number; the first charge creates the file.
std::int64_t AppendToLedger(Session& session, std::string_view location, AccountKind kind,
                            std::int16_t number, const LedgerEntry& entry);
// A changed charge, rewritten in its place; false when there is no such entry.
bool RewriteLedgerEntry(Session& session, std::string_view location, AccountKind kind,
                        std::int16_t number, std::int64_t entryNumber, const LedgerEntry& entry);
// A voided charge: the file rewritten without entry n, the later ones moving up.
bool DeleteLedgerEntry(Session& session, std::string_view location, AccountKind kind,
                       std::int16_t number, std::int64_t entryNumber);
// True also when there was no file to remove.
bool RemoveLedgerFile(Session& session, std::string_view location, AccountKind kind,
                      std::int16_t number);

}  // namespace pv
