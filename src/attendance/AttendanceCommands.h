#pragma once
// The attendance window's commands on the class it shows, as logic: each asks
// what it needs through the session's dialogs, works on the files the window
// holds, and writes the sheet whole. The window shows what they return.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "attendance/AttendanceFiles.h"
#include "attendance/AttendanceSheet.h"
#include "attendance/AttendanceStudents.h"
#include "classes/ClassRecord.h"
#include "records/Session.h"

namespace pv {

// A class as the grid shows it: its record, its sheet, and one row for each
// filled student slot, in slot order, each with the slot it was read from.
struct ShownClass {
  int number = 0;
  ClassRecord record;
  AttendanceSheet sheet;
  std::vector<int> rowSlots;
  std::vector<SlotStudent> students;
  bool anyDeleted() const;
};

// The class list's lines: the number in five, a blank, Day, Time,
// Description, Teacher and Studio at their stored widths; every class.
std::vector<std::string> AttendanceClassList(Session& session, AttendanceFiles& files);

// The class's record, or nothing past the class count.
std::optional<ClassRecord> AttendanceClass(Session& session, AttendanceFiles& files, int classNumber);
// "There are no students in the Class n" / "Attendance File." when its
// EnrolledCount is 0 or less: true when it has students.
bool ClassHasStudents(Session& session, const ClassRecord& record, int classNumber);

// Reads the sheet and looks up its students (the boxes for a number found
// nowhere). Nothing when no row was found: "This class has not been
// initialized.". The "*" explanation when a row is a deleted student.
std::optional<ShownClass> LoadShownClass(Session& session, AttendanceFiles& files, int classNumber);

// Save Changes: the marks typed into the rows (`cells[row][column]`, columns
// 0 to 54) go into each row's own slot, and the sheet is written.
bool SaveAttendance(Session& session, AttendanceFiles& files, ShownClass& shown,
                    const std::vector<std::vector<std::string>>& cells);

// Each writes the sheet and returns true when it changed it.
bool AddAttendanceStudent(Session& session, AttendanceFiles& files, ShownClass& shown);
bool DeleteAttendanceStudent(Session& session, AttendanceFiles& files, ShownClass& shown);
bool AddAttendanceDate(Session& session, AttendanceFiles& files, ShownClass& shown);
bool ChangeAttendanceDate(Session& session, AttendanceFiles& files, ShownClass& shown);

// Initialize: class `classNumber`, or every class when 0. The warning first;
// ends with "Done . . .".
bool InitializeAttendance(Session& session, AttendanceFiles& files, int classNumber);
// The work alone (no question, no box): for every class the file is read once
// and written once.
void InitializeAllSheets(Session& session, AttendanceFiles& files);

// The save question, when marks were typed and not saved: Yes saves.
enum class SaveAnswer { Yes, No };
SaveAnswer AskToSaveAttendance(Session& session);

}  // namespace pv
