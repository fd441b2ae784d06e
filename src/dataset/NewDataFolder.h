#pragma once
// The files a year's Location starts with before the school enters anything.
//
// MONTHS.DAT, as every new data folder gets it: twenty categories not in use.
// Each name line is a prefix of the category's number in two digits and a
// blank ("01 " to "20 "), then nine hyphens; each tax rate 0; each type "V".
// The prefix stays with the category for good: renaming one replaces only
// the nine characters after it. NSIC.DAT: ten names of nine hyphens, then ten
// rates 0. The tuition scales are fourteen lines "0" (out of use), CODES.DAT
// the default entries, and the record files (STUDENTS.DAT, FAMILY.DAT,
// CLASS.DAT, TRANS.DAT, ATTEND.DAT) and the deleted-student and
// deleted-family lists are empty.
#include <string>
#include <vector>

#include "records/Session.h"

namespace pv {

// The sixty quoted and plain lines of MONTHS.DAT with every category unused.
std::string UnusedIncomeCategoriesText();
// The twenty lines of NSIC.DAT with every category unused.
std::string UnusedNonStudentCategoriesText();

// Writes into session.dataFolder (which must exist) every file of a new data
// folder that is not there yet; a file already there is left exactly as it
// is. Returns the names of the files written.
std::vector<std::string> WriteMissingDataFolderFiles(Session& session);

}  // namespace pv
