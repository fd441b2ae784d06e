#pragma once
// The attendance window's hold on its files: CLASS.DAT and ATTEND.DAT on one
// open file each, and STUDENTS.DAT through the session's student file, all
// locked from the window's opening to its leaving. Every routine the window
// runs (the global dates, Find, Initialize, the reports) works through these
// same open files: a second locked open of a file this program holds would
// wait for itself.
#include "records/Session.h"
#include "records/SharedFile.h"

namespace pv {

struct AttendanceFiles {
  RecordFile classes;
  RecordFile attend;
  bool tookStudentFile = false;  // the student file was not held before the window took it

  bool held() const { return classes.locked() && attend.locked(); }
};

// Opens and locks the three files and sets the class count (CLASS.DAT's
// length / 80). False when the file work stopped on a quiet failure; the
// files taken so far are let go again.
bool OpenAttendanceFiles(Session& session, AttendanceFiles& files);
// Unlocks and closes them (the student file only when the window took it).
void CloseAttendanceFiles(Session& session, AttendanceFiles& files);

}  // namespace pv
