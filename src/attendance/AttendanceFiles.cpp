/*
 * Opens and releases the attendance window's files as one unit: the student file only when nothing
 * holds it yet, then ATTEND.DAT and the class file.
 */
#include "attendance/AttendanceFiles.h"

#include "attendance/AttendanceSheet.h"
#include "classes/ClassFile.h"
#include "records/DataFiles.h"
#include "records/FileRoutine.h"

namespace pv {

bool OpenAttendanceFiles(Session& session, AttendanceFiles& files) {
  const bool opened = FileRoutine(session, "Form Load frmAttend", [&] {
    if (!session.StudentFileLocked()) {
      if (!OpenStudent(session)) throw OtherFileError("the student file did not open");
      session.studentFile.lock(session.dialogs);
      files.tookStudentFile = true;
      session.studentCount = session.studentFile.count();
    }
    OpenAttendanceFile(session, files.attend);
    OpenClassFile(session, files.classes);
  });
  // A false result means the routine stopped partway; closing here undoes whatever had been opened
  // and locked before the stop.
  if (!opened) CloseAttendanceFiles(session, files);
  return opened;
}

void CloseAttendanceFiles(Session& session, AttendanceFiles& files) {
  files.attend.close();
  files.classes.close();
  if (files.tookStudentFile) session.studentFile.close();
  files.tookStudentFile = false;
}

}  // namespace pv
