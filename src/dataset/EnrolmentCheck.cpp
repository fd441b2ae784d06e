#include <algorithm>

#include "attendance/AttendanceSheet.h"
#include "dataset/CheckedFolder.h"
#include "records/FileNames.h"
#include "records/RecordFields.h"

namespace pv {
namespace {

// The students of every class, one entry per student holding it; reports
// slot 0, slots naming no live class and repeated classes. A temporarily
// deleted student may hold classes: the many-students window offers every
// student, and the Main Window clears them at its next first load.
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

// The dates and marks of one sheet. MakeThedates writes "mm/dd", but Change
// Date stores any text holding a "/" (even "00/00" over marked dates), so a
// date slot is only asked to hold a "/" or be blank; marks are one or two
// capitals and stand only under a date slot holding a "/".
void CheckDatesAndMarks(std::string_view sheet, const std::string& place, CheckReport& report) {
  for (int d = 0; d < kSheetDates; ++d) {
    const std::string_view date = sheet.substr(static_cast<std::size_t>(d) * 5, 5);
    const bool dated = date.find('/') != std::string_view::npos;
    if (!dated && date != "     ") {
      report.add("an attendance date slot without a \"/\"",
                 place + ": date slot " + std::to_string(d + 1) + " holds \"" + std::string(date) + "\"");
      continue;
    }
    for (int s = 0; s < kSheetStudents; ++s) {
      const std::string_view mark = sheet.substr(MarkOffset(s, d), 2);
      if (mark == "  ") continue;
      if (!dated || !IsMark(mark)) {
        report.add("an attendance mark out of place",
                   place + ": student slot " + std::to_string(s + 1) + ", date slot " + std::to_string(d + 1) +
                       " holds the mark \"" + std::string(mark) + "\"" + (dated ? "" : " under a blank date"));
        return;  // one line a sheet is enough to find it
      }
    }
  }
}

// Every sheet's own form. Enrolment never touches ATTEND.DAT, so a sheet may
// lack students enrolled since it was initialised and keep students dropped
// since; its student slots are only asked to be filled first. A class beyond
// the last sheet has no sheet yet; a sheet beyond the last class no program
// writes.
void CheckSheets(const CheckedFolder& data, CheckReport& report) {
  const std::size_t sheets = data.attendImage.size() / kAttendanceSheetLength;
  if (sheets > data.classes.size())
    report.add("ATTEND.DAT holding more sheets than classes", std::string(kAttendFile.name) + " holds " +
                                                                  std::to_string(sheets) + " sheets for " +
                                                                  std::to_string(data.classes.size()) + " classes");
  for (std::size_t i = 0; i < sheets; ++i) {
    const std::string_view sheet =
        std::string_view(data.attendImage).substr(i * kAttendanceSheetLength, kAttendanceSheetLength);
    const std::string place = std::string(kAttendFile.name) + " sheet " + std::to_string(i + 1);
    bool gap = false;
    for (int s = 0; s < kSheetStudents; ++s) {
      const std::int16_t n = GetInt16(sheet, 275 + 2 * static_cast<std::size_t>(s));
      if (n == 0) {
        gap = true;
        continue;
      }
      if (gap) {
        report.add("a gap among a sheet's students",
                   place + ": student slot " + std::to_string(s + 1) + " follows a free slot");
        break;
      }
    }
    CheckDatesAndMarks(sheet, place, report);
  }
}

}  // namespace

void CheckEnrolment(const CheckedFolder& data, CheckReport& report) {
  const auto holders = CheckClassSlots(data, report);
  CheckEnrolledCounts(data, holders, report);
  CheckSheets(data, report);
}

}  // namespace pv
