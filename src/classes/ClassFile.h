#pragma once
// CLASS.DAT as every reader and writer uses it: opened, locked, counted into
// session.classCount, read or written by class number, and closed again. It
// is never held open between operations.
#include <string_view>
#include <vector>

#include "classes/ClassRecord.h"
#include "records/Session.h"
#include "records/SharedFile.h"

namespace pv {

// Opens and locks CLASS.DAT (created empty when missing) and sets the class
// count. A missing data folder ends the program through the one-line box of
// the class-list loader.
void OpenClassFile(Session& session, RecordFile& classes);

// Every class record, 1 to the count (`result[i]` is class i + 1), read in one
// read under the lock, which is released before it returns. Runs as the file
// routine named by `location`; empty when it failed quietly.
std::vector<ClassRecord> ReadAllClasses(Session& session, std::string_view location);

// Classes 1 to `count` of an open file, in one read (`result[i]` is class i + 1).
std::vector<ClassRecord> ReadClasses(const RecordFile& classes, std::int64_t count);

// Class n of an open file; past the end an empty record.
ClassRecord ReadClass(const RecordFile& classes, int classNumber);
void WriteClass(RecordFile& classes, int classNumber, const ClassRecord& record);

}  // namespace pv
