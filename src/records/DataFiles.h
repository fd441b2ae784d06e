#pragma once
// Opening the three central files, and noticing other workstations' additions.
#include "records/Session.h"

namespace pv {

// How the data files are opened: for reading only while the run holds read
// access (a damaged file or a folder that cannot be written; see
// Session::readAccessHeld), where a missing file stays missing; otherwise for
// reading and writing, created empty when missing.
OpenMode DataFileOpenMode(const Session& session);

// Opens a record file only to be read (never created): false when it is not
// there, which holds no records. Other failures throw as OsFile's do.
bool OpenToRead(RecordFile& file, const std::filesystem::path& path, std::size_t recordLength);

// Each closes the file's previous use (releasing its lock) and opens it again,
// setting its count; the caller takes the lock. False on a quiet failure.
bool OpenStudent(Session& session);
bool OpenFamily(Session& session);
// Opens TRANS.DAT into `trans` and sets TransactionCount; the caller closes it.
bool OpenTrans(Session& session, RecordFile& trans);

// The data folder named by the settings is missing: tell the user, point the
// settings at the Practice Year, and end the program. `oneLine`: the class-list
// loader's version of the box.
[[noreturn]] void DataFolderNotFound(Session& session, bool oneLine);

// Before a command: refresh the counts of the files this workstation does not
// hold, and when another workstation has added or removed records, say so and
// rebuild the lists.
void CheckNetworkCounts(Session& session);

// The name lists, orders and number tables of students and of families.
void RebuildStudentTables(Session& session);
void RebuildFamilyTables(Session& session);

// The record of `file` whose number (its first two bytes, as students and
// families carry theirs) is `number`: record `likely` when it still holds it,
// else searched in the file as it is now (the number tables may lag behind
// another workstation's additions and deletes). 0 when none.
std::int64_t RecordHoldingNumber(const RecordFile& file, std::int16_t number, std::int64_t likely = 0);

}  // namespace pv
