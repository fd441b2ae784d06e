/*
 * Carries out postings to a student or family account record. Two trait structs give the two
 * record kinds one face, and the template PostUnderLock does the work under the account file's
 * hold. It finds the record again, takes its money and applies the change, then writes the record
 * and the posting's files in the order the steps ask, undoing the first write when the second
 * throws. Run wraps that in a file routine; ReadAccount, PostToAccount and PostFilesFirst all go
 * through it, and the last two refuse read-only access before any file is touched.
 */
#include "billing/AccountPosting.h"

#include "billing/LedgerFile.h"
#include "billing/TransactionRecord.h"
#include "families/FamilyRecord.h"
#include "records/DataFileHold.h"
#include "records/DataFiles.h"
#include "records/FileRoutine.h"
#include "students/StudentRecord.h"

namespace pv {
namespace {

// The two record kinds, seen the same way.
struct StudentAccount {
  using Hold = StudentFileHold;
  using Record = StudentRecord;
  static RecordFile& File(Session& session) { return session.studentFile; }
  static Record Decode(std::string_view bytes) { return DecodeStudentRecord(bytes); }
  static std::string Encode(const Record& r) { return EncodeStudentRecord(r); }
  // A student who joined a family has no account of its own any more.
  static bool HoldsAccount(const Record& r) { return r.FamilyNumber < 1; }
  static AccountMoney MoneyOf(const Record& r) { return {r.StudentName, r.StudentTuition, r.CategoryBalance, r.CategoryStatus}; }
  // Only balances and statuses go back into the record; name and tuition are read but never
  // written.
  static void Apply(const AccountMoney& m, Record& r) {
    r.CategoryBalance = m.balance;
    r.CategoryStatus = m.status;
  }
};

struct FamilyAccount {
  using Hold = FamilyFileHold;
  using Record = FamilyRecord;
  static RecordFile& File(Session& session) { return session.familyFile; }
  static Record Decode(std::string_view bytes) { return DecodeFamilyRecord(bytes); }
  static std::string Encode(const Record& r) { return EncodeFamilyRecord(r); }
  static bool HoldsAccount(const Record&) { return true; }
  static AccountMoney MoneyOf(const Record& r) { return {r.FamilyName, r.FamilyTuition, r.CategoryBalance, r.CategoryStatus}; }
  static void Apply(const AccountMoney& m, Record& r) {
    r.CategoryBalance = m.balance;
    r.CategoryStatus = m.status;
  }
};

// Under the account file's lock: the record found again, changed, written, and
// the posting's files written (or the record put back as it was).
// What a posting writes besides the account record, and in which order.
struct PostingSteps {
  // Null makes the run a plain read, as ReadAccount uses it: the record is found and its money
  // taken, and nothing is written.
  const AccountChange* change = nullptr;
  PostingFiles files;
  PostingFiles undoFiles;  // set: files first, taken back when the record fails
};

template <class Kind>
void PostUnderLock(Session& session, AccountRef& account, const PostingSteps& steps, Posted& posted) {
  const AccountChange* change = steps.change;
  const PostingFiles& files = steps.files;
  // The hold lasts to the end of the function, so every read and write below, undo writes
  // included, happens under the lock.
  typename Kind::Hold hold(session);
  RecordFile& file = Kind::File(session);
  // Follows the record by account number when it moved; the position found is stored back in the
  // caller's AccountRef.
  account.recordNum = RecordHoldingNumber(file, account.number, account.recordNum);
  if (account.recordNum == 0) {
    posted.outcome = PostingOutcome::AccountGone;
    return;
  }
  const std::string before = file.read(account.recordNum);
  typename Kind::Record record = Kind::Decode(before);
  if (!Kind::HoldsAccount(record)) {
    // A student now in a family also counts as gone, and its position is forgotten.
    account.recordNum = 0;
    posted.outcome = PostingOutcome::AccountGone;
    return;
  }
  posted.money = Kind::MoneyOf(record);
  if (change == nullptr) {
    posted.outcome = PostingOutcome::Posted;
    return;
  }
  // A refusal keeps the money as read, so the caller can show the balances that refused it.
  if (!(*change)(posted.money)) {
    posted.outcome = PostingOutcome::Refused;
    return;
  }
  Kind::Apply(posted.money, record);
  // Files-first order is taken only when an undo step is given; an empty undoFiles falls through
  // to the record-first order below.
  if (steps.undoFiles) {
    files();
    try {
      file.write(account.recordNum, Kind::Encode(record));
    } catch (...) {
      steps.undoFiles();
      throw;
    }
    posted.outcome = PostingOutcome::Posted;
    return;
  }
  file.write(account.recordNum, Kind::Encode(record));
  if (files) {
    try {
      files();
    } catch (...) {
      // The bytes read before the change are written back, still under the hold, before the error
      // goes on.
      file.write(account.recordNum, before);
      throw;
    }
  }
  posted.outcome = PostingOutcome::Posted;
}

Posted Run(Session& session, std::string_view location, AccountRef& account, const PostingSteps& steps) {
  Posted posted;
  const bool ran = FileRoutine(session, location, [&] {
    if (account.kind == AccountKind::Student)
      PostUnderLock<StudentAccount>(session, account, steps, posted);
    else
      PostUnderLock<FamilyAccount>(session, account, steps, posted);
  });
  // Whatever the routine had filled in is dropped, so a Failed result never carries money.
  if (!ran) {
    posted.outcome = PostingOutcome::Failed;
    posted.money = {};
  }
  return posted;
}

}  // namespace

std::int16_t AccountCodeOf(const AccountRef& account) {
  return account.kind == AccountKind::Student ? StudentAccountCode(account.number) : FamilyAccountCode(account.number);
}

Posted ReadAccount(Session& session, std::string_view location, AccountRef& account) {
  Posted read = Run(session, location, account, {});
  // Only Posted keeps its money; AccountGone comes back empty.
  if (read.outcome != PostingOutcome::Posted) read.money = {};
  return read;
}

Posted PostToAccount(Session& session, std::string_view location, AccountRef& account, const AccountChange& change,
                     const PostingFiles& files) {
  if (session.accessMode == AccessMode::ReadOnly) return {PostingOutcome::ReadOnly, {}};
  return Run(session, location, account, {&change, files, {}});
}

Posted PostFilesFirst(Session& session, std::string_view location, AccountRef& account, const AccountChange& change,
                      const PostingFiles& files, const PostingFiles& undoFiles) {
  if (session.accessMode == AccessMode::ReadOnly) return {PostingOutcome::ReadOnly, {}};
  return Run(session, location, account, {&change, files, undoFiles});
}

char StatusFromBalance(Money balance) {
  if (balance > Money()) return kBalanceDue;
  if (balance < Money()) return kCreditBalance;
  return kZeroBalance;
}

PostingFiles AppendLedgerStep(Session& session, const AccountRef& account, const LedgerEntry& entry) {
  // Captures the session by reference and the account and entry by copy, so the step can run later
  // as long as the session still lives.
  return [&session, account, entry] {
    // Taken before opening, because opening creates a missing ledger.
    const bool created = !LedgerFileExists(session, account.kind, account.number);
    RecordFile ledger;
    try {
      OpenLedger(session, ledger, account.kind, account.number);
      AppendLedgerEntry(ledger, entry);
    } catch (...) {
      // A ledger made for this entry goes again with it, unless another
      // workstation's entry is in it by now.
      const std::filesystem::path path = LedgerPath(session, account.kind, account.number);
      // Checked before closing: a ledger that never opened counts as not empty, so nothing is
      // removed.
      const bool empty = ledger.isOpen() && ledger.size() == 0;
      ledger.close();
      if (created && empty) RemoveFileQuietly(path);
      throw;
    }
    ledger.close();
  };
}

}  // namespace pv
