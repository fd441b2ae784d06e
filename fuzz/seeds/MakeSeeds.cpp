// fuzz-seeds: cuts the seed corpora of the fuzz targets from made data.
//   fuzz-seeds PRACTICE_PROGRAM_FOLDER SMALL_PROGRAM_FOLDER SMALL_DATA_FOLDER OUT
// OUT/<target> receives one record per seed file for the record files, the
// whole file for the text files, and for FolderCheck the small school's folder
// packed as that target reads it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "classes/WeeklySchedule.h"
#include "records/Clock.h"
#include "records/Dialogs.h"
#include "records/FileNames.h"
#include "records/Session.h"
#include "startup/LastFontFile.h"
#include "startup/PasswordFile.h"
#include "startup/SettingsFile.h"
#include "tools/ReminderFile.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, so `records`
// on a missing file adds no seeds.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes each seed into OUT/<target>. The seeds are numbered by one counter shared by all targets,
// so a number is used once in the whole run and never once per folder.
class Seeds {
 public:
  explicit Seeds(fs::path out) : out_(std::move(out)) {}

  void add(const std::string& target, const std::string& bytes) {
    const fs::path folder = out_ / target;
    fs::create_directories(folder);
    // The counter is raised before it is used, so the first seed of the run is seed-1.
    // create_directories above leaves an existing folder as it is.
    std::ofstream(folder / ("seed-" + std::to_string(++count_)), std::ios::binary) << bytes;
  }
  // One seed per record, at most `most` of them.
  void records(const std::string& target, const fs::path& file, std::size_t length, std::size_t most) {
    const std::string bytes = ReadAll(file);
    // Only whole records become seeds, and a short tail is dropped. For example, with length 100,
    // a 250-byte file and most 40, slices 0 and 1 fit (200 <= 250), but slice 2 would need 300
    // bytes, so two seeds are added.
    for (std::size_t i = 0; i < most && (i + 1) * length <= bytes.size(); ++i) add(target, bytes.substr(i * length, length));
  }
  void whole(const std::string& target, const fs::path& file) {
    // Unlike `records`, a missing file is skipped here rather than read as empty, so no empty seed
    // is ever written.
    if (fs::exists(file)) add(target, ReadAll(file));
  }

 private:
  fs::path out_;
  int count_ = 0;
};

// The FolderCheck target's input: name length, name, two bytes of length, bytes.
void Pack(std::string& packed, const std::string& name, const std::string& bytes) {
  // The name length takes a single byte, so the name must be shorter than 256 bytes for the length
  // to match.
  packed += static_cast<char>(name.size());
  packed += name;
  // The content length is capped at 0xffff, so a larger file is cut to its first 65535 bytes.
  const std::size_t length = std::min<std::size_t>(bytes.size(), 0xffff);
  // The length goes low byte first: 0x1234 is written as 0x34 and then 0x12.
  packed += static_cast<char>(length & 0xff);
  packed += static_cast<char>(length >> 8);
  packed += bytes.substr(0, length);
}

// Answers every box with Ok and every input box with nothing, and shows no progress, so WriteIni
// can run with no window.
class NoDialogs : public pv::Dialogs {
 public:
  pv::Answer show(const pv::MessageBox&) override { return pv::Answer::Ok; }
  std::optional<std::string> input(const pv::InputBox&) override { return std::nullopt; }
  void beep() override {}
  pv::Progress& progress() override { return progress_; }
  void setBusyPointer(bool) override {}

 private:
  pv::UnseenProgress progress_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: fuzz-seeds PRACTICE_PROGRAM_FOLDER SMALL_PROGRAM_FOLDER SMALL_DATA_FOLDER OUT\n");
    return 2;
  }
  using namespace pv;
  const fs::path program = argv[1];
  // Record files and most text files come from the practice year's STUDIO1 folder. The
  // registration, reminder, font and password files come from the program folder itself.
  const fs::path data = program / kPracticeYear / "STUDIO1";
  const fs::path smallProgram = argv[2];
  const fs::path smallData = argv[3];
  Seeds seeds(argv[4]);

  // The last argument caps how many records each file gives. For example, at most 40 of the
  // student records are used.
  seeds.records("StudentsDat", data / kStudentsFile.name, kStudentsFile.recordLength, 40);
  seeds.records("FamilyDat", data / kFamilyFile.name, kFamilyFile.recordLength, 20);
  seeds.records("ClassDat", data / kClassFile.name, kClassFile.recordLength, 30);
  seeds.records("TransDat", data / kTransFile.name, kTransFile.recordLength, 40);
  seeds.records("AttendDat", data / kAttendFile.name, kAttendFile.recordLength, 8);
  std::size_t ledgers = 0;
  for (const auto& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    // Because of `&&`, the counter only rises for names starting with ST or FM. Only the first six
    // such files, in directory order, give ledger seeds.
    if ((name.rfind("ST", 0) == 0 || name.rfind("FM", 0) == 0) && ledgers++ < 6)
      seeds.records("LedgerDat", entry.path(), kLedgerRecordLength, 8);
  }
  // An account's ledger: its code, the split byte, the first payments of
  // TRANS.DAT, then a ledger file's first entries.
  {
    // This takes at most the first twelve transaction records. When the file is missing, it is
    // empty.
    const std::string trans = ReadAll(data / kTransFile.name).substr(0, 12 * kTransFile.recordLength);
    // Bytes 8 and 9 of the first transaction record are read low byte first (0x2A, 0x00 gives 42).
    // With fewer than 10 bytes, 1 is used.
    const std::int16_t code = trans.size() >= 10 ? static_cast<std::int16_t>(
                                                       static_cast<unsigned char>(trans[8]) |
                                                       static_cast<unsigned char>(trans[9]) << 8)
                                                 : 1;
    for (const auto& entry : fs::directory_iterator(data)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("FM", 0) != 0) continue;
      // The seed begins with the code's two bytes, low byte first, then a third byte of value 12.
      std::string seed{static_cast<char>(code & 0xff), static_cast<char>((code >> 8) & 0xff), 12};
      // Only the first FM file found is used, because of the break below. It adds its first eight
      // ledger records after the transactions.
      seeds.add("AccountLedger", seed + trans + ReadAll(entry.path()).substr(0, 8 * kLedgerRecordLength));
      break;
    }
  }
  for (const FileName& file : {kStudentRegistrationFile, kFamilyRegistrationFile}) {
    // Each registration file gives up to ten single-record seeds and also one seed of the whole
    // file.
    seeds.records("StRDDat", program / file.name, file.recordLength, 10);
    seeds.whole("StRDDat", program / file.name);
  }
  for (const FileName& file : {kStudentEmailFile, kFamilyEmailFile})
    seeds.records("StRD2Dat", program / file.name, file.recordLength, 10);

  seeds.records("ReminderDat", program / kReminderFile.name, kReminderFile.recordLength, 10);
  // These two made reminders give the target a two-record seed even when the program folder has no
  // reminder file.
  seeds.add("ReminderDat", EncodeReminder({DayFromCivil({2026, 12, 12}), "Order the recital costumes"}) +
                               EncodeReminder({DayFromCivil({2027, 1, 4}), "Classes start again"}));
  seeds.whole("LastFontDat", program / kLastFontFile.name);
  // Besides the shipped font file, a made two-record seed is added with a negative first field and
  // fractional and zero values.
  seeds.add("LastFontDat", EncodeLastFont({3, "Arial", 10.5, 2, -1}) + EncodeLastFont({-7, "Courier New", 8, 0, 0}));
  seeds.whole("JecDat", program / kPasswordFile.name);
  seeds.add("JecDat", PasswordBytes(AccessLevel::Level1, "pass") + PasswordBytes(AccessLevel::Level2, "word"));

  seeds.whole("CodesDat", data / kCodesFile.name);
  seeds.whole("LastNumsDat", program / kPracticeNumbersFile.name);
  seeds.whole("LastNumsDat", smallProgram / kLastNumbersFile.name);
  seeds.whole("TuitionScaleDat", data / kTuitionScaleFile.name);
  seeds.whole("TuitionScaleDat", data / kTuitionScale2File.name);
  // Fourteen CRLF-ended amounts, one per line, give the tuition-scale target a known well-formed
  // file.
  seeds.add("TuitionScaleDat", "45\r\n40.5\r\n38\r\n35\r\n33\r\n30\r\n28\r\n0\r\n5\r\n10\r\n15\r\n20\r\n25\r\n30\r\n");
  seeds.whole("MonthsDat", data / kMonthsFile.name);
  seeds.whole("MonthsDat", smallData / kMonthsFile.name);
  seeds.whole("NsicDat", data / kNonStudentCategoriesFile.name);
  seeds.add("CalendarDat", ShippedCalendarText());
  // The text-record primitives: the first byte chooses the reads.
  for (const FileName& file : {kCodesFile, kMonthsFile, kNonStudentCategoriesFile})
    if (fs::exists(data / file.name)) seeds.add("TextRecords", std::string(1, '\x1b') + ReadAll(data / file.name));
  if (fs::exists(program / kPracticeNumbersFile.name))
    seeds.add("TextRecords", std::string(1, '\x05') + ReadAll(program / kPracticeNumbersFile.name));

  // The settings of a new installation, its program folder "prog" (relative,
  // as the target needs it), and the same after a start-up's conversions.
  {
    NoDialogs dialogs;
    SystemClock clock;
    Session session(dialogs, clock);
    // The settings seeds are written by WriteIni straight into their own folder, outside Seeds.
    // That is why they are named seed-new and seed-started and not numbered.
    const fs::path out = fs::path(argv[4]) / "PvwstudIni";
    fs::create_directories(out);
    session.settings = NewInstallationSettings("prog");
    session.settingsPath = out / "seed-new";
    WriteIni(session);
    // The second file is the same new-installation settings with two fields set, written again
    // through the same session.
    session.settings.checkWebDate = "Dec 12, 2026";
    session.settings.schoolName = "Smith, Jones and Co";
    session.settingsPath = out / "seed-started";
    WriteIni(session);
  }

  // The small school, packed as one program folder for the folder check.
  std::string packed;
  // Only regular files are packed, in the order the directory is listed.
  for (const auto& entry : fs::directory_iterator(smallData))
    if (entry.is_regular_file()) Pack(packed, entry.path().filename().string(), ReadAll(entry.path()));
  // The practice numbers file is preferred. When it is absent the last-numbers file is read, but
  // either one is packed under the practice numbers file's name.
  const fs::path numbers = fs::exists(smallProgram / kPracticeNumbersFile.name)
                               ? smallProgram / kPracticeNumbersFile.name
                               : smallProgram / kLastNumbersFile.name;
  Pack(packed, kPracticeNumbersFile.name, ReadAll(numbers));
  seeds.add("FolderCheck", packed);
  return 0;
}
