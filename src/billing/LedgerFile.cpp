/*
 * Opens, locks, reads and rewrites an account's ledger file as fixed-length entries. The lower
 * functions act on a RecordFile inside a caller's file routine. Each whole operation wraps one
 * FileRoutine, opens with OpenLedger (which creates the file) or OpenExistingLedger (which does
 * not), acts under the lock and closes. Only an OtherFileError on a path that then no longer
 * exists counts as no ledger, and the operation ends with its default result.
 */
#include "billing/LedgerFile.h"

#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"

namespace pv {
namespace {

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec) || ec;  // an unanswerable question is not "missing"
}

}  // namespace

std::filesystem::path LedgerPath(const Session& session, AccountKind kind, std::int16_t number) {
  return session.dataFolder / LedgerFileName(kind, number);
}

bool LedgerFileExists(const Session& session, AccountKind kind, std::int16_t number) {
  return FileExists(LedgerPath(session, kind, number));
}

void OpenLedger(Session& session, RecordFile& ledger, AccountKind kind, std::int16_t number) {
  ledger.open(LedgerPath(session, kind, number), kLedgerRecordLength);
  ledger.lock(session.dialogs);
}

bool OpenExistingLedger(Session& session, RecordFile& ledger, AccountKind kind, std::int16_t number,
                        OpenMode mode) {
  const std::filesystem::path path = LedgerPath(session, kind, number);
  try {
    ledger.open(path, kLedgerRecordLength, mode);
    // Another workstation may remove the file while this one waits for it.
    ledger.lock(session.dialogs);
  } catch (const PathNotFound&) {
    // A missing path is rethrown, not taken as an account without a ledger.
    throw;
  } catch (const FileNotUsable&) {
    // The system refused (a failing disk): not the same as no ledger.
    throw;
  } catch (const OtherFileError&) {
    // The file counts as absent only if it is gone after the error; FileExists treats an
    // unanswerable check as present, so that case rethrows too.
    if (FileExists(path)) throw;
    ledger.close();
    return false;
  }
  return true;
}

std::vector<LedgerEntry> ReadLedgerEntries(const RecordFile& ledger) {
  const std::string bytes = ledger.readAll();
  const std::int64_t count = RecordCount(static_cast<std::int64_t>(bytes.size()), kLedgerEntryLength);
  std::vector<LedgerEntry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (std::int64_t n = 0; n < count; ++n) {
    const std::size_t at = static_cast<std::size_t>(n) * kLedgerEntryLength;
    // Decoding from each offset to the end of the bytes works because DecodeLedgerEntry takes only
    // the first 34 bytes it is given.
    entries.push_back(DecodeLedgerEntry(std::string_view(bytes).substr(at)));
  }
  return entries;
}

LedgerEntry ReadLedgerEntry(const RecordFile& ledger, std::int64_t entryNumber) {
  return DecodeLedgerEntry(ledger.read(entryNumber));
}

void WriteLedgerEntry(RecordFile& ledger, std::int64_t entryNumber, const LedgerEntry& entry) {
  ledger.write(entryNumber, EncodeLedgerEntry(entry));
}

std::int64_t AppendLedgerEntry(RecordFile& ledger, const LedgerEntry& entry) {
  return ledger.append(EncodeLedgerEntry(entry));
}

void ReplaceLedgerEntries(RecordFile& ledger, const std::vector<LedgerEntry>& entries) {
  std::string bytes;
  bytes.reserve(entries.size() * kLedgerEntryLength);
  for (const LedgerEntry& entry : entries) bytes += EncodeLedgerEntry(entry);
  ledger.replace(bytes);
}

void RemoveLedger(RecordFile& ledger) {
  // Removed under the lock: a workstation waiting for the lock finds the name
  // gone when it gets it, and opens the file again as its routine asks.
  std::error_code ec;
  // The error is kept until after close, so the file is closed whether or not the removal
  // succeeded.
  std::filesystem::remove(ledger.path(), ec);
  ledger.close();
  if (ec) throw OtherFileError("cannot remove " + ledger.path().string() + ": " + ec.message());
}

std::vector<LedgerEntry> ReadLedger(Session& session, std::string_view location, AccountKind kind,
                                    std::int16_t number) {
  std::vector<LedgerEntry> entries;
  FileRoutine(session, location, [&] {
    RecordFile ledger;
    // With no ledger file, entries stays empty and nothing is created.
    if (!OpenExistingLedger(session, ledger, kind, number)) return;
    entries = ReadLedgerEntries(ledger);
    ledger.close();
  });
  return entries;
}

std::int64_t CountLedgerEntries(Session& session, std::string_view location, AccountKind kind,
                                std::int16_t number) {
  std::int64_t count = 0;
  FileRoutine(session, location, [&] {
    RecordFile ledger;
    if (!OpenExistingLedger(session, ledger, kind, number)) return;
    // Counted while the lock is held, so no other workstation's append is half-counted.
    count = ledger.count();
    ledger.close();
  });
  return count;
}

std::int64_t AppendToLedger(Session& session, std::string_view location, AccountKind kind,
                            std::int16_t number, const LedgerEntry& entry) {
  std::int64_t entryNumber = 0;
  FileRoutine(session, location, [&] {
    RecordFile ledger;
    // OpenLedger creates the file on the first charge, so an append has no no-ledger case.
    OpenLedger(session, ledger, kind, number);
    entryNumber = AppendLedgerEntry(ledger, entry);
    ledger.close();
  });
  return entryNumber;
}

bool RewriteLedgerEntry(Session& session, std::string_view location, AccountKind kind,
                        std::int16_t number, std::int64_t entryNumber, const LedgerEntry& entry) {
  bool written = false;
  FileRoutine(session, location, [&] {
    RecordFile ledger;
    if (!OpenExistingLedger(session, ledger, kind, number, OpenMode::ReadWriteExisting)) return;
    // Past the end would leave a gap of zero entries before it.
    if (entryNumber < 1 || entryNumber > ledger.count()) return;
    // Only an existing entry is overwritten, so the file's length never changes here.
    WriteLedgerEntry(ledger, entryNumber, entry);
    ledger.close();
    // Set only after close, so a throw from the write or the close leaves the result false.
    written = true;
  });
  return written;
}

bool DeleteLedgerEntry(Session& session, std::string_view location, AccountKind kind,
                       std::int16_t number, std::int64_t entryNumber) {
  bool deleted = false;
  FileRoutine(session, location, [&] {
    RecordFile ledger;
    if (!OpenExistingLedger(session, ledger, kind, number, OpenMode::ReadWriteExisting)) return;
    std::vector<LedgerEntry> entries = ReadLedgerEntries(ledger);
    // entryNumber counts from 1, and an out-of-range number leaves the file untouched. Deleting
    // entry 2 of 3 rewrites the file as entries 1 and 3, the old third becoming number 2.
    if (entryNumber < 1 || entryNumber > static_cast<std::int64_t>(entries.size())) return;
    entries.erase(entries.begin() + (entryNumber - 1));
    ReplaceLedgerEntries(ledger, entries);
    ledger.close();
    deleted = true;
  });
  return deleted;
}

bool RemoveLedgerFile(Session& session, std::string_view location, AccountKind kind,
                      std::int16_t number) {
  // Returns FileRoutine's own result rather than a flag set in the lambda, so the early return for
  // a missing ledger still counts as success.
  return FileRoutine(session, location, [&] {
    RecordFile ledger;
    if (!OpenExistingLedger(session, ledger, kind, number, OpenMode::ReadWriteExisting)) return;
    RemoveLedger(ledger);
  });
}

}  // namespace pv
