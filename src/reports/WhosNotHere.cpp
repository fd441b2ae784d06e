/*
 * Lists the students of an earlier year whose student numbers no record of the current year has.
 * WhosNotHere asks two questions and matches the typed year against the known year names. It then
 * reads the current year's STUDENTS.DAT through the program's own student file, and the earlier
 * one from that year's computed data folder. NotHereLines compares the two byte strings by the
 * leading number of each fixed-length record. AskPrintNotHere is called afterwards with those
 * lines and prints them in a chosen fixed font.
 */
#include "reports/WhosNotHere.h"

#include <unordered_set>

#include "records/DataFileHold.h"
#include "records/DataFiles.h"
#include "records/RecordFields.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/TextCase.h"
#include "reports/ListPrinting.h"
#include "reports/MasterLists.h"
#include "reports/OtherLists.h"
#include "startup/ReportFrame.h"

namespace pv {
namespace {

constexpr const char* kTitle = "Who's Not Here?";
// The location string handed to FileRoutine for both reads.
constexpr const char* kLocation = "mnuWhoseNotHere_Click frmLists";

// The earlier year's STUDENTS.DAT, read without making anything; nullopt
// when its folder or file is not there.
std::optional<std::string> ReadEarlierYear(Session& session, const std::string& year) {
  // A copy of the settings with only the year changed, so ComputeDataFolder yields the earlier
  // year's folder and the session's own settings stay as they are.
  Settings earlier = session.settings;
  earlier.yearName = year;
  const std::filesystem::path path = ComputeDataFolder(earlier) / kStudentsFile.name;
  std::optional<std::string> bytes;
  FileRoutine(session, kLocation, [&] {
    RecordFile file;
    // A folder or file that cannot be opened leaves bytes empty, which the caller reports as a
    // year not found.
    if (!OpenToRead(file, path, kStudentRecordLength)) return;
    file.lock(session.dialogs);
    bytes = file.readAll();
  });
  return bytes;
}

// This year's STUDENTS.DAT through the student file the program uses.
std::optional<std::string> ReadCurrentYear(Session& session) {
  std::optional<std::string> bytes;
  FileRoutine(session, kLocation, [&] {
    // The hold lasts for the whole read and ends with the lambda.
    StudentFileHold hold(session);
    bytes = session.studentFile.readAll();
  });
  return bytes;
}

// A record's student number is the 16-bit value at its start.
std::int16_t NumberAt(std::string_view record) { return GetInt16(record, 0); }

}  // namespace

// Only the numbers are read from every record; a student is decoded whole
// only when not here.
std::vector<std::string> NotHereLines(std::string_view earlier, std::string_view current,
                                      const std::string& earlierYear, const std::string& currentYear) {
  std::unordered_set<std::int16_t> here;
  // Bytes past the last whole record are ignored, in both years.
  for (std::size_t at = 0; at + kStudentRecordLength <= current.size(); at += kStudentRecordLength)
    here.insert(NumberAt(current.substr(at, kStudentRecordLength)));
  std::vector<std::string> lines;
  for (std::size_t at = 0; at + kStudentRecordLength <= earlier.size(); at += kStudentRecordLength) {
    const std::string_view record = earlier.substr(at, kStudentRecordLength);
    // Only membership in the current year is checked, so a number repeated in the earlier year is
    // listed once per record.
    if (here.count(NumberAt(record)) != 0) continue;
    const StudentRecord s = DecodeStudentRecord(record);
    lines.push_back(Fit(s.StudentName, 25) + "  " + Number5(s.StudentNumber) + "  " + Fit(s.Phone1, 12) + "   " +
                    Fit(s.Phone2, 12) + "   " + Fit(s.Phone3, 12));
  }
  // The count is taken before this line is added, so it counts student lines only: with three
  // missing students it reads "Here are 3 students".
  lines.push_back("      Here are " + std::to_string(lines.size()) + " students from " + earlierYear +
                  " who are not here in " + currentYear + ".");
  SortLinesNoCase(lines);
  return lines;
}

std::vector<std::string> WhosNotHere(Session& session) {
  const std::string current = session.yearName();
  if (session.dialogs.show({kTitle,
                            {"This operation will list all active students from a previous year",
                             "who are not currently registered in " + current + ", Studio " +
                                 std::to_string(session.locationNumber()) + ".",
                             "The search is by Student Number.", "", "Is this what you want to do?"},
                            Buttons::YesNo}) != Answer::Yes)
    return {};
  const std::optional<std::string> answer = session.dialogs.input(
      {"If you want Pavolistra to check a previous year to find out what active students were here then, but are "
       "not here now, then enter the previous year below.",
       kTitle});
  if (!answer || answer->empty()) return {};
  std::string year;
  for (const std::string& name : session.settings.yearNames)
    if (!name.empty() && UpperCase(name) == UpperCase(*answer)) year = name;
  const auto notFound = [&] {
    MsgDataEntryProblem(session, "Pavolistra can not find the year you entered.");
    return std::vector<std::string>{};
  };
  if (year.empty()) return notFound();
  const std::optional<std::string> now = ReadCurrentYear(session);
  // A failed read of the current year stops the command without the not-found message.
  if (!now) return {};
  // This year is read once, through the file the program may already hold.
  const std::optional<std::string> earlier = year == current ? now : ReadEarlierYear(session, year);
  // Also reached when the earlier folder or file is missing, so the user sees the same message as
  // for an unknown year.
  if (!earlier) return notFound();
  return NotHereLines(*earlier, *now, year, current);
}

void AskPrintNotHere(Session& session, const std::vector<std::string>& lines) {
  if (session.dialogs.show({kTitle, {"Would you like this list sent to your printer?"}, Buttons::YesNo}) !=
      Answer::Yes)
    return;
  // Declining the font choice ends the command before anything prints.
  if (!ChooseJobFont(session, kNotHereJob, "Courier  or  CourierNew", 10)) return;
  // The list starts six more than the session's horizontal adjustment.
  PrintPlainList(session, kTitle, session.print.horizontalAdjustment + 6, lines);
  PrintFooter(session);
  MsgOperationComplete(session);
}

}  // namespace pv
