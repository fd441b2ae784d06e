/*
 * Builds the text lists of the class list window from records already read. Most lists go through
 * LinesWhere, which walks the records in order, keeps those its predicate accepts and formats each
 * with ClassLine in the chosen form, numbered by position. The chronological list sorts on a
 * fixed-width key prefix that is stripped afterwards. The pickers gather distinct trimmed values
 * up to a limit and sort them. The teacher's totals count matching classes and sum their
 * enrolment, and the average and the totals box are made from them.
 */
#include "classes/ClassListing.h"

#include <algorithm>
#include <cstdio>

#include "records/RecordFields.h"
#include "records/SortValues.h"
#include "records/TextCase.h"

namespace pv {
namespace {

// A class's number is its position plus one, so classes[0] is class 1.
int RecordNumber(std::size_t index) { return static_cast<int>(index) + 1; }

template <class Select>
std::vector<std::string> LinesWhere(const std::vector<ClassRecord>& classes, ClassLineForm form, Select select) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < classes.size(); ++i)
    if (select(classes[i])) lines.push_back(ClassLine(form, classes[i], RecordNumber(i)));
  return lines;
}

// The limit is checked before each record, so at most `limit` distinct values are kept and later
// records are never looked at. Blank and repeated values do not count towards it. With a limit of
// 30, the first 30 distinct values in record order are kept and then sorted.
std::vector<std::string> Picker(const std::vector<ClassRecord>& classes, std::string ClassRecord::*field,
                                std::size_t limit) {
  std::vector<std::string> values;
  for (const ClassRecord& record : classes) {
    if (values.size() >= limit) break;
    std::string value(TrimBlanks(record.*field));
    if (!value.empty() && std::find(values.begin(), values.end(), value) == values.end())
      values.push_back(std::move(value));
  }
  std::sort(values.begin(), values.end());
  return values;
}

// This is a plain substring test that counts case. An empty `chosen` is found in every field, so
// it selects every class.
bool Holds(std::string_view field, std::string_view chosen) { return field.find(chosen) != std::string_view::npos; }

}  // namespace

std::vector<std::string> NumericalLines(const std::vector<ClassRecord>& classes) {
  return LinesWhere(classes, ClassLineForm::Display, [](const ClassRecord&) { return true; });
}

std::vector<std::string> ChronologicalLines(const std::vector<ClassRecord>& classes) {
  std::vector<std::string> keyed;
  keyed.reserve(classes.size());
  for (std::size_t i = 0; i < classes.size(); ++i) {
    std::string key = classes[i].ChronoKey;
    // The key is cut or blank-padded to exactly 5 characters, so the 6 characters erased after the
    // sort are always the key and its separating blank. Lines with equal keys sort on the
    // formatted line text that follows.
    key.resize(5, ' ');
    keyed.push_back(key + " " + ClassLine(ClassLineForm::Chronological, classes[i], RecordNumber(i)));
  }
  SortValues(keyed);
  // This removes the 5-character key and its blank, leaving the ClassLine text in sorted order.
  for (std::string& line : keyed) line.erase(0, 6);
  return keyed;
}

std::vector<std::string> DescriptionLines(const std::vector<ClassRecord>& classes, std::string_view answer) {
  // Both sides are upper-cased, which makes the match ignore case. The wanted text is upper-cased
  // once, outside the loop.
  const std::string wanted = UpperCase(answer);
  return LinesWhere(classes, ClassLineForm::Display,
                    [&](const ClassRecord& r) { return Holds(UpperCase(r.Description), wanted); });
}

std::vector<std::string> StudioLines(const std::vector<ClassRecord>& classes, std::string_view chosen) {
  return LinesWhere(classes, ClassLineForm::Studio, [&](const ClassRecord& r) { return Holds(r.Studio, chosen); });
}

std::vector<std::string> TeacherLines(const std::vector<ClassRecord>& classes, std::string_view chosen) {
  return LinesWhere(classes, ClassLineForm::Teacher, [&](const ClassRecord& r) { return Holds(r.Teacher, chosen); });
}

std::vector<std::string> StudioPicker(const std::vector<ClassRecord>& classes) {
  return Picker(classes, &ClassRecord::Studio, kStudioPickerLimit);
}

std::vector<std::string> TeacherPicker(const std::vector<ClassRecord>& classes) {
  return Picker(classes, &ClassRecord::Teacher, kTeacherPickerLimit);
}

TeacherTotals TotalsOfTeacher(const std::vector<ClassRecord>& classes, std::string_view chosen) {
  TeacherTotals totals;
  for (const ClassRecord& r : classes) {
    if (!Holds(r.Teacher, chosen)) continue;
    ++totals.classes;
    totals.students += r.EnrolledCount;
  }
  return totals;
}

std::string AverageClassSize(const TeacherTotals& totals) {
  // With no classes this returns early instead of dividing by zero.
  if (totals.classes == 0) return "0.00";
  char text[32];
  // For example, 10 students over 3 classes gives 3.333…, which prints as "3.33".
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(totals.students) / totals.classes);
  return text;
}

MessageBox TeacherTotalsBox(std::string_view teacher, const TeacherTotals& totals) {
  return {std::string(teacher),
          {"Number of Classes = " + std::to_string(totals.classes), "",
           "Total Students = " + std::to_string(totals.students), "",
           "Average Class Size = " + AverageClassSize(totals)}};
}

InputBox WhatTypeInput() {
  return {"Enter any part of the class description for which you want a list.\r\n\r\n"
          "For example, enter [Tap] to display a list of all classes which have Tap in the description.\r\n\r\n"
          "(The search is NOT case sensitive.  So, you can enter [TAP] or [tap] or [Tap].)",
          "What Type of Classes?", ""};
}

MessageBox ClassListInformationBox() {
  return {"Information",
          {"The lists of classes show and print every class of this year and Location.", "",
           "Lists of classes with their recital and costume details are kept only by the non-network version."},
          Buttons::Ok,
          Icon::Information};
}

}  // namespace pv
