#pragma once
// Building the family tables from FAMILY.DAT and finding a family's record by
// its number. The file is read once, whole, under the lock, taken only when
// this workstation does not hold it already.
#include <cstdint>

#include "records/Session.h"

namespace pv {

// The name list, FamilyNameOrder and FamilyNumberTable together.
void LoadFamilyTables(Session& session);

// FamilyRecordNum: the record number whose FamilyNumberTable entry is `number`,
// from record 1 on; 0 when none, after the data-entry problem box unless `quiet`.
std::int64_t FamilyRecordNum(Session& session, long number, bool quiet = false);

}  // namespace pv
