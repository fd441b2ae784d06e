#pragma once
// Class rosters: the students whose class slots 1 to 15 hold a class, one
// line each in name order, printed in seven layouts (one print job per class)
// or shown in the Lists window and written to CLASS<n>.TXT. The class file
// and the student file are each read once per command.
#include <string>
#include <vector>

#include "classes/ClassRecord.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

struct RosterKind {
  int roster;           // 1 to 7
  const char* caption;  // the Rosters menu's entry
  int job;
  const char* font;
  double size;
  int headingColumn, bodyColumn;
};
inline constexpr int kRosterKinds = 7;
const RosterKind& Roster(int roster);

// The picker's lines: every class that is not deleted, the class number first,
// its count and closed "*" whole; chronological when the ClassList setting is 1.
std::vector<std::string> RosterPickerLines(Session& session);
// The class number a picker line begins with.
int ClassOfPickerLine(const std::string& line);

// Roster 5's warning: OK goes on.
bool WarnAboutAges(Session& session);
// The font choice of the roster's job; rosters 2 to 7 refuse a choice without
// a font or with size 0 (MsgBadFont and a beep). False: nothing prints.
bool ChooseRosterFont(Session& session, int roster);

std::string RosterHeading(int roster);
std::string RosterLine(int roster, const StudentRecord& student);
// "   12 Mon  4:00P-5:00 ..." : the number in five, a blank, Day, Time,
// Description, Teacher, a blank and Studio at their stored widths.
std::string RosterTitle(const ClassRecord& record, int classNumber);
// The students of every class, in file order: entry n holds those whose class
// slots 1 to 15 hold n (a student once, whichever slots hold it); classes
// beyond `classCount` are left out.
std::vector<std::vector<const StudentRecord*>> StudentsByClass(const std::vector<StudentRecord>& students,
                                                               std::size_t classCount);
// Roster lines ordered by their text regardless of case.
std::vector<std::string> SortedRosterLines(std::vector<std::string> lines);
// "##.#" of the mean of whole ages.
std::string RosterAverageAge(long sum, long count);

// Asks the blank-line question, then prints each class of `classNumbers` in
// turn as its own job; a deleted class or one with no enrolled students is
// skipped. Ends with "Operation complete".
void PrintRosters(Session& session, int roster, const std::vector<int>& classNumbers);

// Display A Class Roster: the lines of the students of class n, in name order.
struct DisplayedRoster {
  std::string instruction;  // two blanks and the class's picker line
  std::vector<std::string> lines;
};
DisplayedRoster DisplayClassRoster(Session& session, int classNumber, const std::string& pickerLine);
std::string DisplayLine(const StudentRecord& student);
// CLASS<n>.TXT: the instruction line, a line of one blank, the lines; CR LF each.
std::string ClassRosterFileText(const DisplayedRoster& roster);
std::filesystem::path ClassRosterPath(const Session& session, int classNumber);

}  // namespace pv
