#pragma once
// Window tests that change enrolment: a data folder made whole around the
// test's own files (the default side files, one blank attendance sheet per
// class), and the folder check's lines after the change.
#include <filesystem>
#include <string>
#include <vector>

#include "attendance/AttendanceSheet.h"
#include "dataset/FolderCheck.h"
#include "dataset/NewDataFolder.h"
#include "records/FileNames.h"
#include "records/Session.h"
#include "StudentFileBytes.h"

namespace pv::test {

// Writes the files of a new data folder that the test did not write, and
// ATTEND.DAT with a blank sheet for each of `classCount` classes.
inline void CompleteDataFolder(Session& session, int classCount) {
  std::string sheets;
  for (int c = 0; c < classCount; ++c) sheets += EncodeAttendanceSheet(BlankSheet());
  WriteBytes(session.dataFolder / kAttendFile.name, sheets);
  WriteMissingDataFolderFiles(session);
}

// The folder check's problem lines, but for a sheet lacking students enrolled
// since it was initialised or holding students dropped since: enrolment never
// changes ATTEND.DAT, so those lines say nothing about the change.
inline std::vector<std::string> EnrolmentFolderProblems(const std::filesystem::path& dataFolder) {
  std::vector<std::string> problems;
  for (const std::string& line : CheckDataFolder(dataFolder)) {
    const bool sheetMembers = line.rfind(std::string(kAttendFile.name) + " sheet ", 0) == 0 &&
                              (line.find(": lacks student(s) ") != std::string::npos ||
                               line.find(": holds student(s) ") != std::string::npos);
    if (!sheetMembers) problems.push_back(line);
  }
  return problems;
}

}  // namespace pv::test
