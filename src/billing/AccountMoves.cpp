#include "billing/AccountMoves.h"

#include "billing/LedgerFile.h"
#include "billing/TransactionFile.h"
#include "records/FileErrors.h"
#include "records/FileRoutine.h"
#include "records/OsFile.h"

namespace pv {
namespace {

// The first `count` entries of a ledger's bytes, exactly as they lie in the
// file; a short last entry is completed with zero bytes, as an append after it
// would leave it.
std::string WholeEntries(std::string bytes) {
  const std::int64_t count = RecordCount(static_cast<std::int64_t>(bytes.size()), kLedgerEntryLength);
  bytes.resize(static_cast<std::size_t>(count) * kLedgerEntryLength, '\0');
  return bytes;
}

void RequireAccounts(std::int16_t studentNumber, std::int16_t familyNumber) {
  if (studentNumber < 1 || familyNumber < 1) throw OtherFileError("no such account to move");
}

}  // namespace

bool MoveStudentAccountToFamily(Session& session, std::int16_t studentNumber, std::int16_t familyNumber) {
  return FileRoutine(session, "AddAStudent frmFRD", [&] {
    RequireAccounts(studentNumber, familyNumber);
    RecordFile student;
    if (OpenExistingLedger(session, student, AccountKind::Student, studentNumber, OpenMode::ReadWriteExisting)) {
      const std::string entries = WholeEntries(student.readAll());
      if (!entries.empty()) {
        RecordFile family;
        OpenLedger(session, family, AccountKind::Family, familyNumber);
        family.replace(WholeEntries(family.readAll()) + entries);
        family.close();
      }
      RemoveLedger(student);
    }

    RecordFile trans;
    OpenAndLockTrans(session, trans);
    MoveAccountPayments(trans, StudentAccountCode(studentNumber), FamilyAccountCode(familyNumber));
    trans.close();
  });
}

bool MoveFamilyAccountToStudent(Session& session, std::int16_t familyNumber, std::int16_t studentNumber) {
  return FileRoutine(session, "lstMembers_DblClick frmFRD", [&] {
    RequireAccounts(studentNumber, familyNumber);
    // The student's ledger is locked first, as when a student joins a family.
    RecordFile student;
    const bool studentHasLedger =
        OpenExistingLedger(session, student, AccountKind::Student, studentNumber, OpenMode::ReadWriteExisting);
    RecordFile family;
    if (OpenExistingLedger(session, family, AccountKind::Family, familyNumber, OpenMode::ReadWriteExisting)) {
      // One rename puts the family's ledger in place of the student's: at no
      // moment is there neither, or both.
      ReplaceFile(family.path(), LedgerPath(session, AccountKind::Student, studentNumber));
      family.close();
      student.close();
    } else if (studentHasLedger) {
      RemoveLedger(student);
    }

    RecordFile trans;
    OpenAndLockTrans(session, trans);
    MoveAccountPayments(trans, FamilyAccountCode(familyNumber), StudentAccountCode(studentNumber));
    trans.close();
  });
}

}  // namespace pv
