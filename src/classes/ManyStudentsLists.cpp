/*
 * Builds the text of the Add Students To A Class window's lists: one fixed-width line per class,
 * and for a chosen class the students who may be added and those already in it. Fields are padded
 * to set widths so that columns line up in a fixed font. Both student lists use stable sorts that
 * ignore case, so equal names keep record order.
 */
#include "classes/ManyStudentsLists.h"

#include <algorithm>

#include "classes/ClassLines.h"
#include "classes/Enrolment.h"
#include "records/SortValues.h"
#include "records/TextCase.h"
#include "records/TextRecords.h"

namespace pv {
namespace {

// Cuts the text to exactly `width` characters or pads it with blanks to that width, so a long
// field never pushes later columns right.
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The name lists' order: by character code of the upper-case texts.
bool BeforeRegardlessOfCase(std::string_view a, std::string_view b) {
  const std::string upperA = UpperCase(a);
  const std::string upperB = UpperCase(b);
  return std::lexicographical_compare(upperA.begin(), upperA.end(), upperB.begin(), upperB.end(),
                                      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

}  // namespace

std::string ManyStudentsClassLine(const ClassRecord& record, int classNumber) {
  std::string line = Padded(record.ChronoKey, 5) + " " + ClassNumberText(classNumber) + " ";
  line += Padded(record.Day, 4) + Padded(record.Time, 14) + Padded(record.Description, 14);
  line += Padded(record.Teacher, 18);
  // The blank stands where a negative count's minus sign would be.
  line += (record.EnrolledCount >= 0 ? " " : "") + std::to_string(record.EnrolledCount);
  if (IsClosedClass(record)) line += "*";
  return line;
}

std::vector<std::string> ManyStudentsClassList(const std::vector<ClassRecord>& classes, bool chronological) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < classes.size(); ++i)
    if (!IsDeletedClass(classes[i])) lines.push_back(ManyStudentsClassLine(classes[i], static_cast<int>(i) + 1));
  // The ChronoKey is each line's first five characters, so sorting whole lines sorts by it; the
  // key and its blank are cut off only afterwards.
  if (chronological) SortValues(lines);
  for (std::string& line : lines) line.erase(0, std::min<std::size_t>(kClassLineShownFrom, line.size()));
  return lines;
}

ClassStudentLists BuildClassStudentLists(const std::vector<StudentRecord>& students, int classNumber) {
  ClassStudentLists lists;
  for (std::size_t i = 0; i < students.size(); ++i) {
    const StudentRecord& s = students[i];
    if (s.StudentName.empty() || s.StudentName.front() == ' ') continue;
    // A student already in kMostTypedClasses or more classes appears in neither list.
    if (ClassCount(s) >= kMostTypedClasses) continue;
    if (HoldsClass(s, classNumber))
      lists.inTheClass.push_back(Padded(s.StudentName.substr(0, 22), 22) + " ");
    else
      lists.offered.push_back({Padded(s.StudentName.substr(0, 20), 20) + "   " + std::to_string(s.StudentNumber),
                               static_cast<std::int64_t>(i) + 1, s.StudentNumber});
  }
  std::stable_sort(lists.offered.begin(), lists.offered.end(),
                   [](const OfferedStudent& a, const OfferedStudent& b) { return BeforeRegardlessOfCase(a.text, b.text); });
  std::stable_sort(lists.inTheClass.begin(), lists.inTheClass.end(), BeforeRegardlessOfCase);
  return lists;
}

// An entry of three characters or fewer gives an empty heading.
std::string ClassHeading(const std::string& entry) { return entry.size() > 3 ? entry.substr(3, 32) : std::string(); }

}  // namespace pv
