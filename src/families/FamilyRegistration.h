#pragma once
// A family enters FAMILY.DAT (registered with the installation's next family
// number, or transferred from another year or Location) and leaves it for
// good. Each family has its ledger FM<n>.DAT: registration creates it empty
// and deletion removes it.
//
// As for students: the number is taken under one lock of the last-numbers
// file, the record appended at the count the lock sees, and a delete rewrites
// FAMILY.DAT in one crash-safe step under its lock after the line in
// XFAMILY.DAT is written.
#include <cstdint>

#include "families/FamilyRecord.h"
#include "records/Session.h"

namespace pv {

// Register A New Family: read-only access refused, the number-conflict
// warning, the name asked for (the box names the number it will assign) and
// checked, then NewFamily. The new family's record number, or 0.
std::int64_t RegisterNewFamily(Session& session);

// NewFamily: the record appended with the next family number, its
// registration date in FmRD.dat (never in the Practice Year), its empty ledger
// made, the family tables rebuilt. The record number, or 0.
std::int64_t NewFamily(Session& session, std::string_view name);

// Transfer A Family: copies a family of another year or Location with no
// members, tuition, totals or balances. The questions are asked with no file
// locked; the number is checked again under the lock. The record number, or 0.
std::int64_t TransferFamily(Session& session);

// Delete This Family: read-only access, credit card information and the
// question first; then RemoveFamily, and "Operation complete.".
bool DeleteFamily(Session& session, std::int64_t recordNum, const FamilyRecord& shown);

// The file work of the delete: the record found by number under the lock and
// refused (a beep and a box) when it now has members or is temporarily
// deleted, as the disabled menu would; the XFAMILY.DAT line, FAMILY.DAT
// rewritten without the record, FM<n>.DAT removed, FmRD.dat rewritten without
// the number (never in the Practice Year), the tables rebuilt.
bool RemoveFamily(Session& session, std::int16_t number, std::int64_t recordNum);

}  // namespace pv
