/*
 * Reads FAMILY.DAT once inside a file routine and builds the name list, the name order and the
 * number table from that single image, stamping them with the file's identity. FamilyRecordNum
 * then finds records in the number table alone.
 */
#include "records/FamilyLookup.h"

#include "records/DataFileHold.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/NamedRecords.h"

namespace pv {

void LoadFamilyTables(Session& session) {
  NamedRecordsImage image;
  std::uint64_t identity = 0;
  session.dialogs.setBusyPointer(true);
  // Failures inside the body end the routine quietly, and the hold taken in it is released when
  // the body leaves.
  const bool read = FileRoutine(session, "General LoadFamilies frmFRD", [&] {
    FamilyFileHold hold(session);
    image = ReadNamedRecords(session.familyFile);
    session.familyCount = image.count;
    identity = session.familyFile.identity();
  });
  session.dialogs.setBusyPointer(false);
  // On a failed read the tables keep what they held before.
  if (!read) return;
  FamilyTables& tables = session.familyTables;
  tables.builtFrom = identity;
  const Alphabetical sorted = SortByName(image);
  tables.nameList = BuildNameList(image, sorted);
  tables.FamilyNameOrder = BuildNameOrder(sorted);
  tables.FamilyNumberTable = BuildNumberTable(image);
}

std::int64_t FamilyRecordNum(Session& session, long number, bool quiet) {
  // A result of 0 means no entry holds the number.
  if (const std::int64_t r = RecordWithNumber(session.familyTables.FamilyNumberTable, number)) return r;
  if (!quiet) MsgDataEntryProblem(session, "Function FmRecordNum in SRD error");
  return 0;
}

}  // namespace pv
