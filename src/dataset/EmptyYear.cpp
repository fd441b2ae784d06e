#include "dataset/EmptyYear.h"

#include <chrono>
#include <cctype>
#include <thread>

#include "dataset/NewDataFolder.h"
#include "records/Clock.h"
#include "records/Dialogs.h"
#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "records/Session.h"
#include "records/SharedFile.h"
#include "startup/SettingsFile.h"
#include "students/LastNumbers.h"

namespace pv {

namespace {

constexpr int kLocations = 5;

// Nobody sits at the tool: a box is answered Ok at once, except that a file in
// use by a workstation is tried again only after a short wait.
class NobodyAtTheTool : public Dialogs {
 public:
  Answer show(const MessageBox&) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    return Answer::Ok;
  }
  std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
  void beep() override {}
  Progress& progress() override { return progress_; }
  void setBusyPointer(bool) override {}

 private:
  UnseenProgress progress_;
};

// The settings file read as the program reads it. A data compatibility
// refusal of the active year ends nothing here: it does not concern a new
// year, and the settings are read by then.
void ReadSettings(Session& session, const std::filesystem::path& settingsPath) {
  session.settingsPath = settingsPath;
  try {
    GetIni(session);
  } catch (const ProgramEnd&) {
  }
}

EmptyYearResult Refused(std::string message) { return {false, std::move(message)}; }

std::string Where(const std::string& yearName, int location) {
  return yearName + ", Location " + std::to_string(location);
}

// Students in the folder's STUDENTS.DAT, counted as the program counts records.
std::int64_t StudentsIn(const std::filesystem::path& dataFolder) {
  const std::filesystem::path path = dataFolder / kStudentsFile.name;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return 0;
  RecordFile file;
  file.open(path, kStudentsFile.recordLength, OpenMode::ReadOnlyExisting);
  return file.count();
}

bool InYearList(const Settings& settings, const std::string& yearName) {
  for (const std::string& year : settings.yearNames)
    if (year == yearName) return true;
  return false;
}

// Adds the year to the first unused entry; false when every entry is taken.
bool AddToYearList(Settings& settings, const std::string& yearName) {
  for (std::string& year : settings.yearNames) {
    if (!year.empty()) continue;
    year = yearName;
    return true;
  }
  return false;
}

// The Location is counted and named, so that Change Active Location offers it
// and the searches of all years look into it.
bool BringLocationIntoUse(Settings& settings, int location) {
  bool changed = false;
  if (settings.locationCount < location) {
    settings.locationCount = location;
    changed = true;
  }
  std::string& name = settings.locationNames[static_cast<std::size_t>(location - 1)];
  if (name.empty() || name == "NA") {
    name = "Studio " + std::to_string(location);
    changed = true;
  }
  return changed;
}

// Reads the settings file again: true when it lists the year and counts the
// Location.
bool SettingsOffer(const std::filesystem::path& settingsPath, const std::string& yearName, int location) {
  NobodyAtTheTool nobody;
  SystemClock clock;
  Session session(nobody, clock);
  ReadSettings(session, settingsPath);
  return InYearList(session.settings, yearName) && session.settings.locationCount >= location;
}

}  // namespace

bool IsYearName(const std::string& text) {
  if (text.size() != 7 || text[4] != '-') return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != 4 && !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  const int first = std::stoi(text.substr(0, 4));
  const int next = std::stoi(text.substr(5, 2));
  return (first + 1) % 100 == next;
}

EmptyYearResult MakeEmptyYear(const std::filesystem::path& settingsPath, const std::string& yearName, int location) {
  if (yearName == kPracticeYear)
    return Refused("0000-00 is the Practice Year; the practice command writes it.");
  if (!IsYearName(yearName))
    return Refused("\"" + yearName +
                   "\" is not a year name: write the year it starts in, a hyphen and the last two digits of the "
                   "next year, like 2027-28.");
  if (location < 1 || location > kLocations)
    return Refused("Location " + std::to_string(location) + " does not exist: Locations are 1 to 5.");

  std::error_code ec;
  if (!std::filesystem::is_regular_file(settingsPath, ec))
    return Refused("There is no settings file at " + settingsPath.string() +
                   ": start Pavolistra once to make it, then make the year.");

  NobodyAtTheTool nobody;
  SystemClock clock;
  Session session(nobody, clock);
  ReadSettings(session, settingsPath);
  Settings& settings = session.settings;
  if (settings.programFolder.empty())
    return Refused("The settings file " + settingsPath.string() + " names no program folder (ProgPath=).");

  const bool listed = InYearList(settings, yearName);
  if (!listed && !AddToYearList(settings, yearName))
    return Refused("The list of years in " + settingsPath.string() +
                   " is full: Pavolistra offers at most 20 years.  Mark a year you no longer use as NA "
                   "(Year1= to Year20=), then make " + yearName + ".");

  const std::filesystem::path programFolder = settings.programFolder;
  const std::filesystem::path dataFolder = programFolder / yearName / ("STUDIO" + std::to_string(location));
  std::vector<std::string> written;
  bool inUse = false;
  try {
    // A folder that holds students is a school's data: not one of its files
    // is touched. Another workstation's settings may still list the year.
    inUse = StudentsIn(dataFolder) > 0;
    if (!inUse) {
      std::filesystem::create_directories(dataFolder);
      session.dataFolder = dataFolder;
      written = WriteMissingDataFolderFiles(session);
      // The first year of an installation: its student and family numbers start at 1.
      const std::filesystem::path lastNumbers = programFolder / kLastNumbersFile.name;
      if (!std::filesystem::exists(lastNumbers)) WriteLastNumbers(session, lastNumbers, {});
    }
  } catch (const std::exception& e) {
    return Refused("Could not make " + dataFolder.string() + ": " + e.what());
  }

  const bool located = BringLocationIntoUse(settings, location);
  if (!listed || located) {
    WriteIni(session);
    if (!SettingsOffer(settingsPath, yearName, location))
      return Refused("The data folder " + dataFolder.string() + " is made, but the settings file " +
                     settingsPath.string() + " could not be rewritten to offer it.");
  }

  std::string message = inUse              ? Where(yearName, location) + " already holds the school's data in " +
                                                 dataFolder.string() + ": its files were left as they are."
                         : written.empty() ? Where(yearName, location) + " was ready already: " + dataFolder.string()
                                           : "Made " + Where(yearName, location) + ": " + dataFolder.string();
  if (!listed) message += "\n" + yearName + " is now in the list of years of " + settingsPath.string() + ".";
  message += "\nChoose it in Pavolistra with File, Change Active Year";
  message += location == 1 ? "." : " and Change Active Location.";
  // Changing the year keeps the active Location; a year without that
  // Location's folder would send the program back to the Practice Year.
  const int active = settings.locationNumber;
  if (active >= 1 && active != location &&
      !std::filesystem::is_directory(programFolder / yearName / ("STUDIO" + std::to_string(active)), ec))
    message += "\nThe active Location " + std::to_string(active) + " has no folder in " + yearName +
               " yet: make it too (new-year " + settingsPath.string() + " " + yearName + " " +
               std::to_string(active) + ") before choosing " + yearName + ".";
  return {true, message};
}

}  // namespace pv
