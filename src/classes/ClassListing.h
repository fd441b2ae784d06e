#pragma once
// The lists of the class list window: every class in class-number order, in
// chronological order, by a word of the description, by studio and by
// teacher, with the studio and teacher pickers and the teacher's totals. Each
// list is made from one read of CLASS.DAT (the window's held file).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "classes/ClassLines.h"
#include "classes/ClassRecord.h"
#include "records/Dialogs.h"

namespace pv {

// The pickers' limits: further distinct values are not offered.
inline constexpr std::size_t kStudioPickerLimit = 30;
inline constexpr std::size_t kTeacherPickerLimit = 350;

// Line 1 of every record, deleted classes too, in record order
// (`classes[i]` is class i + 1).
std::vector<std::string> NumericalLines(const std::vector<ClassRecord>& classes);
// Line 2 of every record, deleted ones at their old key, ordered by ChronoKey
// and then class number.
std::vector<std::string> ChronologicalLines(const std::vector<ClassRecord>& classes);
// Line 1 of the classes whose description holds `answer`, case not counting.
std::vector<std::string> DescriptionLines(const std::vector<ClassRecord>& classes, std::string_view answer);
// Line 5 (6) of the classes whose Studio (Teacher) holds `chosen`, case counting.
std::vector<std::string> StudioLines(const std::vector<ClassRecord>& classes, std::string_view chosen);
std::vector<std::string> TeacherLines(const std::vector<ClassRecord>& classes, std::string_view chosen);

// The distinct trimmed non-empty studios (teachers) in record order, up to the
// limit, then sorted as the picker sorts them.
std::vector<std::string> StudioPicker(const std::vector<ClassRecord>& classes);
std::vector<std::string> TeacherPicker(const std::vector<ClassRecord>& classes);

struct TeacherTotals {
  int classes = 0;
  long students = 0;
};
TeacherTotals TotalsOfTeacher(const std::vector<ClassRecord>& classes, std::string_view chosen);
// The students per class with two decimals; "0.00" over no classes.
std::string AverageClassSize(const TeacherTotals& totals);
// Titled with the teacher: the number of classes, the students and the average.
MessageBox TeacherTotalsBox(std::string_view teacher, const TeacherTotals& totals);

// "What Type of Classes?"
InputBox WhatTypeInput();
// The Classes window's note on opening the lists.
MessageBox ClassListInformationBox();

}  // namespace pv
