#pragma once
// The lists of the Add Students To A Class window: the classes to choose from,
// and for the chosen class the students who may be added and those already in it.
#include <cstdint>
#include <string>
#include <vector>

#include "classes/ClassRecord.h"
#include "records/HelpViewer.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

// The whole line of class n: ChronoKey, a blank, n right-aligned in three, a
// blank, Day, Time, Description, Teacher (18) and EnrolledCount (a leading
// blank when not negative), "*" when closed.
std::string ManyStudentsClassLine(const ClassRecord& record, int classNumber);
// The widest shown entry: a closed class counting three digits of students.
inline constexpr int kClassEntryWidth = 59;
// The lines of every class that is not deleted, shown from the seventh
// character (the class number first), in chronological order when
// `chronological`. An entry is never cut: the count keeps all its digits and a
// closed class its "*". `classes[i]` is class i + 1.
std::vector<std::string> ManyStudentsClassList(const std::vector<ClassRecord>& classes, bool chronological);

struct OfferedStudent {
  std::string text;  // the first 20 characters of the name, three blanks, the number
  std::int64_t recordNumber = 0;
  std::int16_t studentNumber = 0;  // as read: the record is found again by it under the lock
};

struct ClassStudentLists {
  std::vector<OfferedStudent> offered;    // lstStudents
  std::vector<std::string> inTheClass;    // lstInTheClass
};

// From the student file's records (`students[i]` is record i + 1): names
// beginning with a blank and students in 15 or more classes are passed over;
// those holding the class are in the class's list. Both lists in the name
// lists' order: alphabetical regardless of case, names alike in record order.
ClassStudentLists BuildClassStudentLists(const std::vector<StudentRecord>& students, int classNumber);

// The heading over the class's students: characters 4 to 35 of the class entry.
std::string ClassHeading(const std::string& entry);

inline const HelpTopic kAddManyStudentsHelp{2101, 2120, "Adding Many Students to A Class At One Time"};

}  // namespace pv
