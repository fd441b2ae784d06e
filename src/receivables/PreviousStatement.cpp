/*
 * Writes an account's previous-statement date and balance back into its student or family record.
 * WritePreviousStatement returns ReadOnly at once in read-only mode. Otherwise it runs
 * WriteUnderLock inside FileRoutine, choosing the file, the hold type and the codec by the
 * account's kind. If the routine reports a stop, the result is Failed whatever the lambda had set.
 */
#include "receivables/PreviousStatement.h"

#include <type_traits>

#include "families/FamilyRecord.h"
#include "records/DataFileHold.h"
#include "records/DataFiles.h"
#include "records/FileRoutine.h"
#include "students/StudentRecord.h"

namespace pv {

namespace {

// Hold keeps the file's lock for the whole read, change and write, so the record is read fresh and
// only the two statement fields differ when it goes back.
template <class Hold, class Record, class Decode, class Encode>
PostingOutcome WriteUnderLock(Session& session, RecordFile& file, AccountRef& account, DayNumber date, Money balance,
                              Decode decode, Encode encode) {
  Hold hold(session);
  // The account is looked up again, starting from its cached record number. The result is stored
  // in the caller's AccountRef, so the next write starts where the record now is; 0 means no
  // record holds the account.
  account.recordNum = RecordHoldingNumber(file, account.number, account.recordNum);
  if (account.recordNum == 0) return PostingOutcome::AccountGone;
  Record record = decode(file.read(account.recordNum));
  if constexpr (std::is_same_v<Record, StudentRecord>) {
    // A student who joined a family meanwhile is billed through the family.
    if (record.FamilyNumber != 0) {
      // recordNum is reset to 0 as for a gone account, so the caller's reference no longer points
      // at this student record.
      account.recordNum = 0;
      return PostingOutcome::AccountGone;
    }
  }
  record.PrevStatementDate = date;
  record.PrevStatementBalance = balance;
  file.write(account.recordNum, encode(record));
  return PostingOutcome::Posted;
}

}  // namespace

PostingOutcome WritePreviousStatement(Session& session, std::string_view location, AccountRef& account,
                                      DayNumber date, Money balance) {
  if (session.accessMode == AccessMode::ReadOnly) return PostingOutcome::ReadOnly;
  PostingOutcome outcome = PostingOutcome::Failed;
  const bool ran = FileRoutine(session, location, [&] {
    if (account.kind == AccountKind::Student)
      outcome = WriteUnderLock<StudentFileHold, StudentRecord>(session, session.studentFile, account, date, balance,
                                                               DecodeStudentRecord, EncodeStudentRecord);
    else
      outcome = WriteUnderLock<FamilyFileHold, FamilyRecord>(session, session.familyFile, account, date, balance,
                                                             DecodeFamilyRecord, EncodeFamilyRecord);
  });
  return ran ? outcome : PostingOutcome::Failed;
}

}  // namespace pv
