#pragma once
// The printed class lists: numerical, by description, by studio, by teacher
// and chronological under day headings. Each is a print job of its own number
// with the recommended "Courier New  or  Courier" at 10 points.
#include <optional>
#include <string>
#include <vector>

#include "classes/ClassListing.h"
#include "records/Session.h"

namespace pv {

enum ClassListJob { kChronologicalJob = 1, kNumericalJob = 2, kDescriptionJob = 3, kStudioJob = 4, kTeacherJob = 5,
                    kWeeklyScheduleJob = 6 };

// Where the lines of the lists by description, studio and teacher print:
// Tab(HorizontalAdjustment + 11).
inline constexpr int kClassListColumn = 11;

// The font choice of the job. False when the user cancelled: nothing prints.
bool ChooseClassListFont(Session& session, int job);

// Prints `lines` under `title` at Tab(hAdj + column), leaving out every line
// holding "Deleted" when `leaveOutDeleted`; the teacher list's totals line
// after them when given; the footer; "Operation complete".
void PrintClassLines(Session& session, const std::string& title, const std::vector<std::string>& lines, int column,
                     bool leaveOutDeleted, const std::optional<TeacherTotals>& totals = {});

// Line 3 of every record, deleted classes left out.
void PrintNumericalList(Session& session, const std::vector<ClassRecord>& classes);

// Line 4 of every record in chronological order under underlined day
// headings, "Monday" always first; a key whose day is not 1 to 7 opens no
// heading. Deleted classes are left out, their old day's heading is not.
void PrintChronologicalList(Session& session, const std::vector<ClassRecord>& classes);

}  // namespace pv
