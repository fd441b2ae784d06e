#include "startup/FirstRun.h"

#include "dataset/DataSet.h"
#include "records/FileNames.h"
#include "startup/SettingsFile.h"
#include "tools/HelpText.h"

namespace pv {

bool InstallIfMissing(Session& session, const std::filesystem::path& programFolder) {
  std::error_code ec;
  if (std::filesystem::exists(session.settingsPath, ec)) return false;
  std::filesystem::path folder = std::filesystem::absolute(programFolder);
  std::filesystem::create_directories(folder / kPracticeYear / "STUDIO1");
  WritePracticeYear(folder, session.clock.today());
  if (session.settingsPath.has_parent_path())
    std::filesystem::create_directories(session.settingsPath.parent_path());
  session.settings = NewInstallationSettings(folder.string());
  WriteIni(session);
  InstallHelpFile(session);
  return true;
}

}  // namespace pv
