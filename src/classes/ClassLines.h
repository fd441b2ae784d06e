#pragma once
// The class list line every class list is built from, and the per-class table
// the Student Record Display shows a student's schedule with.
#include <cstdint>
#include <string>
#include <vector>

#include "classes/ClassRecord.h"
#include "records/Money.h"

namespace pv {

// The full line of a class: ChronoKey, a blank, the number right-aligned in
// three, a blank, Day (4), Time (14), Description (14), the first 15
// characters of Teacher, EnrolledCount in two digits, the room (characters 7
// to 9 of Studio) and "*" for a closed class. The key sorts the lines into
// chronological order; lists show the line from its seventh character.
std::string ClassListLine(const ClassRecord& record, int classNumber);

// Where the shown part of a line begins: after the key and its blank.
inline constexpr std::size_t kClassLineShownFrom = 6;

// The lines of every class that is not deleted, in class-number order, or
// sorted by character when `chronological` (ties fall to the class number).
// `classes[i]` is class i + 1.
std::vector<std::string> ClassListLines(const std::vector<ClassRecord>& classes, bool chronological);

struct ClassLineEntry {
  std::string line;  // from its seventh character, without the closing "*"
  int minutes = 0;
  Money price;
};

struct ClassLineTable {
  // Indexed by class number; entry 0 and deleted classes are empty.
  std::vector<ClassLineEntry> byClass;
  // The class pick list: the shown part of every line, at most 72 characters,
  // in the order of the ClassList setting.
  std::vector<std::string> pickList;

  // The entry of a class number; an empty one for a number the table does not
  // hold (a class slot naming a class beyond the file counts as nothing).
  const ClassLineEntry& entry(int classNumber) const;
};

ClassLineTable BuildClassLineTable(const std::vector<ClassRecord>& classes, bool chronological);

// The six lines of the class list window, built from the stored fields at
// their full widths (ClassNumber 4, Day 4, Time 14, Description 14, Teacher 18,
// Studio 9). `recordNumber` is the class's record number (line 2 shows it).
enum class ClassLineForm {
  Display = 1,         // numerical display, display and print by description
  Chronological = 2,   // chronological display, cut to 73 characters
  PrintNumerical = 3,
  PrintChronological = 4,  // no day: the day headings carry it
  Studio = 5,          // no studio, no closed star
  Teacher = 6,         // no closed star
};
std::string ClassLine(ClassLineForm form, const ClassRecord& record, int recordNumber);

// EnrolledCount without leading zeros (0 gives nothing), right-aligned in two:
// 0 "  ", 7 " 7", 123 "123".
std::string ShortCount(std::int16_t enrolled);

// The class number a list line carries (its characters after the key, or the
// line's start when it is already the shown part).
int ClassNumberOfLine(const std::string& line, bool fullLine);

}  // namespace pv
