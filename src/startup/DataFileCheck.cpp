#include "startup/DataFileCheck.h"

#include "records/FileRoutine.h"
#include "records/SharedFile.h"

namespace pv {
namespace {

constexpr std::string_view kLocation = "General Main Brindel_bas";

void HoldReadAccess(Session& session) {
  session.accessMode = AccessMode::ReadOnly;
  session.readAccessHeld = true;
}

// False (after its box) when the folder cannot be written. A missing folder is
// left to the routines that open files in it.
bool FolderWritable(Session& session, const std::filesystem::path& folder) {
  try {
    ProbeFolderWritable(folder);
  } catch (const FileNotUsable& refused) {
    session.dialogs.beep();
    session.dialogs.show(FolderNotWritableBox(refused.path().string(), refused.reason()));
    HoldReadAccess(session);
    return false;
  } catch (const PathNotFound&) {
  }
  return true;
}

// False (after its box) when the file is there and not a whole number of
// records. A missing file or folder is no problem of this check's.
bool RecordFileWhole(Session& session, const std::filesystem::path& path, std::size_t recordLength) {
  bool whole = true;
  FileRoutine(session, kLocation, [&] {
    RecordFile file;
    file.open(path, recordLength, OpenMode::ReadOnlyExisting);
    // Measured under the lock, so a record another workstation is adding is
    // never taken for damage.
    file.lock(session.dialogs);
    whole = file.whole();
    file.requireWhole();  // the box, and read access from now on
  });
  return whole;
}

bool FilesWhole(Session& session, const std::filesystem::path& folder, const std::vector<FileName>& files) {
  bool whole = true;
  for (const FileName& file : files) whole = RecordFileWhole(session, folder / file.name, file.recordLength) && whole;
  return whole;
}

}  // namespace

const std::vector<FileName>& DataFolderRecordFiles() {
  static const std::vector<FileName> files{kStudentsFile, kFamilyFile, kClassFile, kTransFile, kAttendFile};
  return files;
}

const std::vector<FileName>& ProgramFolderRecordFiles() {
  static const std::vector<FileName> files{
      kStudentRegistrationFile, kFamilyRegistrationFile, kStudentEmailFile, kFamilyEmailFile,
      kStudentMemoFile,         kFamilyMemoFile,         kReminderFile,     kPasswordFile,
  };
  return files;
}

bool CheckDataFiles(Session& session) {
  bool sound = FolderWritable(session, session.dataFolder);
  sound = FolderWritable(session, session.programFolder()) && sound;
  sound = FilesWhole(session, session.dataFolder, DataFolderRecordFiles()) && sound;
  sound = FilesWhole(session, session.programFolder(), ProgramFolderRecordFiles()) && sound;
  return sound;
}

MessageBox FolderNotWritableBox(const std::string& folder, const std::string& reason) {
  return {"Pavolistra File Problem",
          {"Pavolistra cannot write in the following folder:", "", folder, "",
           "The computer says: " + reason + ".", "",
           "Pavolistra gives read access only: you can look at your records, but not change them.",
           "Make sure that the folder may be written to and that its disk has room,",
           "then start Pavolistra again."},
          Buttons::Ok,
          Icon::Error};
}

}  // namespace pv
