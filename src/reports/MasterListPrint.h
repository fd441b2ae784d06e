#pragma once
// The eight printed master lists. Each is a print job of its own number and
// recommended font; lists marked "*" may print a code selection. The window
// asks the font and the "Selected Codes only?" question through these, shows
// its code selection frame when asked to, then prints.
#include <optional>
#include <vector>

#include "reports/MasterLists.h"
#include "tools/Codes.h"

namespace pv {

struct MasterListKind {
  int list;             // 1 to 8
  const char* caption;  // the Print menu's entry
  int job;
  const char* font;     // the recommended font
  double size;
  bool byCode;          // "*": may print a code selection
  const char* title;
};
inline constexpr int kMasterLists = 8;
const MasterListKind& MasterList(int list);

// The font choice of the list's print job. False when the user cancelled.
bool ChooseMasterListFont(Session& session, int list);
// "Selected Codes only?": Yes, No or Cancel.
Answer AskSelectedCodesOnly(Session& session);

// Prints the list after its font was chosen: all students that are not
// temporarily deleted, or those `selection` picks. Reads the student file once;
// asks the blank-line question (list 4: the starting student instead), prints
// the heading, the lines, the closing lines and the footer, and ends with
// "Operation complete". `codes` gives lists 6 and 7 their definitions; a table
// shorter than 55 entries gives the codes it lacks no definition.
void PrintMasterList(Session& session, int list, const std::optional<CodeSelection>& selection,
                     const CodeTable& codes);

// The printed lines, for the window's tests and the benchmark.
std::string MasterListHeading(int list, bool byCode);
std::string MasterListLine(int list, const StudentRecord& student, bool byCode, const CodeTable& codes);
// The definitions of a student's codes: entries 1 to 54 of the table whose
// code character the student has, each trimmed and followed by a blank.
std::string CodeDefinitions(const StudentRecord& student, const CodeTable& codes);
// "00.0": the average of whole ages, half tenths up.
std::string AverageAgeText(long sum, long count);

}  // namespace pv
