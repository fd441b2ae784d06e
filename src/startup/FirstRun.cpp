#include "startup/FirstRun.h"

#include "classes/WeeklySchedule.h"
#include "dataset/DataSet.h"
#include "records/FileNames.h"
#include "startup/SettingsFile.h"
#include "tools/HelpText.h"

namespace pv {

bool InstallIfMissing(Session& session, const std::filesystem::path& programFolder) {
  std::error_code ec;
  if (std::filesystem::exists(session.settingsPath, ec)) return false;
  std::filesystem::path folder = std::filesystem::absolute(programFolder);
  const std::filesystem::path practice = folder / kPracticeYear / "STUDIO1";
  std::filesystem::create_directories(practice);
  // A program folder that already holds the Practice Year (its settings file
  // was lost, or another workstation installed it) keeps what was done in it.
  if (std::filesystem::file_size(practice / kStudentsFile.name, ec) == 0 || ec)
    WritePracticeYear(folder, session.clock.today());
  if (session.settingsPath.has_parent_path())
    std::filesystem::create_directories(session.settingsPath.parent_path());
  session.settings = NewInstallationSettings(folder.string());
  WriteIni(session);
  InstallHelpFile(session);
  InstallCalendarFile(session);
  return true;
}

}  // namespace pv
