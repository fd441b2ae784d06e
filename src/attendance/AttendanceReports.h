#pragma once
// The attendance reports of the attendance window: one student's marks in
// every class (the Student Attendance Record), every student of every class
// with no absence (Perfect Attendance), and one class's sheet printed in bands
// of dates with its attendance percentage. Each works through the files the
// window holds; the student file and ATTEND.DAT are read once per report.
#include <string>
#include <vector>

#include "attendance/AttendanceFiles.h"
#include "attendance/AttendanceSheet.h"
#include "classes/ClassRecord.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

// The jobs and their recommended fonts.
inline constexpr int kGridPrintJob = 44;
inline constexpr int kPerfectAttendanceJob = 45;
inline constexpr int kStudentAttendanceJob = 46;

// Asks for the student's number ("What Student Record?"). 0 after an empty
// answer or one outside 1 to 32000 (with a beep).
int AskStudentRecordNumber(Session& session);

// The Student Attendance Record of `student`: its text for the window, and,
// when `print`, the same printed (the font choice first; cancelled: nothing,
// and false). Lines that would pass the bottom of the page go on a new page.
bool StudentAttendance(Session& session, AttendanceFiles& files, const StudentRecord& student, bool print,
                       std::vector<std::string>& windowText);

// The Perfect Attendance list, and when `print` the list printed (the font
// choice first; cancelled: false and nothing listed).
bool PerfectAttendance(Session& session, AttendanceFiles& files, bool print, std::vector<std::string>& lines);

// The date slots (from 1) of each band of the grid print: 1-15 first at 8
// points, 1-17 at any other size, then 17 at a time, none past 55.
struct Band {
  int first;
  int last;
  friend bool operator==(const Band&, const Band&) = default;
};
std::vector<Band> GridBands(double fontSize);

// The class grid print of `sheet`, the sheet of class `classNumber`.
void PrintGrid(Session& session, AttendanceFiles& files, int classNumber, const AttendanceSheet& sheet);

}  // namespace pv
