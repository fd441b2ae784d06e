/*
 * Reads one data folder once for the checks. Each record file is read whole and cut to whole
 * records, and the students, families and classes are decoded from those bytes. Two 65,536-entry
 * tables then map each student and family number to its first record. ReadCheckedFolder sets the
 * order: cutting comes before decoding, so every substr is a full record, and indexing comes after
 * decoding. The helpers after it give the checks one wording for places, damaged files and
 * amounts, and one reading of text lines and plain numbers.
 */
#include "dataset/CheckedFolder.h"

#include <fstream>
#include <iterator>

#include "records/FileNames.h"
#include "records/MoneyText.h"
#include "records/TextRecords.h"

namespace pv {
namespace {

// The file's bytes cut to whole records; a tail that is not a whole record is
// reported, since every writer writes whole records.
std::string WholeRecords(const std::filesystem::path& folder, const FileName& file, CheckReport& report) {
  // A missing file reads as empty, which is 0 records and no report, since 0 leaves no tail.
  std::string bytes = ReadWholeFile(folder / file.name);
  // For example, a 72350-byte file of 600-byte records leaves a tail of 350: it is reported, and
  // the bytes are cut to 72000, which is 120 records.
  const std::size_t tail = bytes.size() % file.recordLength;
  if (tail != 0) {
    ReportDamagedFile(file.name, bytes.size(), file.recordLength, report);
    bytes.resize(bytes.size() - tail);
  }
  return bytes;
}

// Fills `at` with the first record of each number and reports the others.
template <typename Record>
void IndexNumbers(const std::vector<Record>& records, std::int16_t Record::*number, std::vector<std::int32_t>& at,
                  int& highest, const char* what, std::string (*place)(std::size_t, std::int16_t),
                  CheckReport& report) {
  // i counts records from 0, while place() and the report count from 1, so i = 0 is "record 1".
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::int16_t n = records[i].*number;
    // 0 and negative numbers are reported and kept out of the table, so looking them up finds
    // nothing.
    if (n <= 0) {
      report.add(std::string("a ") + what + " number not above 0",
                 place(i, n) + ": the " + what + " number is not above 0");
      continue;
    }
    // highest takes every number above 0, including a repeat of one already indexed.
    if (n > highest) highest = n;
    // Through uint16, any number from 1 to 32767 lands inside the 65,536-entry table.
    std::int32_t& first = at[static_cast<std::uint16_t>(n)];
    // A repeat keeps the first record. With number 5 at records 0 and 3, at[5] stays 0, and the
    // line for record 4 names record 1.
    if (first >= 0) {
      report.add(std::string("a ") + what + " number used twice",
                 place(i, n) + ": record " + std::to_string(first + 1) + " has the same number");
      continue;
    }
    first = static_cast<std::int32_t>(i);
  }
}

}  // namespace

const StudentRecord* CheckedFolder::student(std::int16_t number) const {
  // Indexing through uint16 stays inside the table for any int16, including 0 and below; the
  // number > 0 test then gives nullptr for those, as -1 does for an unused number.
  const std::int32_t at = studentAt[static_cast<std::uint16_t>(number)];
  return number > 0 && at >= 0 ? &students[static_cast<std::size_t>(at)] : nullptr;
}

const FamilyRecord* CheckedFolder::family(std::int16_t number) const {
  // Same lookup as student(), over familyAt and families.
  const std::int32_t at = familyAt[static_cast<std::uint16_t>(number)];
  return number > 0 && at >= 0 ? &families[static_cast<std::size_t>(at)] : nullptr;
}

std::string StudentPlace(std::size_t index, std::int16_t number) {
  return std::string(kStudentsFile.name) + " record " + std::to_string(index + 1) + " (student " +
         std::to_string(number) + ")";
}

std::string FamilyPlace(std::size_t index, std::int16_t number) {
  return std::string(kFamilyFile.name) + " record " + std::to_string(index + 1) + " (family " +
         std::to_string(number) + ")";
}

std::string ClassPlace(int classNumber) { return std::string(kClassFile.name) + " class " + std::to_string(classNumber); }

void ReportDamagedFile(const std::string& name, std::uintmax_t length, std::size_t recordLength,
                       CheckReport& report) {
  report.add("a record file that is not whole records",
             name + " is " + std::to_string(length) + " bytes long, which is not a whole number of " +
                 std::to_string(recordLength) + "-byte records: the file looks damaged");
}

std::string AmountText(Money amount) {
  // The amount is whole cents when tenThousandths % 100 == 0, as with 450000. An amount like
  // 450050 goes through FormatNumber so that its extra digits show.
  return amount.tenThousandths % 100 == 0 ? FormatMoneyFixed(amount) : FormatNumber(amount);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string, not an error.
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The loop stops once start passes the end, so a final '\n' adds no empty line; "a\r\n\nb" gives
  // "a", "" and "b".
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

// Blanks are allowed only at the ends, so " -12.5 " passes while "1 2", "1.2.3" and "." fail. An
// empty text or a lone sign fails too, because digits stays false.
bool IsPlainNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  bool digits = false;
  bool point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

CheckedFolder ReadCheckedFolder(const std::filesystem::path& folder, CheckReport& report) {
  CheckedFolder data;
  data.folder = folder;
  // Each image is cut before decoding, so every substr below is one full record.
  data.studentsImage = WholeRecords(folder, kStudentsFile, report);
  data.familiesImage = WholeRecords(folder, kFamilyFile, report);
  data.transImage = WholeRecords(folder, kTransFile, report);
  data.attendImage = WholeRecords(folder, kAttendFile, report);
  const std::string classes = WholeRecords(folder, kClassFile, report);
  // Each pair holds a pointer to the optional, so the assignment fills data. A missing scale file
  // leaves the optional empty, which differs from an empty string.
  for (auto [file, text] : {std::pair{kTuitionScaleFile, &data.tuitionScale}, {kTuitionScale2File, &data.tuitionScale2}})
    if (std::filesystem::exists(folder / file.name)) *text = ReadWholeFile(folder / file.name);

  // The views point into data's own strings and are used only inside this function.
  const std::string_view students = data.studentsImage;
  data.students.reserve(students.size() / kStudentsFile.recordLength);
  for (std::size_t at = 0; at < students.size(); at += kStudentsFile.recordLength)
    data.students.push_back(DecodeStudentRecord(students.substr(at, kStudentsFile.recordLength)));
  const std::string_view families = data.familiesImage;
  for (std::size_t at = 0; at < families.size(); at += kFamilyFile.recordLength)
    data.families.push_back(DecodeFamilyRecord(families.substr(at, kFamilyFile.recordLength)));
  for (std::size_t at = 0; at < classes.size(); at += kClassFile.recordLength)
    data.classes.push_back(DecodeClassRecord(std::string_view(classes).substr(at, kClassFile.recordLength)));

  // Indexing runs after every record is decoded, because the tables hold positions in these
  // vectors.
  IndexNumbers(data.students, &StudentRecord::StudentNumber, data.studentAt, data.highestStudentNumber, "student",
               StudentPlace, report);
  IndexNumbers(data.families, &FamilyRecord::FamilyNumber, data.familyAt, data.highestFamilyNumber, "family",
               FamilyPlace, report);
  return data;
}

}  // namespace pv
