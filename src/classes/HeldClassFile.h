#pragma once
// CLASS.DAT held by a window as other workstations see it: open and locked
// from one command to the next (the class list window takes the lock when it
// opens and whenever one of its menus opens), and read through that same open
// file. A second locked open of the file would wait on this one's own lock.
#include <string_view>
#include <vector>

#include "classes/ClassRecord.h"
#include "records/Session.h"
#include "records/SharedFile.h"

namespace pv {

class HeldClassFile {
 public:
  explicit HeldClassFile(Session& session) : session_(session) {}

  // Opens and locks the file unless it is held already; sets the class count.
  // Runs as the file routine named by `location`.
  void hold(std::string_view location);
  // Every class (`result[i]` is class i + 1), read through the held file,
  // which is taken first when it is not held; then released and closed,
  // unless `keep`. Empty when the routine failed quietly.
  std::vector<ClassRecord> readAll(std::string_view location, bool keep = false);
  // Class n, the same way; false when the routine failed quietly.
  bool read(std::string_view location, int classNumber, ClassRecord& record);
  void release() { file_.close(); }
  bool held() const { return file_.locked(); }

 private:
  Session& session_;
  RecordFile file_;
};

}  // namespace pv
