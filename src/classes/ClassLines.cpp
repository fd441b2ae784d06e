/*
 * Builds fixed-width text lines from class records. ClassListLine makes the keyed line that every
 * list uses; ClassListLines and BuildClassLineTable collect those lines for classes that are not
 * deleted; ClassLine formats the six window and print forms; and ClassNumberOfLine reads a class
 * number back out of a line. The column widths here are what kClassLineShownFrom and the substr
 * offsets depend on.
 */
#include "classes/ClassLines.h"

#include "records/RecordFields.h"
#include "records/SortValues.h"
#include "records/TextRecords.h"

namespace pv {

namespace {

std::string Padded(std::string text, std::size_t width) {
  // Pads with blanks, or cuts the text when it is longer than the width.
  text.resize(width, ' ');
  return text;
}

std::string TwoDigits(int value) {
  // The sign goes in front of the padded digits: -5 gives "-05", 7 gives "07", and 123 stays
  // "123".
  std::string text = std::to_string(value < 0 ? -value : value);
  if (text.size() < 2) text.insert(0, 1, '0');
  return (value < 0 ? "-" : "") + text;
}

}  // namespace

std::string ShortCount(std::int16_t enrolled) {
  std::string text = enrolled == 0 ? std::string() : std::to_string(enrolled);
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  return text;
}

std::string ClassLine(ClassLineForm form, const ClassRecord& r, int recordNumber) {
  const std::string number = Padded(r.ClassNumber, 4);
  const std::string day = Padded(r.Day, 4);
  const std::string time = Padded(r.Time, 14);
  const std::string description = Padded(r.Description, 14);
  const std::string teacher = Padded(r.Teacher, 18);
  const std::string studio = Padded(r.Studio, 9);
  const std::string star = IsClosedClass(r) ? "*" : "";
  // The print forms show the count in brackets: 7 gives "  ( 7)".
  const std::string count = "  (" + ShortCount(r.EnrolledCount) + ")";
  switch (form) {
    case ClassLineForm::Display:
      return number + " " + day + " " + time + " " + description + " " + teacher + " " + studio +
             std::to_string(r.EnrolledCount) + star;
    case ClassLineForm::Chronological: {
      std::string shown = std::to_string(recordNumber);
      // The record number is right-aligned in three characters.
      if (shown.size() < 3) shown.insert(0, 3 - shown.size(), ' ');
      const std::string line = " " + shown + " " + day + " " + time + " " + description + " " + teacher + " " + studio +
                               "  " + std::to_string(r.EnrolledCount) + star;
      return line.substr(0, 73);
    }
    case ClassLineForm::PrintNumerical:
      return number + " " + day + " " + time + description + teacher + studio + count + star;
    case ClassLineForm::PrintChronological:
      return number + "  " + time + " " + description + " " + teacher + studio + count + star;
    case ClassLineForm::Studio:
      return number + " " + day + " " + time + " " + description + " " + teacher + " " + count;
    case ClassLineForm::Teacher:
      return number + " " + day + " " + time + " " + description + " " + teacher + " " + studio + count;
  }
  return {};
}

std::string ClassListLine(const ClassRecord& record, int classNumber) {
  // The key padded to five plus its blank makes six characters, which is exactly
  // kClassLineShownFrom; the number follows it.
  std::string line = Padded(record.ChronoKey, 5) + " " + ClassNumberText(classNumber) + " ";
  line += Padded(record.Day, 4) + Padded(record.Time, 14) + Padded(record.Description, 14);
  line += Padded(record.Teacher.substr(0, 15), 15);
  line += TwoDigits(record.EnrolledCount);
  // Characters 7 to 9 of the padded Studio are the room that follows "Studio ".
  line += Padded(record.Studio, 9).substr(6, 3);
  if (IsClosedClass(record)) line += "*";
  return line;
}

std::vector<std::string> ClassListLines(const std::vector<ClassRecord>& classes, bool chronological) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    if (!IsDeletedClass(classes[i])) lines.push_back(ClassListLine(classes[i], static_cast<int>(i) + 1));
  }
  // Sorting whole lines orders them by the key at their front.
  if (chronological) SortValues(lines);
  return lines;
}

const ClassLineEntry& ClassLineTable::entry(int classNumber) const {
  static const ClassLineEntry kNone;
  // Zero, negative numbers and numbers beyond the table all return the one shared empty entry.
  return classNumber > 0 && static_cast<std::size_t>(classNumber) < byClass.size() ? byClass[classNumber] : kNone;
}

ClassLineTable BuildClassLineTable(const std::vector<ClassRecord>& classes, bool chronological) {
  ClassLineTable table;
  // The table has one slot more than there are classes, so the index equals the class number and
  // slot 0 stays empty.
  table.byClass.resize(classes.size() + 1);
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const ClassRecord& record = classes[i];
    if (IsDeletedClass(record)) continue;
    std::string shown = ClassListLine(record, static_cast<int>(i) + 1).substr(kClassLineShownFrom);
    // The closed star is dropped from the table's line.
    if (!shown.empty() && shown.back() == '*') shown.pop_back();
    table.byClass[i + 1] = {shown, ClassLength(record), ClassPrice(record)};
  }
  for (const std::string& line : ClassListLines(classes, chronological)) {
    // Pick-list lines are cut to 72 characters after the key is removed.
    table.pickList.push_back(line.substr(kClassLineShownFrom, 72));
  }
  return table;
}

int ClassNumberOfLine(const std::string& line, bool fullLine) {
  const std::size_t from = fullLine ? kClassLineShownFrom : 0;
  // The three characters where the number starts are read as a number; a line too short to reach
  // that start gives 0.
  return from < line.size() ? WholeValue(std::string_view(line).substr(from, 3)) : 0;
}

}  // namespace pv
