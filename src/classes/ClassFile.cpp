/*
 * Opens CLASS.DAT in the session's data folder, locks it and puts its record count into
 * session.classCount, then reads or writes class records by number. ReadAllClasses runs the open,
 * one bulk read and the close as a single FileRoutine, so the whole list comes from one locked
 * read.
 */
#include "classes/ClassFile.h"

#include "records/DataFiles.h"
#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"

namespace pv {

void OpenClassFile(Session& session, RecordFile& classes) {
  try {
    classes.open(session.dataFolder / kClassFile.name, kClassFile.recordLength, DataFileOpenMode(session));
  } catch (const PathNotFound&) {
    // A missing folder is reported through DataFolderNotFound; the lock is only reached when the
    // open did not throw.
    DataFolderNotFound(session, true);
  }
  classes.lock(session.dialogs);
  // The count is taken after locking, so ReadClasses sees the same number of records that the file
  // holds under the lock.
  session.classCount = classes.count();
}

std::vector<ClassRecord> ReadAllClasses(Session& session, std::string_view location) {
  std::vector<ClassRecord> records;
  FileRoutine(session, location, [&] {
    RecordFile classes;
    OpenClassFile(session, classes);
    records = ReadClasses(classes, session.classCount);
    classes.close();
  });
  return records;
}

std::vector<ClassRecord> ReadClasses(const RecordFile& classes, std::int64_t count) {
  const std::string bytes = classes.readAll();
  std::vector<ClassRecord> records;
  records.reserve(static_cast<std::size_t>(count));
  for (std::int64_t n = 0; n < count; ++n) {
    const std::size_t at = static_cast<std::size_t>(n) * kClassRecordLength;
    // A class whose offset lies beyond the bytes read decodes from an empty view and gives an
    // empty record.
    records.push_back(DecodeClassRecord(at < bytes.size() ? std::string_view(bytes).substr(at) : std::string_view()));
  }
  return records;
}

ClassRecord ReadClass(const RecordFile& classes, int classNumber) {
  return DecodeClassRecord(classes.read(classNumber));
}

void WriteClass(RecordFile& classes, int classNumber, const ClassRecord& record) {
  classes.write(classNumber, EncodeClassRecord(record));
}

}  // namespace pv
