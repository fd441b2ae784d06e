/*
 * Builds the lines of the Location and year lists and applies the chosen line to the settings,
 * rewriting the settings file only when a line changes something. In the Practice Year a Location
 * change is refused with a box.
 */
#include "startup/ActiveYear.h"

#include <cctype>

#include "records/FileNames.h"
#include "records/MessageBoxes.h"
#include "startup/MainWindowText.h"
#include "startup/SettingsFile.h"

namespace pv {

bool RefuseLocationChangeInPracticeYear(Session& session) {
  if (!InPracticeYear(session)) return false;
  MsgDataEntryProblem(session, "The Practice Year 0000-00\r\nhas only one studio.");
  return true;
}

std::vector<std::string> LocationListLines(const Session& session) {
  std::vector<std::string> lines;
  const auto& names = session.settings.locationNames;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] != "NA") lines.push_back(std::to_string(i + 1) + " " + names[i]);
  lines.push_back("  Abort");
  return lines;
}

std::vector<std::string> YearListLines(const Session& session) {
  std::vector<std::string> lines{"Abort"};
  for (const std::string& year : session.settings.yearNames)
    if (!year.empty()) lines.push_back(year);
  return lines;
}

bool ChooseLocation(Session& session, const std::string& line) {
  // Only the first character is read as the Location number, so "  Abort", whose first character
  // is a blank, is refused here.
  if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) return false;
  const int location = line[0] - '0';
  if (location == session.locationNumber()) return false;
  session.settings.locationNumber = location;
  WriteIni(session);
  return true;
}

bool ChooseYear(Session& session, const std::string& line) {
  if (line.empty() || line == "Abort") return false;
  session.settings.yearName = line;
  // The Practice Year has a single studio, so choosing it also makes Location 1 active.
  if (line == kPracticeYear) session.settings.locationNumber = 1;
  WriteIni(session);
  return true;
}

}  // namespace pv
