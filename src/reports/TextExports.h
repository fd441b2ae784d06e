#pragma once
// The five plain-text exports of names and addresses (STUDENT1.TXT,
// STUDENT2.TXT, STUDENT3.TXT, FAMILY1.TXT, STUDENT5.TXT in the data folder),
// each written anew and also placed on the clipboard as tab-separated lines.
#include <string>
#include <vector>

#include "families/FamilyRecord.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

inline constexpr int kAsciiExports = 5;

// The file and clipboard texts of one export.
struct AsciiText {
  std::string file;
  std::string clipboard;
};
// Exports 1, 2, 3 and 5 of the students in name order: 5 takes only the
// temporarily deleted, 1 to 3 take them when `includeTemp`.
AsciiText StudentAscii(int kind, const std::vector<StudentRecord>& inNameOrder, bool includeTemp);
// Export 4 of the active families in name order.
AsciiText FamilyAscii(const std::vector<FamilyRecord>& inNameOrder);
// "STUDENT1.TXT" ... "FAMILY1.TXT" for exports 1 to 5.
const char* AsciiFileName(int kind);

// The menu command: the questions, the file, the clipboard, MsgOperationComplete.
void MakeAscii(Session& session, int kind);

}  // namespace pv
