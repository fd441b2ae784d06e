/*
 * Builds a fictional school in memory and writes it out as a data folder, plus the program
 * folder's shared files. MakeSchool draws people and money from separately seeded generators.
 * WriteMadeSchool first removes old ledgers, then writes each record file whole, the attendance
 * from a third generator, the ledgers, the scales and the text side files. WritePracticeYear and
 * WriteSchool add the program-folder files: registration dates merged by number, and the
 * highest-numbers file, which WritePracticeYear writes exactly and WriteSchool only raises.
 * WritePracticeYear also writes the reminders when none exist.
 */
#include "dataset/DataSet.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "billing/TuitionScale.h"
#include "dataset/MadeSchool.h"
#include "dataset/SchoolCategories.h"
#include "dataset/SchoolWords.h"
#include "records/FileNames.h"
#include "records/RegistrationRecord.h"
#include "records/TextRecords.h"
#include "tools/Codes.h"
#include "tools/ReminderFile.h"

namespace pv {
namespace {

void WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test makes a failed flush show in the stream state; any failure throws
  // runtime_error naming the path.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadWhole(const std::filesystem::path& path) {
  // A missing file leaves the stream failed, so it reads as empty.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsLedgerFileName(const std::string& name) {
  // Accepts ST or FM, then one or more digits, then ".DAT", matched case for case. "FM12.DAT"
  // gives digits "12" from substr(2, 8 - 6), while "ST.DAT" and "st12.dat" fail. "ST1.DAT" is the
  // shortest name, 7 characters.
  if (name.size() < 7 || (name.rfind("ST", 0) != 0 && name.rfind("FM", 0) != 0)) return false;
  if (name.compare(name.size() - 4, 4, ".DAT") != 0) return false;
  const std::string digits = name.substr(2, name.size() - 6);
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The ledgers of an earlier school in the folder belong to no one now.
void RemoveOldLedgers(const std::filesystem::path& folder) {
  // Only regular files whose names fit the ledger pattern are removed; every other file in the
  // folder stays.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && IsLedgerFileName(entry.path().filename().string()))
      std::filesystem::remove(entry.path());
}

std::string CodesText() {
  CodeTable table = DefaultCodeTable();
  const std::pair<char, const char*> defined[] = {
      {'A', "Adult student"}, {'C', "Competition team"}, {'R', "In the recital"}, {'Z', "Tuition exempt"}};
  for (const auto& [code, definition] : defined) {
    // entry is the letter's offset from CodeCharacter(0), and each of the four definitions
    // overwrites that slot of the default table.
    const int entry = code - CodeCharacter(0);
    table[static_cast<std::size_t>(entry)] = CodeEntry(entry, definition);
  }
  return FormatCodes(table);
}

std::string ScaleText(const TuitionScale& scale) {
  // A scale not in use is written in its own empty form; otherwise each amount takes one CR LF
  // ended line.
  if (!scale.inUse()) return EmptyTuitionScaleText();
  std::string text;
  for (const Money& line : scale.lines) text += FormatNumber(line) + "\r\n";
  return text;
}

std::string StatementMessage() {
  return TextRecordWriter()
      .write({std::string("Thank you for dancing with us! Recital tickets go on sale in the office next month.")})
      .text();
}

MadeSchool MakeSchool(const DataSetRequest& request) {
  MadeSchool school;
  school.calendar = MakeSchoolCalendar(request.today);
  school.scales.byClasses = SchoolTuitionScale();
  // Each part of the school draws from a chance of its own, so that a change
  // to one part leaves the others as they were.
  SchoolRandom people(request.seed);
  // The fixed offset keeps the money draws apart from the people draws for the same seed.
  // Attendance in WriteMadeSchool uses seed + 0x2000.
  SchoolRandom money(request.seed + 0x1000);
  MakePeople(school, request.size, people);
  // Pricing runs after the people exist and before the money is made.
  PriceSchool(school);
  MakeMoney(school, money);
  return school;
}

template <typename Record, typename Encode>
std::string Image(const std::vector<Record>& records, std::size_t length, Encode encode) {
  std::string image;
  image.reserve(records.size() * length);
  for (const Record& r : records) image += encode(r);
  return image;
}

void WriteMadeSchool(const std::filesystem::path& folder, const MadeSchool& school, std::uint32_t seed) {
  std::filesystem::create_directories(folder);
  // Removing first means that, after the loop below, the folder holds only this school's ledgers.
  RemoveOldLedgers(folder);
  WriteWhole(folder / kStudentsFile.name, Image(school.students, kStudentRecordLength, EncodeStudentRecord));
  WriteWhole(folder / kFamilyFile.name, Image(school.families, kFamilyRecordLength, EncodeFamilyRecord));
  WriteWhole(folder / kClassFile.name, Image(school.classes, kClassRecordLength, EncodeClassRecord));
  WriteWhole(folder / kTransFile.name, school.transactions);
  // Attendance has its own generator, so its draws do not shift with the people or money draws.
  SchoolRandom attendance(seed + 0x2000);
  WriteWhole(folder / kAttendFile.name, MakeAttendance(school, attendance));
  for (const AccountLedger& ledger : school.ledgers)
    WriteWhole(folder / LedgerFileName(ledger.kind, ledger.number),
               Image(ledger.entries, kLedgerEntryLength, EncodeLedgerEntry));
  WriteWhole(folder / kTuitionScaleFile.name, ScaleText(school.scales.byClasses));
  WriteWhole(folder / kTuitionScale2File.name, ScaleText(school.scales.byMinutes));
  WriteWhole(folder / kMonthsFile.name, FormatIncomeCategories(SchoolIncomeCategories()));
  WriteWhole(folder / kNonStudentCategoriesFile.name, FormatNonStudentCategories(SchoolNonStudentCategories()));
  WriteWhole(folder / kCodesFile.name, CodesText());
  WriteWhole(folder / kStatementMessageFile.name, StatementMessage());
}

// Registration dates are kept once per number for the whole installation:
// numbers already on file keep their entries, the others are added.
void AddRegistrations(const std::filesystem::path& path, const std::vector<std::pair<std::int16_t, DayNumber>>& entries) {
  std::string bytes = ReadWhole(path);
  // Rounds the existing bytes down to whole records, so a partial tail record is dropped before
  // appending.
  bytes.resize(bytes.size() / kRegistrationRecordLength * kRegistrationRecordLength);
  std::vector<bool> onFile(1 << 16, false);
  for (std::size_t at = 0; at < bytes.size(); at += kRegistrationRecordLength)
    onFile[static_cast<std::uint16_t>(DecodeRegistrationRecord(std::string_view(bytes).substr(at, kRegistrationRecordLength)).number)] = true;
  for (const auto& [number, date] : entries) {
    // A number already on file keeps its existing record and date; new records are appended after
    // the kept bytes.
    if (onFile[static_cast<std::uint16_t>(number)]) continue;
    RegistrationRecord record;
    record.number = number;
    record.registrationDate = date;
    bytes += EncodeRegistrationRecord(record);
  }
  WriteWhole(path, bytes);
}

void WriteRegistrations(const std::filesystem::path& programFolder, const MadeSchool& school) {
  std::vector<std::pair<std::int16_t, DayNumber>> students;
  // studentRegistered and familyRegistered run parallel to students and families, index for index.
  for (std::size_t s = 0; s < school.students.size(); ++s)
    students.emplace_back(school.students[s].StudentNumber, school.studentRegistered[s]);
  std::vector<std::pair<std::int16_t, DayNumber>> families;
  for (std::size_t f = 0; f < school.families.size(); ++f)
    families.emplace_back(school.families[f].FamilyNumber, school.familyRegistered[f]);
  AddRegistrations(programFolder / kStudentRegistrationFile.name, students);
  AddRegistrations(programFolder / kFamilyRegistrationFile.name, families);
}

struct HighestNumbers {
  std::int64_t student = 0;
  std::int64_t family = 0;
};

HighestNumbers NumbersInUse(const MadeSchool& school) {
  HighestNumbers n;
  // Both start at 0, so an empty school gives 0 and 0.
  for (const StudentRecord& s : school.students) n.student = std::max<std::int64_t>(n.student, s.StudentNumber);
  for (const FamilyRecord& f : school.families) n.family = std::max<std::int64_t>(n.family, f.FamilyNumber);
  return n;
}

HighestNumbers ReadNumbersFile(const std::filesystem::path& path) {
  HighestNumbers n;
  TextRecordReader reader(ReadWhole(path));
  // Each field is read only when text remains, so an empty file gives 0 and 0.
  try {
    if (!reader.atEnd()) n.student = WholeNumber(reader.numberField());
    if (!reader.atEnd()) n.family = WholeNumber(reader.numberField());
  } catch (const std::exception&) {
    // A short file: what was missing counts as 0.
  }
  return n;
}

// The numbers file never goes down: other years may have issued higher
// numbers already.
void RaiseNumbersFile(const std::filesystem::path& path, const HighestNumbers& inUse) {
  const HighestNumbers onFile = ReadNumbersFile(path);
  TextRecordWriter writer;
  // Each number is raised on its own. With 500 students on file and 120 in use, 500 stays; with
  // 620 in use, 620 is written. Families work the same way.
  writer.write({std::max(onFile.student, inUse.student)}).write({std::max(onFile.family, inUse.family)});
  WriteWhole(path, writer.text());
}

// The office's reminders of the Practice Year: none of them due today, so
// that a first start does not open on one.
std::string PracticeReminders(DayNumber today) {
  const std::vector<std::string>& texts = TheSchoolWords().reminders;
  std::string bytes;
  // Dates start 20 days before today. Each date is pushed forward while IsReminderDue holds for it
  // today, and the next reminder starts 9 days later.
  DayNumber date = today - 20;
  for (const std::string& text : texts) {
    while (IsReminderDue(date, today)) ++date;
    bytes += EncodeReminder({date, text});
    date += 9;
  }
  return bytes;
}

}  // namespace

// The braces follow SchoolSize, then seed, then today: 120 students, 40 families, 30 classes, seed
// 1.
DataSetRequest PracticeYearRequest(DayNumber today) { return {{120, 40, 30}, 1, today}; }

void WriteDataFolder(const std::filesystem::path& dataFolder, const DataSetRequest& request) {
  WriteMadeSchool(dataFolder, MakeSchool(request), request.seed);
}

void WritePracticeYear(const std::filesystem::path& programFolder, DayNumber today) {
  const DataSetRequest request = PracticeYearRequest(today);
  const MadeSchool school = MakeSchool(request);
  WriteMadeSchool(programFolder / kPracticeYear / "STUDIO1", school, request.seed);
  // The Practice Year issues its own numbers: exactly those it uses so far.
  const HighestNumbers inUse = NumbersInUse(school);
  // Written outright, not raised: the Practice Year's numbers file becomes exactly the numbers
  // this school uses.
  WriteWhole(programFolder / kPracticeNumbersFile.name,
             TextRecordWriter().write({inUse.student}).write({inUse.family}).text());
  WriteRegistrations(programFolder, school);
  const std::filesystem::path reminders = programFolder / kReminderFile.name;
  std::error_code ec;
  // The error_code forms report trouble without throwing. An existing file with content keeps its
  // reminders.
  if (!std::filesystem::exists(reminders, ec) || std::filesystem::file_size(reminders, ec) == 0)
    WriteWhole(reminders, PracticeReminders(today));
}

void WriteSchool(const std::filesystem::path& programFolder, const std::string& yearName, int location,
                 const DataSetRequest& request) {
  // Both checks run before anything is made or written, so a refused request changes no file.
  if (location < 1 || location > 5) throw std::invalid_argument("the Location must be 1 to 5");
  if (yearName.empty()) throw std::invalid_argument("the year has no name");
  const MadeSchool school = MakeSchool(request);
  WriteMadeSchool(programFolder / yearName / ("STUDIO" + std::to_string(location)), school, request.seed);
  const bool practice = yearName == kPracticeYear;
  // A Practice Year written through here raises its numbers file, where WritePracticeYear replaces
  // it.
  RaiseNumbersFile(programFolder / (practice ? kPracticeNumbersFile.name : kLastNumbersFile.name),
                   NumbersInUse(school));
  WriteRegistrations(programFolder, school);
}

}  // namespace pv
