#pragma once
// Holds the student file open and locked for one routine, unless this
// workstation held it already; a lock taken here is let go (and the file
// closed) on every way out.
#include "records/DataFiles.h"
#include "records/FileErrors.h"
#include "records/Session.h"

namespace pv {

class StudentFileHold {
 public:
  explicit StudentFileHold(Session& session) : session_(session), took_(!session.StudentFileLocked()) {
    if (!took_) return;
    if (!OpenStudent(session)) throw OtherFileError("the student file did not open");
    session.studentFile.lock(session.dialogs);
  }
  ~StudentFileHold() {
    if (took_) session_.studentFile.close();
  }
  StudentFileHold(const StudentFileHold&) = delete;
  StudentFileHold& operator=(const StudentFileHold&) = delete;

 private:
  Session& session_;
  bool took_;
};

}  // namespace pv
