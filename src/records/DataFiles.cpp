/*
 * Opens the student, family and transaction record files in a mode chosen by the session's
 * read-access state, and stores each file's record count in the session. CheckNetworkCounts uses
 * the student and family opens to compare what this workstation last knew with the files as they
 * are now, and rebuilds the name tables when a count changed or a file was replaced.
 * RecordHoldingNumber finds a record by its number when the tables may lag behind the file.
 */
#include "records/DataFiles.h"

#include "records/FamilyLookup.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/RecordFields.h"
#include "records/StudentLookup.h"
#include "startup/SettingsFile.h"

namespace pv {

void DataFolderNotFound(Session& session, bool oneLine) {
  // The folder is shown as the program names it: ending with its separator.
  session.dialogs.show(DataFolderNotFoundBox((session.dataFolder / "").string(), session.locationNumber(),
                                             session.yearName(), oneLine));
  // The settings file is rewritten to name the Practice Year at location 1, and then ProgramEnd{1}
  // is thrown, so this function never returns.
  session.settings.yearName = kPracticeYear;
  session.settings.locationNumber = 1;
  session.studentFile.close();
  WriteIni(session);
  throw ProgramEnd{1};
}

OpenMode DataFileOpenMode(const Session& session) {
  return session.readAccessHeld ? OpenMode::ReadOnlyExisting : OpenMode::ReadWriteCreate;
}

bool OpenToRead(RecordFile& file, const std::filesystem::path& path, std::size_t recordLength) {
  try {
    file.open(path, recordLength, OpenMode::ReadOnlyExisting);
  } catch (const FileNotUsable&) {
    throw;
  } catch (const OtherFileError&) {
    return false;  // not there
  }
  return true;
}

bool OpenStudent(Session& session) {
  return FileRoutine(session, "General OpenStudent SRD_bas", [&] {
    session.studentFile.close();
    try {
      session.studentFile.open(session.dataFolder / kStudentsFile.name, kStudentsFile.recordLength,
                              DataFileOpenMode(session));
    } catch (const PathNotFound&) {
      DataFolderNotFound(session, false);
    }
    session.studentCount = session.studentFile.count();
  });
}

bool OpenFamily(Session& session) {
  return FileRoutine(session, "General OpenFamily FRD_bas", [&] {
    session.familyFile.close();
    session.familyFile.open(session.dataFolder / kFamilyFile.name, kFamilyFile.recordLength, DataFileOpenMode(session));
    session.familyCount = session.familyFile.count();
  });
}

bool OpenTrans(Session& session, RecordFile& trans) {
  return FileRoutine(session, "General OpenTrans Brindel_bas", [&] {
    trans.open(session.dataFolder / kTransFile.name, kTransFile.recordLength, DataFileOpenMode(session));
    session.transactionCount = trans.count();
  });
}

namespace {

void AnnounceNetworkChange(Session& session, const std::string& records) {
  session.dialogs.show({"Network Notice",
                        {"A computer on the network has changed the number of " + records +
                         " records. Click Ok to Refresh your database."},
                        Buttons::Ok});
}

}  // namespace

void CheckNetworkCounts(Session& session) {
  FileRoutine(session, "General CheckNetworkCounts Brindel_bas", [&] {
    // A file replaced since the tables were built (a permanent delete moves
    // records) calls for new tables even when the count came out the same.
    auto replaced = [](const RecordFile& file, std::uint64_t builtFrom) {
      // A builtFrom of 0 means the tables carry no file identity, so they never count as replaced.
      return file.isOpen() && builtFrom != 0 && file.identity() != builtFrom;
    };
    // A file this workstation does not hold is opened only long enough to refresh its count and
    // identity, then closed; a held file keeps the count it already had.
    if (!session.StudentFileLocked()) OpenStudent(session);
    const bool studentsReplaced = replaced(session.studentFile, session.studentTables.builtFrom);
    if (!session.StudentFileLocked()) session.studentFile.close();
    if (!session.FamilyFileLocked()) OpenFamily(session);
    const bool familiesReplaced = replaced(session.familyFile, session.familyTables.builtFrom);
    if (!session.FamilyFileLocked()) session.familyFile.close();
    // A changed count is announced and remembered: a known count of 120 against 121 now gives the
    // notice, a rebuild and a known count of 121. A replaced file with the same count is rebuilt
    // without a notice.
    if (session.knownStudentCount != session.studentCount) {
      AnnounceNetworkChange(session, "student");
      RebuildStudentTables(session);
      session.knownStudentCount = session.studentCount;
    } else if (studentsReplaced) {
      RebuildStudentTables(session);
    }
    if (session.knownFamilyCount != session.familyCount) {
      AnnounceNetworkChange(session, "family");
      RebuildFamilyTables(session);
      session.knownFamilyCount = session.familyCount;
    } else if (familiesReplaced) {
      RebuildFamilyTables(session);
    }
  });
}

void RebuildStudentTables(Session& session) { LoadStudentTables(session); }

void RebuildFamilyTables(Session& session) { LoadFamilyTables(session); }

std::int64_t RecordHoldingNumber(const RecordFile& file, std::int16_t number, std::int64_t likely) {
  const std::int64_t count = file.count();
  // The likely record is checked first with one read; the whole file is read only when it misses.
  if (likely >= 1 && likely <= count && GetInt16(file.read(likely), 0) == number) return likely;
  const std::string bytes = file.readAll();
  const std::size_t length = file.recordLength();
  for (std::int64_t r = 1; r <= count; ++r) {
    // Records are numbered from 1, so with 200-byte records record 3 starts at byte 400; the size
    // check skips a record too short to hold its number.
    const std::size_t offset = static_cast<std::size_t>(r - 1) * length;
    if (offset + 2 <= bytes.size() && GetInt16(std::string_view(bytes).substr(offset, 2), 0) == number) return r;
  }
  return 0;
}

}  // namespace pv
