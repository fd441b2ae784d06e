#pragma once
// Holds the student or family file open and locked for one routine, unless
// this workstation held it already; a lock taken here is let go (and the file
// closed) on every way out.
#include "records/DataFiles.h"
#include "records/FileErrors.h"
#include "records/Session.h"

namespace pv {

class DataFileHold {
 public:
  DataFileHold(Session& session, RecordFile& file, bool (*open)(Session&))
      : file_(file), took_(!file.locked()) {
    if (!took_) return;
    if (!open(session)) throw OtherFileError("a data file did not open");
    file.lock(session.dialogs);
  }
  ~DataFileHold() {
    if (took_) file_.close();
  }
  DataFileHold(const DataFileHold&) = delete;
  DataFileHold& operator=(const DataFileHold&) = delete;

 private:
  RecordFile& file_;
  bool took_;
};

class StudentFileHold : public DataFileHold {
 public:
  explicit StudentFileHold(Session& session) : DataFileHold(session, session.studentFile, OpenStudent) {}
};

class FamilyFileHold : public DataFileHold {
 public:
  explicit FamilyFileHold(Session& session) : DataFileHold(session, session.familyFile, OpenFamily) {}
};

}  // namespace pv
