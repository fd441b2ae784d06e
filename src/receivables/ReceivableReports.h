#pragma once
// The printed Master AR List and Class AR List: the font choice of their
// print job, the report frame around the list's lines, and a new page when
// the room left falls below the list's margin of lines.
#include <string>
#include <vector>

#include "classes/ClassRecord.h"
#include "receivables/ReceivableLists.h"

namespace pv {

// The Master AR List: font choice (job 7), the "Optional AR List Format"
// question, heading, lines, footer. False when the user cancelled.
bool PrintMasterList(Session& session, const ReceivableAccounts& accounts, const CategoryChoice& checked,
                     const CategoryNameLines& names);

// The class line this window lists: the class list line of the class from its
// seventh character (key and blank left off).
std::string ReceivableClassLine(const ClassRecord& record, int classNumber);
// "AR List - Class " and the class number with a leading blank, a blank, Day,
// Time, Description and Teacher.
std::string ClassPrintTitle(const ClassRecord& record, int classNumber);
// "Accounts Receivable - Class " and the first 36 characters of the class's
// line without surrounding blanks.
std::string ClassDisplayTitle(const ClassRecord& record, int classNumber);

// The Class AR List of each class in `classNumbers` (`classes[i]` is class
// i + 1): font choice (job 8), then a report of its own per class. False
// when the user cancelled the font.
bool PrintClassLists(Session& session, const std::vector<int>& classNumbers, const std::vector<ClassRecord>& classes,
                     const AccountRecords& records, const CategoryChoice& checked, const CategoryNameLines& names);

}  // namespace pv
