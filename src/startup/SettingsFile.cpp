#include "startup/SettingsFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/DataFiles.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/SharedFile.h"
#include "records/TextFile.h"
#include "records/TextRecords.h"

namespace pv {

namespace {

constexpr std::string_view kGetIniLocation = "General GetIni Brindel_bas";
constexpr std::string_view kWriteIniLocation = "General WriteIni Brindel_bas";
constexpr std::string_view kMakeNewIniLocation = "General MakeNewINIfile Brindel_bas";

// Group numbers counted from 1, as the file lays them out.
constexpr int kFamilyShareGroup = 8;
constexpr int kPleaseReturnGroup = 12;
constexpr int kCheckWebDateGroup = 19;
constexpr int kDialerPortGroup = 20;

constexpr const char* kCheckWebDateHeader = "[Check_Web_Date]";
constexpr const char* kDialerPortHeader = "[CommPort]";
constexpr const char* kFamilyShareHeader = "[FamilyShare/TuitionHelp]";
constexpr const char* kPleaseReturnHeader = "[PleaseReturn]";
// An unused Location name, and an unused year entry as the file spells it.
constexpr const char* kUnused = "NA";

std::string& Header(Settings& settings, int group) { return settings.headerLines[group - 1]; }

std::string TrimBlanks(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// The date stamp counts as not yet written while it reads 0 (or nothing).
bool CheckWebDateIsZero(const std::string& checkWebDate) {
  std::string trimmed = TrimBlanks(checkWebDate);
  return trimmed.empty() || trimmed == "0";
}

// The value of a "key=value" line: everything after the first "=", commas and
// all (a school may well be called "Smith, Jones and Co"). A line without "="
// is all value.
std::string ValueOf(const std::string& line) {
  std::size_t equals = line.find('=');
  return equals == std::string::npos ? line : line.substr(equals + 1);
}

// Reads the file group by group, each header line into its place in the
// settings as it goes.
class SettingsReader {
 public:
  SettingsReader(std::string content, Settings& settings)
      : reader_(std::move(content)), headers_(settings.headerLines) {}

  void header() { headers_[next_++] = reader_.line(); }
  std::string line() { return reader_.line(); }
  std::string text() { return ValueOf(reader_.line()); }

  // A group of one value line: its header line, then the value.
  std::string textGroup() { header(); return text(); }
  double numberGroup() { header(); return LeadingNumber(text()); }
  int wholeNumberGroup() { return static_cast<int>(WholeNumber(numberGroup())); }
  // A group of one value line without a key.
  double plainNumberGroup() { header(); return LeadingNumber(line()); }

 private:
  TextRecordReader reader_;
  std::array<std::string, kSettingsGroups>& headers_;
  std::size_t next_ = 0;
};

// Reads the groups in order straight into `s`, so that a file that ends early
// leaves every value read so far in place. Returns false when the file is of
// the previous layout, which ends after group 18.
bool ReadGroups(std::string content, Settings& s) {
  SettingsReader in(std::move(content), s);
  s.schoolName = in.textGroup();
  s.defaultCity = in.textGroup();
  s.defaultState = in.textGroup();
  s.allocatePayments = in.numberGroup();
  s.defaultZipCode = in.textGroup();
  s.askReceipt = in.numberGroup();
  s.addStudentToFamily = in.numberGroup();
  s.familyShareTuitionHelp = in.numberGroup();
  s.classListOrder = in.numberGroup();
  s.addStudentToClass = in.numberGroup();
  s.picturePath = in.textGroup();
  s.pleaseReturn = in.numberGroup();
  s.programFolder = in.textGroup();
  s.yearName = in.textGroup();
  s.locationCount = in.wholeNumberGroup();
  in.header();
  for (std::string& name : s.locationNames) name = in.text();
  s.locationNumber = in.wholeNumberGroup();
  in.header();
  for (std::string& year : s.yearNames) {
    year = in.text();
    if (year == kUnused) year.clear();
  }

  // The previous layout has the end marker where group 19's header line stands.
  in.header();
  if (TrimBlanks(Header(s, kCheckWebDateGroup)) == kSettingsEndMarker) return false;
  s.checkWebDate = in.line();
  s.dialerPort = in.plainNumberGroup();
  for (double& reserved : s.reservedSettings) reserved = in.plainNumberGroup();
  in.line();  // the end marker
  return true;
}

// Writes the groups in order, each after its header line.
class SettingsWriter {
 public:
  explicit SettingsWriter(const Settings& settings) : headers_(settings.headerLines) {}

  void header() { out_.print(headers_[next_++]); }
  void text(std::string_view key, std::string_view value) { out_.print(std::string(key).append(value)); }
  void line(std::string_view value) { out_.print(value); }

  void textGroup(std::string_view key, std::string_view value) { header(); text(key, value); }
  // Switches are written as their number without blanks.
  void numberGroup(std::string_view key, double value) { textGroup(key, FormatNumber(value)); }
  void wholeNumberGroup(std::string_view key, int value) { textGroup(key, std::to_string(value)); }
  // Keyless numbers are written as general values: " 0 ", "-5 ".
  void plainNumberGroup(double value) { header(); out_.printNumber(value); }
  void plainNumber(double value) { out_.printNumber(value); }

  const std::string& content() const { return out_.text(); }

 private:
  TextRecordWriter out_;
  const std::array<std::string, kSettingsGroups>& headers_;
  std::size_t next_ = 0;
};

std::string SettingsText(const Settings& s) {
  SettingsWriter out(s);
  out.textGroup("TN=", s.schoolName);
  out.textGroup("City=", s.defaultCity);
  out.textGroup("State=", s.defaultState);
  out.numberGroup("App=", s.allocatePayments);
  out.textGroup("ZipCode=", s.defaultZipCode);
  out.numberGroup("Receipt=", s.askReceipt);
  out.numberGroup("AddStud2Fam=", s.addStudentToFamily);
  out.numberGroup("FamShare/Tuition=", s.familyShareTuitionHelp);
  out.numberGroup("ClassList=", s.classListOrder);
  out.numberGroup("AddStud2Class=", s.addStudentToClass);
  out.textGroup("PicturePath=", s.picturePath);
  out.numberGroup("PleaseReturn=", s.pleaseReturn);
  out.textGroup("ProgPath=", s.programFolder);
  out.textGroup("FY=", s.yearName);
  out.wholeNumberGroup("NS=", s.locationCount);
  out.header();
  for (std::size_t i = 0; i < s.locationNames.size(); ++i)
    out.text("Studio" + std::to_string(i + 1) + "=", s.locationNames[i]);
  out.wholeNumberGroup("CS=", s.locationNumber);
  out.header();
  for (std::size_t i = 0; i < s.yearNames.size(); ++i)
    out.text("Year" + std::to_string(i + 1) + "=", s.yearNames[i].empty() ? kUnused : s.yearNames[i]);

  out.header();
  if (CheckWebDateIsZero(s.checkWebDate)) {
    out.plainNumber(0);
  } else {
    out.line(s.checkWebDate);
  }
  out.plainNumberGroup(s.dialerPort);
  for (double reserved : s.reservedSettings) out.plainNumberGroup(reserved);
  out.line(kSettingsEndMarker);
  return out.content();
}

// A value that is not text: a control byte (the file's line ends never reach a value).
bool IsControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

bool IsText(std::string_view value) { return std::none_of(value.begin(), value.end(), IsControlByte); }

// A line as a box shows it: control bytes as "?", and no longer than a box line.
std::string Shown(std::string_view line) {
  constexpr std::size_t kLongest = 80;
  std::string shown;
  for (char c : line.substr(0, kLongest)) shown += IsControlByte(c) ? '?' : c;
  if (line.size() > kLongest) shown += "...";
  return shown;
}

// How to mend the settings file, as both settings boxes end.
std::vector<std::string> MendingLines() {
  return {"To mend it, edit that line in the settings file,",
          "or move the settings file away: Pavolistra then starts afresh with the Practice Year."};
}

// The first line of `text` that holds a control byte, if any.
std::optional<std::string> LineNotText(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    if (!IsText(line)) return std::string(line);
    start = end + 2;
  }
  return std::nullopt;
}

// Writes the whole file from the settings, replacing it in one step under its
// lock. The data folder follows the settings held, whether or not the write got
// through, so that the program never works in a folder the settings do not name.
void WriteSettingsFile(Session& session, std::string_view location) {
  const std::string text = SettingsText(session.settings);
  if (const std::optional<std::string> line = LineNotText(text)) {
    MessageBox box{"Pavolistra Settings Problem",
                   {"The settings file", "", session.settingsPath.string(), "",
                    "holds a line that is not text, so Pavolistra has not written the settings back:", "",
                    Shown(*line), ""},
                   Buttons::Ok,
                   Icon::Error};
    for (std::string& mend : MendingLines()) box.lines.push_back(std::move(mend));
    session.dialogs.show(box);
  } else {
    FileRoutine(session, location, [&] { RewriteTextFile(session.dialogs, session.settingsPath, text); });
  }
  session.dataFolder = ComputeDataFolder(session.settings);
}

// Records of a file only counted: opened for reading; a missing file holds none.
std::int64_t CountRecords(Session& session, const FileName& file) {
  RecordFile records;
  if (!OpenToRead(records, session.dataFolder / file.name, file.recordLength)) return 0;
  records.lock(session.dialogs);
  std::int64_t count = records.count();
  records.close();
  return count;
}

// The active folder still holds only the previous version's student file: this
// program cannot use it, and says so before it ends.
void CheckDataCompatibility(Session& session) {
  FileRoutine(session, kGetIniLocation, [&] {
    if (session.StudentFileLocked()) session.studentFile.close();
    std::int64_t oldStudents = CountRecords(session, kOldStudentFile);
    std::int64_t students = CountRecords(session, kStudentsFile);
    if (students != 0 || oldStudents < 1) return;

    const std::string where =
        session.yearName() + ", Location " + std::to_string(session.locationNumber());
    MessageBox box;
    box.title = "Non Compatible Data files";
    box.icon = Icon::Error;
    box.buttons = Buttons::Ok;
    box.lines = {
        where + " data files are not compatible with Version 8.  You need to run the NON-network "
                "Version 8 to set the data file compatibility.",
        "",
        "Pavolistra will now close so that you can run the NON-network Version 8 in " + where + ".",
    };
    session.dialogs.show(box);
    throw ProgramEnd{1};
  });
}

}  // namespace

void GetIni(Session& session) {
  Settings& s = session.settings;
  bool currentLayout = false;
  bool complete = FileRoutine(session, kGetIniLocation, [&] {
    currentLayout = ReadGroups(ReadTextFile(session.dialogs, session.settingsPath), s);
  });
  session.dataFolder = ComputeDataFolder(s);
  if (!complete || !UsableProgramFolder(s.programFolder)) return;

  if (!currentLayout) {
    // Rewritten in the current layout now; converted and checked at the next start.
    Header(s, kFamilyShareGroup) = kFamilyShareHeader;
    Header(s, kPleaseReturnGroup) = kPleaseReturnHeader;
    MakeNewINIfile(session);
    return;
  }

  bool changed = false;
  if (s.familyShareTuitionHelp == 1) {
    s.familyShareTuitionHelp = 11;
    changed = true;
  } else if (s.familyShareTuitionHelp == 0) {
    s.familyShareTuitionHelp = 21;
    changed = true;
  }
  if (CheckWebDateIsZero(s.checkWebDate)) {
    s.checkWebDate = FormatMmmDdYyyy(session.clock.today());
    Header(s, kCheckWebDateGroup) = kCheckWebDateHeader;
    changed = true;
  }
  if (changed) WriteIni(session);

  // Without a year there is no data folder to look into; start-up ends.
  if (!s.yearName.empty()) CheckDataCompatibility(session);
}

void WriteIni(Session& session) {
  Header(session.settings, kDialerPortGroup) = kDialerPortHeader;
  WriteSettingsFile(session, kWriteIniLocation);
}

void MakeNewINIfile(Session& session) {
  Settings& s = session.settings;
  s.checkWebDate = "0";
  s.dialerPort = 0;
  s.reservedSettings.fill(0);
  Header(s, kCheckWebDateGroup) = kCheckWebDateHeader;
  for (int group = kDialerPortGroup; group <= kSettingsGroups; ++group)
    Header(s, group) = "[Config" + std::to_string(group - kDialerPortGroup + 12) + "]";
  WriteSettingsFile(session, kMakeNewIniLocation);
}

bool UsableProgramFolder(const std::string& folder) {
  std::error_code ec;
  return !folder.empty() && IsText(folder) && std::filesystem::is_directory(folder, ec);
}

void EndOnUnusableProgramFolder(Session& session) {
  MessageBox box{"Pavolistra Settings Problem",
                 {"The settings file", "", session.settingsPath.string(), "",
                  "names no usable program folder in its line", "", Shown("ProgPath=" + session.settings.programFolder),
                  ""},
                 Buttons::Ok,
                 Icon::Error};
  for (std::string& mend : MendingLines()) box.lines.push_back(std::move(mend));
  box.lines.push_back("");
  box.lines.push_back("Pavolistra will now close.");
  session.dialogs.show(box);
  throw ProgramEnd{1};
}

Settings NewInstallationSettings(const std::string& programFolder) {
  Settings s;
  s.headerLines = {
      "[SchoolName]",    "[DefaultCity]",        "[DefaultState]",  "[AllocatePayments]",
      "[DefaultZipCode]", "[PrintReceipt]",      "[AddStudentToFamily]", kFamilyShareHeader,
      "[ClassListOrder]", "[AddStudentToClass]", "[PicturePath]",   kPleaseReturnHeader,
      "[ProgramPath]",   "[ActiveYear]",         "[NumberOfStudios]", "[StudioNames]",
      "[ActiveStudio]",  "[Years]",              kCheckWebDateHeader, kDialerPortHeader,
      "[Config13]",      "[Config14]",           "[Config15]",      "[Config16]",
      "[Config17]",      "[Config18]",           "[Config19]",      "[Config20]",
  };
  s.schoolName = "Pavolistra Practice Studio";
  s.defaultCity = "Springfield";
  s.defaultState = "IL";
  s.defaultZipCode = "62701";
  s.allocatePayments = 0;
  s.askReceipt = 0;
  s.addStudentToFamily = 0;
  s.familyShareTuitionHelp = 21;
  s.classListOrder = 0;
  s.addStudentToClass = 0;
  s.picturePath = programFolder + "/Pictures";
  s.pleaseReturn = 1;
  s.programFolder = programFolder;
  s.yearName = kPracticeYear;
  s.locationCount = 1;
  s.locationNames = {"Studio 1", kUnused, kUnused, kUnused, kUnused};
  s.locationNumber = 1;
  s.yearNames = {};
  s.yearNames[0] = kPracticeYear;
  s.checkWebDate = "0";
  s.dialerPort = 1;
  s.reservedSettings.fill(0);
  return s;
}

}  // namespace pv
