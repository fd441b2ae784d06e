#pragma once
// Before anything is written at start-up (and after a change of year): can the
// data folder and the program folder be written, and is every record file in
// them a whole number of records? A file that is not looks damaged: it is read
// as it stands but never written, and neither is anything in a folder the
// system will not let this workstation write. Either way the user is told what
// and why, and the run keeps read access (Session::readAccessHeld), which no
// password lifts.
#include <vector>

#include "records/FileNames.h"
#include "records/Session.h"

namespace pv {

// The record files checked: those of the data folder, then those of the
// program folder. The account ledgers (one file per account) are not among
// them: a write to a damaged ledger is refused when it is tried.
const std::vector<FileName>& DataFolderRecordFiles();
const std::vector<FileName>& ProgramFolderRecordFiles();

// Runs both checks, each problem in its box. True when nothing was found.
bool CheckDataFiles(Session& session);

// The box for a folder the system will not let this workstation write.
MessageBox FolderNotWritableBox(const std::string& folder, const std::string& reason);

}  // namespace pv
