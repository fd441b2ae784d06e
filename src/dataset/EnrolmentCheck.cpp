#include <algorithm>
#include <iterator>

#include "attendance/AttendanceSheet.h"
#include "dataset/CheckedFolder.h"
#include "records/FileNames.h"
#include "records/RecordFields.h"

namespace pv {
namespace {

std::string NumberList(const std::vector<std::int16_t>& numbers) {
  std::string text;
  for (std::int16_t n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
  return text;
}

// The students of every class, one entry per student holding it; reports
// slot 0, slots naming no live class, repeated classes and temporarily
// deleted students who still hold classes.
std::vector<std::vector<std::int16_t>> CheckClassSlots(const CheckedFolder& data, CheckReport& report) {
  const int classCount = static_cast<int>(data.classes.size());
  std::vector<std::vector<std::int16_t>> holders(static_cast<std::size_t>(classCount) + 1);
  for (std::size_t i = 0; i < data.students.size(); ++i) {
    const StudentRecord& s = data.students[i];
    const std::string place = StudentPlace(i, s.StudentNumber);
    int filled = 0;
    std::vector<int> held;
    for (int slot = 1; slot < kClassSlots; ++slot) {
      const int c = s.classSlots[static_cast<std::size_t>(slot)];
      if (c == 0) continue;
      ++filled;
      const std::string slotText = ": class slot " + std::to_string(slot) + " names class " + std::to_string(c);
      if (c < 0 || c > classCount) {
        report.add("a class slot naming no class", place + slotText + ", which is not in CLASS.DAT");
        continue;
      }
      if (IsDeletedClass(data.classes[static_cast<std::size_t>(c) - 1])) {
        report.add("a class slot naming a deleted class", place + slotText + ", which is deleted");
        continue;
      }
      if (std::find(held.begin(), held.end(), c) != held.end()) {
        report.add("a class held twice by one student", place + slotText + " a second time");
        continue;
      }
      held.push_back(c);
      holders[static_cast<std::size_t>(c)].push_back(s.StudentNumber);
    }
    if (s.classSlots[0] != filled)
      report.add("class slot 0 not the number of classes", place + ": class slot 0 is " +
                                                               std::to_string(s.classSlots[0]) + ", slots 1 to 25 hold " +
                                                               std::to_string(filled) + " classes");
    if (IsTemporarilyDeleted(s) && filled > 0)
      report.add("a temporarily deleted student with classes",
                 place + ": temporarily deleted, but holds " + std::to_string(filled) + " classes");
  }
  return holders;
}

void CheckEnrolledCounts(const CheckedFolder& data, const std::vector<std::vector<std::int16_t>>& holders,
                         CheckReport& report) {
  for (std::size_t i = 0; i < data.classes.size(); ++i) {
    const ClassRecord& c = data.classes[i];
    const int number = static_cast<int>(i) + 1;
    if (!IsDeletedClass(c) && StoredClassNumber(c) != number)
      report.add("a ClassNumber that is not the record number",
                 ClassPlace(number) + ": ClassNumber is \"" + c.ClassNumber + "\"");
    const auto holding = static_cast<int>(holders[i + 1].size());
    if (c.EnrolledCount != holding)
      report.add("EnrolledCount not the number of students in the class",
                 ClassPlace(number) + ": EnrolledCount is " + std::to_string(c.EnrolledCount) + ", " +
                     std::to_string(holding) + " students hold the class");
  }
}

bool IsMark(std::string_view mark) {
  auto capital = [](char ch) { return ch >= 'A' && ch <= 'Z'; };
  return mark == "  " || (capital(mark[0]) && (mark[1] == ' ' || capital(mark[1])));
}

bool IsClassDate(std::string_view date) {
  auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
  if (date.size() != 5 || !digit(date[0]) || !digit(date[1]) || date[2] != '/' || !digit(date[3]) || !digit(date[4]))
    return false;
  const int month = (date[0] - '0') * 10 + (date[1] - '0');
  const int day = (date[3] - '0') * 10 + (date[4] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// The dates and marks of one sheet: a set date is "mm/dd", marks stand only
// under set dates and are one or two capital letters.
void CheckDatesAndMarks(std::string_view sheet, const std::string& place, CheckReport& report) {
  for (int d = 0; d < kSheetDates; ++d) {
    const std::string_view date = sheet.substr(static_cast<std::size_t>(d) * 5, 5);
    const bool free = IsFreeDate(date);
    if (!free && !IsClassDate(date)) {
      report.add("an attendance date that is not mm/dd",
                 place + ": date slot " + std::to_string(d + 1) + " holds \"" + std::string(date) + "\"");
      continue;
    }
    for (int s = 0; s < kSheetStudents; ++s) {
      const std::string_view mark = sheet.substr(MarkOffset(s, d), 2);
      if (mark == "  ") continue;
      if (free || !IsMark(mark)) {
        report.add("an attendance mark out of place",
                   place + ": student slot " + std::to_string(s + 1) + ", date slot " + std::to_string(d + 1) +
                       " holds the mark \"" + std::string(mark) + "\"" + (free ? " under a free date" : ""));
        return;  // one line a sheet is enough to find it
      }
    }
  }
}

void CheckSheets(const CheckedFolder& data, const std::vector<std::vector<std::int16_t>>& holders,
                 CheckReport& report) {
  const std::size_t sheets = data.attendImage.size() / kAttendanceSheetLength;
  if (sheets != data.classes.size())
    report.add("ATTEND.DAT not one sheet per class", std::string(kAttendFile.name) + " holds " +
                                                         std::to_string(sheets) + " sheets for " +
                                                         std::to_string(data.classes.size()) + " classes");
  const std::string blank = EncodeAttendanceSheet(BlankSheet());
  for (std::size_t i = 0; i < data.classes.size(); ++i) {
    if (IsDeletedClass(data.classes[i])) continue;
    const std::string_view sheet = i < sheets ? std::string_view(data.attendImage).substr(i * kAttendanceSheetLength,
                                                                                       kAttendanceSheetLength)
                                              : std::string_view(blank);
    const std::string place = std::string(kAttendFile.name) + " sheet " + std::to_string(i + 1);
    std::vector<std::int16_t> onSheet;
    bool gap = false;
    for (int s = 0; s < kSheetStudents; ++s) {
      const std::int16_t n = GetInt16(sheet, 275 + 2 * static_cast<std::size_t>(s));
      if (n == 0) {
        gap = true;
      } else {
        if (gap)
          report.add("a gap among a sheet's students",
                     place + ": student slot " + std::to_string(s + 1) + " follows a free slot");
        gap = false;
        onSheet.push_back(n);
      }
    }
    std::vector<std::int16_t> inClass = holders[i + 1];
    std::sort(onSheet.begin(), onSheet.end());
    std::sort(inClass.begin(), inClass.end());
    std::vector<std::int16_t> missing;
    std::vector<std::int16_t> extra;
    std::set_difference(inClass.begin(), inClass.end(), onSheet.begin(), onSheet.end(), std::back_inserter(missing));
    std::set_difference(onSheet.begin(), onSheet.end(), inClass.begin(), inClass.end(), std::back_inserter(extra));
    if (!missing.empty())
      report.add("a sheet lacking students of its class",
                 place + ": lacks student(s) " + NumberList(missing) + " of class " + std::to_string(i + 1));
    if (!extra.empty())
      report.add("a sheet holding students not in its class", place + ": holds student(s) " + NumberList(extra) +
                                                                  ", not in class " + std::to_string(i + 1));
    CheckDatesAndMarks(sheet, place, report);
  }
}

}  // namespace

void CheckEnrolment(const CheckedFolder& data, CheckReport& report) {
  const auto holders = CheckClassSlots(data, report);
  CheckEnrolledCounts(data, holders, report);
  CheckSheets(data, holders, report);
}

}  // namespace pv
