/*
 * Reads CLASS.DAT through the one handle the window keeps, each call inside a named file routine;
 * the file is closed and opened again only when it is not already locked, so the window never
 * waits on its own lock.
 */
#include "classes/HeldClassFile.h"

#include "classes/ClassFile.h"
#include "records/FileRoutine.h"

namespace pv {

void HeldClassFile::hold(std::string_view location) {
  FileRoutine(session_, location, [&] {
    // Already held by this window, so the open file is left as it is.
    if (file_.locked()) return;
    file_.close();
    OpenClassFile(session_, file_);
  });
}

std::vector<ClassRecord> HeldClassFile::readAll(std::string_view location, bool keep) {
  std::vector<ClassRecord> records;
  FileRoutine(session_, location, [&] {
    if (!file_.locked()) {
      file_.close();
      OpenClassFile(session_, file_);
    }
    session_.classCount = file_.count();
    records = ReadClasses(file_, session_.classCount);
  });
  if (!keep) release();
  return records;
}

bool HeldClassFile::read(std::string_view location, int classNumber, ClassRecord& record) {
  const bool ran = FileRoutine(session_, location, [&] {
    if (!file_.locked()) {
      file_.close();
      OpenClassFile(session_, file_);
    }
    record = ReadClass(file_, classNumber);
  });
  release();
  return ran;
}

}  // namespace pv
