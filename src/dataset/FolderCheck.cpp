/*
 * Runs the folder checks and gathers their lines into one report. CheckDataFolder checks a single
 * data folder. CheckProgramFolder finds every year/STUDIO folder, checks each acceptable one with
 * the report's place set to it, then clears the place and checks the program folder's own files.
 * Those are the last-numbers files, chosen by which kinds of year were found, the record files,
 * the calendar and the return address. Each data folder is read once into a CheckedFolder, and
 * that is handed in turn to the enrolment, family, balance and side-file checks.
 */
#include "dataset/FolderCheck.h"

#include <algorithm>
#include <cctype>

#include "classes/WeeklySchedule.h"
#include "dataset/CheckedFolder.h"
#include "receivables/StatementFiles.h"
#include "records/FileNames.h"

namespace pv {
namespace {

// MSG.txt, when present, is empty (made when the message box was ticked) or
// one quoted message of at most 130 characters with no double quote in it.
void CheckStatementMessage(const std::filesystem::path& folder, CheckReport& report) {
  const std::filesystem::path path = folder / kStatementMessageFile.name;
  if (!std::filesystem::exists(path)) return;
  const std::string text = ReadWholeFile(path);
  if (text.empty()) return;
  // Strips the opening quote and the closing quote with CRLF: a 6-byte file holding "Hi" and its
  // quotes and CRLF gives the message Hi. The smallest sound file, two quotes and CRLF, gives an
  // empty message.
  const std::string message = text.size() >= 4 ? text.substr(1, text.size() - 4) : std::string();
  if (text.size() < 4 || text.front() != '"' || text.substr(text.size() - 3) != "\"\r\n" ||
      message.find('"') != std::string::npos || message.find('\n') != std::string::npos ||
      message.size() > kStatementMessageWidth)
    report.add("a statement message the program cannot write",
               std::string(kStatementMessageFile.name) + " is not one quoted message of at most 130 characters");
}

void CheckOneDataFolder(const std::filesystem::path& folder, CheckReport& report) {
  // Reading takes the report too, so problems found while reading come before the consistency
  // checks.
  const CheckedFolder data = ReadCheckedFolder(folder, report);
  CheckEnrolment(data, report);
  CheckFamilies(data, report);
  CheckBalances(data, report);
  CheckSideFiles(data, report);
  CheckStatementMessage(folder, report);
}

// "STUDIO1" to "STUDIO5"; 0 for any other name.
int LocationOf(const std::string& name) {
  // rfind at position 0 tests for the prefix: "STUDIO6" gives 0, and "STUDIO12" fails the length
  // test.
  if (name.size() != 7 || name.rfind("STUDIO", 0) != 0) return 0;
  const char digit = name[6];
  return digit >= '1' && digit <= '5' ? digit - '0' : 0;
}

struct DataFolder {
  std::string year;
  std::string location;  // "STUDIO1"
};

// Every "<year>/STUDIO<n>" folder, in name order.
std::vector<DataFolder> FindDataFolders(const std::filesystem::path& programFolder) {
  std::vector<DataFolder> found;
  std::error_code ec;
  // The error_code form means a program folder that cannot be opened yields no folders, which the
  // caller reports as no data folder.
  for (const auto& year : std::filesystem::directory_iterator(programFolder, ec)) {
    if (!year.is_directory()) continue;
    std::error_code inner;
    for (const auto& studio : std::filesystem::directory_iterator(year.path(), inner)) {
      const std::string name = studio.path().filename().string();
      // Any folder starting with STUDIO is collected, even one beyond STUDIO5, so the caller can
      // report it instead of passing over it.
      if (studio.is_directory() && name.rfind("STUDIO", 0) == 0)
        found.push_back({year.path().filename().string(), name});
    }
  }
  // Sorting by year and then location makes the report's order independent of the directory
  // listing.
  std::sort(found.begin(), found.end(), [](const DataFolder& a, const DataFolder& b) {
    return a.year != b.year ? a.year < b.year : a.location < b.location;
  });
  return found;
}

// Accepts an optionally quoted line of at most five digits, with blanks around them, up to 32767.
// A quoted " 120 " gives 120, 99999 fails the bound and -3 fails the digit test. Five digits keep
// stoi within range.
bool IsWholeNumberLine(std::string line, int& value) {
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
  line.erase(0, line.find_first_not_of(' '));
  // A line of blanks is emptied by the first erase, and this erase then leaves it empty, so it is
  // rejected below.
  line.erase(line.find_last_not_of(' ') + 1);
  if (line.empty() || line.size() > 5 || !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  value = std::stoi(line);
  return value <= 32767;
}

// The last-numbers file: two whole numbers. They may be below numbers in use:
// Set Registration Numbers takes any numbers the user types.
void CheckLastNumbers(const std::filesystem::path& programFolder, const char* name, CheckReport& report) {
  const char* kind = "a last-numbers file missing or not well formed";
  const std::filesystem::path path = programFolder / name;
  if (!std::filesystem::exists(path)) {
    report.add(kind, std::string(name) + " is missing");
    return;
  }
  const std::vector<std::string> lines = TextLines(ReadWholeFile(path));
  int student = 0;
  int family = 0;
  if (lines.size() != 2 || !IsWholeNumberLine(lines[0], student) || !IsWholeNumberLine(lines[1], family))
    report.add(kind, std::string(name) + " is not two lines of whole numbers");
}

// The program folder's record files, when present, hold whole records.
void CheckProgramRecordFiles(const std::filesystem::path& programFolder, CheckReport& report) {
  // A file that does not exist sets ec and is skipped; one that exists must be whole records.
  for (const FileName& file : {kStudentRegistrationFile, kFamilyRegistrationFile, kStudentEmailFile, kFamilyEmailFile,
                               kStudentMemoFile, kFamilyMemoFile, kReminderFile, kPasswordFile}) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(programFolder / file.name, ec);
    if (!ec && size % file.recordLength != 0) ReportDamagedFile(file.name, size, file.recordLength, report);
  }
  // The file of friends: deleted students kept whole.
  std::error_code ec;
  // The friends file lives in its own subfolder and is reported by that path.
  const auto size = std::filesystem::file_size(programFolder / kFriendsFolder / kFriendsFile.name, ec);
  if (!ec && size % kFriendsFile.recordLength != 0)
    ReportDamagedFile(std::string(kFriendsFolder) + "/" + kFriendsFile.name, size, kFriendsFile.recordLength, report);
}

// CALENDAR.DAT, when present, is the calendar the program carries: the
// program installs it at start and only reads it after.
void CheckCalendar(const std::filesystem::path& programFolder, CheckReport& report) {
  const std::filesystem::path path = programFolder / kCalendarFile.name;
  if (!std::filesystem::exists(path)) return;
  // Compared byte for byte with the text the program carries.
  if (ReadWholeFile(path) != ShippedCalendarText())
    report.add("a calendar not as the program carries it",
               std::string(kCalendarFile.name) + " is not the program's 96 slot keys and labels");
}

// Address.dat, when present, is empty (a first save that failed) or the two
// records the program writes: each a length of 0 to 34 and that many
// characters, none a double quote.
void CheckReturnAddress(const std::filesystem::path& programFolder, CheckReport& report) {
  const std::filesystem::path path = programFolder / kAddressFile.name;
  if (!std::filesystem::exists(path)) return;
  const std::string bytes = ReadWholeFile(path);
  if (bytes.empty()) return;  // a first save that failed: no address
  // Exactly two records. Each record's length is two little-endian bytes: 0x05 0x00 before "Hello"
  // gives 5.
  bool sound = bytes.size() == 2 * kAddressRecordLength;
  // Stops at the first unsound record.
  for (std::size_t r = 0; sound && r < 2; ++r) {
    const std::size_t at = r * kAddressRecordLength;
    const std::size_t length =
        static_cast<unsigned char>(bytes[at]) | (static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8);
    sound = length <= kReturnAddressWidth && bytes.substr(at + 2, length).find('"') == std::string::npos;
  }
  if (!sound)
    report.add("a return address the program cannot write",
               std::string(kAddressFile.name) + " is not two records of at most 34 characters");
}

}  // namespace

std::vector<std::string> CheckDataFolder(const std::filesystem::path& dataFolder) {
  CheckReport report;
  if (!std::filesystem::is_directory(dataFolder)) {
    report.add("no data folder", dataFolder.string() + " is not a folder");
    return report.lines();
  }
  CheckOneDataFolder(dataFolder, report);
  return report.lines();
}

std::vector<std::string> CheckProgramFolder(const std::filesystem::path& programFolder) {
  CheckReport report;
  const std::vector<DataFolder> folders = FindDataFolders(programFolder);
  // Even with no data folder, the program folder's own files are still checked below.
  if (folders.empty()) report.add("no data folder", programFolder.string() + " holds no <year>/STUDIO<n> folder");
  bool hasPractice = false;
  bool hasSchool = false;
  for (const DataFolder& f : folders) {
    // The place is set per folder while it is checked, and cleared once the loop ends, before the
    // program folder's own files.
    report.setPlace(f.year + "/" + f.location + "/");
    const int location = LocationOf(f.location);
    const bool isPractice = f.year == kPracticeYear;
    // The Practice Year allows only STUDIO1, and other years STUDIO1 to STUDIO5. A rejected folder
    // is not checked and does not decide which last-numbers file is needed.
    if (location == 0 || (isPractice && location != 1)) {
      report.add("a Location folder that cannot be", isPractice ? "the Practice Year has Location 1 only"
                                                                : "a Location is STUDIO1 to STUDIO5");
      continue;
    }
    CheckOneDataFolder(programFolder / f.year / f.location, report);
    (isPractice ? hasPractice : hasSchool) = true;
  }
  report.setPlace("");
  if (hasPractice) CheckLastNumbers(programFolder, kPracticeNumbersFile.name, report);
  if (hasSchool) CheckLastNumbers(programFolder, kLastNumbersFile.name, report);
  CheckProgramRecordFiles(programFolder, report);
  CheckCalendar(programFolder, report);
  CheckReturnAddress(programFolder, report);
  return report.lines();
}

}  // namespace pv
