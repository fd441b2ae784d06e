#include "students/FindStudent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "records/MessageBoxes.h"
#include "records/NameListFind.h"
#include "records/RecordFields.h"
#include "records/StudentLookup.h"
#include "records/TextCase.h"
#include "students/StudentRecord.h"

namespace pv {
namespace {

void ShowByNumber(Session& session, long number, const std::function<void(int)>& show) {
  const std::int64_t recordNumber = StudentRecordNum(session, number);
  if (recordNumber == 0) return;
  if (const std::optional<int> position = ListPositionOfRecord(session.studentTables.nameList, recordNumber))
    show(*position);
  else
    MsgStudentNotFound(session, number);  // a record whose name begins with a blank is in no list
}

// The student files of every year on disk except the Practice Year, and of
// every Location of each, in the order they are searched.
struct SearchedFile {
  std::string yearName;
  int locationNumber = 0;
  std::filesystem::path path;
};

std::vector<SearchedFile> FilesToSearch(const Settings& settings) {
  int years = 0;
  for (const std::string& year : settings.yearNames)
    if (!year.empty()) ++years;
  std::vector<SearchedFile> files;
  for (int y = 0; y < years; ++y) {
    const std::string& year = settings.yearNames[static_cast<std::size_t>(y)];
    if (year.empty() || year == kPracticeYear) continue;
    for (int location = 1; location <= settings.locationCount; ++location) {
      // The folder as the program builds its own data folder.
      Settings other = settings;
      other.yearName = year;
      other.locationNumber = location;
      files.push_back({year, location, ComputeDataFolder(other) / kStudentsFile.name});
    }
  }
  return files;
}

// The whole file in one read under a reader's lock, let go before anyone is
// asked anything. nullopt when the file is missing or cannot be read: another
// year's file is never created.
std::optional<std::string> ReadOtherStudentFile(Session& session, const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  try {
    // The active file, when this workstation holds its lock already, is read
    // through that hold: a second lock of our own would wait on ourselves.
    if (session.StudentFileLocked() && std::filesystem::equivalent(path, session.studentFile.path(), error)) {
      std::string bytes = session.studentFile.readAll();
      bytes.resize(static_cast<std::size_t>(session.studentFile.count()) * kStudentRecordLength, '\0');
      return bytes;
    }
    RecordFile file;
    file.open(path, kStudentRecordLength, OpenMode::ReadOnlyExisting);
    file.lock(session.dialogs);
    std::string bytes = file.readAll();
    bytes.resize(static_cast<std::size_t>(file.count()) * kStudentRecordLength, '\0');
    return bytes;
  } catch (const FileError&) {
    return std::nullopt;
  }
}

bool AcceptFound(Session& session, const SearchedFile& file, std::string_view record) {
  const std::string line = "Found: " + std::to_string(GetInt16(record, 0)) + ", " +
                           std::string(TrimBlanks(record.substr(kStudentNameOffset, kStudentNameWidth))) + " in " +
                           file.yearName + ", Studio " + std::to_string(file.locationNumber) + ".";
  session.dialogs.setBusyPointer(false);
  const Answer answer = session.dialogs.show(
      {"Found This Student - Ok?",
       {line, "", "Is this the one you were looking for?", "", "If No, Pavolistra will continue the search."},
       Buttons::YesNo});
  session.dialogs.setBusyPointer(answer != Answer::Yes);
  return answer == Answer::Yes;
}

}  // namespace

void FindSelectAStudent(Session& session, const std::function<void(int listIndex)>& show) {
  const std::optional<std::string> typed = session.dialogs.input(
      {"This operation will look for a student in the current year/studio.  You enter the Student Number or any "
       "part of the Name of the Student whose record you wish to find.  The search is NOT case sensitive.\r\n\r\n"
       "Enter one letter to jump to that section of the list.\r\n\r\n"
       "(To search other years and other studios, use the Search function in the GoTo Menu option above.)",
       "Find/Display Another Student - Current Year/Studio", ""});
  WalkFindAnswer(session, typed,
                 {session.studentTables.nameList, "Student", show,
                  [&](long number) { ShowByNumber(session, number, show); },
                  [&](const std::string& text) { MsgNameNotFound(session, text); }});
}

SearchResult SearchAllYears(Session& session) {
  const std::optional<std::string> typed = session.dialogs.input(
      {"This operation will look for a student in all of the years and studios which you have on your computer.  "
       "You enter any part of the Name of the Student you wish to find.  The search is NOT case sensitive.",
       "Find/Display Another Student in Another Year/Studio", ""});
  if (!typed || typed->empty() || session.studentCount <= 0) return SearchResult::Nothing;
  const std::string wanted = UpperCase(*typed);

  session.dialogs.setBusyPointer(true);
  for (const SearchedFile& file : FilesToSearch(session.settings)) {
    const std::optional<std::string> bytes = ReadOtherStudentFile(session, file.path);
    if (!bytes) continue;
    for (std::size_t offset = 0; offset < bytes->size(); offset += kStudentRecordLength) {
      const std::string_view record = std::string_view(*bytes).substr(offset, kStudentRecordLength);
      if (UpperCase(record.substr(kStudentNameOffset, kStudentNameWidth)).find(wanted) == std::string::npos)
        continue;
      if (AcceptFound(session, file, record)) return SearchResult::Found;
    }
  }
  session.dialogs.setBusyPointer(false);
  session.dialogs.show({"Search Complete!", {"All years and studios were searched."}, Buttons::Ok});
  return SearchResult::SearchedAll;
}

}  // namespace pv
