/*
 * SmallSchool keeps each data file as a vector of records or as text, so a test can change one
 * field in memory and then write the whole folder. The constructor builds records that agree
 * across files: class slots with enrolment counts, family member lists with FamilyNumber, ledgers
 * and payments with balances, and sheets with classes. Because of this, one changed field breaks
 * exactly one rule. write encodes each vector into its file under 2024-25/STUDIO1. Ledgers and
 * text files are written under their map keys, and LastNums.DAT goes into the program folder
 * itself.
 */
#pragma once
// A small consistent program folder built with the project's own encoders:
// year 2024-25, Location 1; two classes, a student on his own and a family of
// two, charges in two ledgers, payments, a voided record and non-student
// income. A test changes one thing in memory and writes the folder.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "attendance/AttendanceSheet.h"
#include "billing/IncomeCategories.h"
#include "billing/LedgerEntry.h"
#include "billing/TransactionRecord.h"
#include "classes/ClassRecord.h"
#include "families/FamilyRecord.h"
#include "records/FileNames.h"
#include "records/TextRecords.h"
#include "students/StudentRecord.h"
#include "tools/Codes.h"

namespace pv::test {

struct SmallSchool {
  std::vector<StudentRecord> students;
  std::vector<FamilyRecord> families;
  std::vector<ClassRecord> classes;
  std::vector<AttendanceSheet> sheets;
  // Keyed by the ledger's file name, such as "ST101.DAT" or "FM7.DAT". Each key becomes one file
  // in the data folder.
  std::map<std::string, std::vector<LedgerEntry>> ledgers;
  std::vector<TransactionRecord> trans;
  std::map<std::string, std::string> textFiles;  // data folder text files by name
  // Two lines: 103 is the highest student number and 7 the family number in use.
  std::string lastNumbers = "103\r\n7\r\n";
  // Empty by default. A single "x" makes the three 600-byte records 1801 bytes long.
  std::string studentsTail;  // bytes after the last whole student record

  // Whole dollars to cents: Dollars(12) is 1200 cents.
  static Money Dollars(std::int64_t d) { return Money::FromCents(d * 100); }

  // EnrolledCount is always 2, which is right for both default classes: class 1 holds 101 and 102,
  // class 2 holds 101 and 103.
  static ClassRecord Class(int number, const char* day, const char* time, const char* name, int minutes) {
    ClassRecord c;
    c.ClassNumber = ClassNumberText(number);
    c.Day = day;
    c.Time = StoredClassTime(time);
    c.Description = name;
    c.Teacher = "Lee";
    c.Studio = "Studio 1";
    c.ChronoKey = MakeChronoKey(DayDigit(day), time);
    c.EnrolledCount = 2;
    c.Extras = MakeExtras('\0', minutes, Dollars(40));
    return c;
  }

  // Slot 0 holds the number of classes and slots 1 on hold the class numbers, so {1, 2} gives slot
  // 0 = 2, slot 1 = 1, slot 2 = 2.
  static StudentRecord Student(std::int16_t number, const char* name, std::int16_t family,
                               std::vector<std::int16_t> classes, int minutes, std::int64_t tuition) {
    StudentRecord s = NewStudentRecord(name, Settings{}, DayFromCivil({2015, 5, 1}));
    s.StudentNumber = number;
    s.FamilyNumber = family;
    for (std::size_t i = 0; i < classes.size(); ++i) s.classSlots[i + 1] = classes[i];
    s.classSlots[0] = static_cast<std::int16_t>(classes.size());
    s.weeklyMinutes = static_cast<std::int16_t>(minutes);
    s.StudentTuition = Dollars(tuition);
    return s;
  }

  // DocumentTotal and AllocatedAmount are the same amount, so the whole payment goes to the one
  // category.
  static TransactionRecord Payment(std::int16_t code, std::int16_t category, std::int64_t dollars) {
    TransactionRecord t;
    t.PostingDate = DayFromCivil({2024, 10, 1});
    t.AccountCode = code;
    t.Reference = "Chk 1001";
    t.DocumentTotal = Dollars(dollars);
    t.CategoryNumber = category;
    t.AllocatedAmount = Dollars(dollars);
    t.PaymentMethod = static_cast<std::int16_t>(PaymentMethod::Check);
    return t;
  }

  // Only the first three categories are set and the rest stay unused. COSTUMES carries the 82500
  // rate that the tests find in the text as "0.0825"; LATE FEE carries none.
  static std::string Months() {
    IncomeCategoryTable table = UnusedIncomeCategoryTable();
    table[0] = {CategoryLine("01 ", "TUITION"), {}, "T"};
    table[1] = {CategoryLine("02 ", "COSTUMES"), {82500}, "V"};
    table[2] = {CategoryLine("03 ", "LATE FEE"), {}, "10"};
    return FormatIncomeCategories(table);
  }

  static std::string NonStudentCategories() {
    NonStudentCategoryTable table = UnusedNonStudentCategoryTable();
    table[0].name = NonStudentCategoryName("DONATIONS");
    return FormatNonStudentCategories(table);
  }

  SmallSchool() {
    // Class 1 runs 45 minutes and class 2 runs 60, which give the 105 minutes of student 101 and
    // of the family.
    classes = {Class(1, "Mon", "4:00P-5:00", "Tap", 45), Class(2, "Wed", "5:00P-6:00", "Jazz", 60)};
    // Class scale S1 40, S2 35, F2 25: 101 takes two classes, the family two in all.
    students = {Student(101, "Adams, Ann", 0, {1, 2}, 105, 70), Student(102, "Baker, Bob", 7, {1}, 45, 40),
                Student(103, "Baker, Cy", 7, {2}, 60, 40)};
    // Members 102 and 103 go in slots 1 and 2. The family totals are 2 classes, 45 + 60 = 105
    // minutes, and 25 + 25 = 50.00 tuition.
    families = {NewFamilyRecord("Baker, Dana", 7, Settings{})};
    FamilyRecord& baker = families[0];
    baker.Members[1] = 102;
    baker.Members[2] = 103;
    baker.FamilyClasses = 2;
    baker.FamilyMinutes = 105;
    baker.FamilyTuition = Dollars(50);

    // The balances are the ledger charges less the payments: 101's category 1 is 70 - 30 = 40.
    // Family category 1 has 50 charged and nothing paid. Category 2 has 25 charged and 25 paid, so
    // it is 0 under "Z".
    const DayNumber september = DayFromCivil({2024, 9, 3});
    ledgers["ST101.DAT"] = {{september, 1, Dollars(70), "Sept tuition"}};
    ledgers["FM7.DAT"] = {{september, 1, Dollars(50), "Sept tuition"}, {september, 2, Dollars(25), "Costume"}};
    // The voided record sets only its Reference. The donation uses account 0 with a non-student
    // category.
    TransactionRecord voided;
    voided.Reference = "Void 10/02/2024";
    TransactionRecord donation = Payment(0, NonStudentCategoryNumber(1), 10);
    trans = {Payment(101, 1, 30), Payment(FamilyAccountCode(7), 2, 25), voided, donation};
    students[0].CategoryBalance[1] = Dollars(40);
    students[0].CategoryStatus[1] = '+';
    baker.CategoryBalance[1] = Dollars(50);
    baker.CategoryStatus[1] = '+';
    baker.CategoryStatus[2] = 'Z';

    // Sheet 1 is class 1's and sheet 2 is class 2's, each listing that class's two students. The
    // one "P " mark is Marks[0][1]: date slot 1, student slot 2, which is student 102.
    sheets = {BlankSheet(), BlankSheet()};
    sheets[0].StudentNumbers[0] = 101;
    sheets[0].StudentNumbers[1] = 102;
    sheets[0].ClassDates[0] = "09/09";
    sheets[0].Marks[0][1] = "P ";
    sheets[1].StudentNumbers[0] = 103;
    sheets[1].StudentNumbers[1] = 101;

    textFiles[kMonthsFile.name] = Months();
    textFiles[kNonStudentCategoriesFile.name] = NonStudentCategories();
    textFiles[kCodesFile.name] = FormatCodes(DefaultCodeTable());
    // Fourteen tuition scale lines. The minute scale below has fourteen zeros.
    textFiles[kTuitionScaleFile.name] = "40\r\n35\r\n30\r\n30\r\n30\r\n30\r\n30\r\n25\r\n20\r\n20\r\n20\r\n20\r\n20\r\n20\r\n";
    textFiles[kTuitionScale2File.name] = "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  }

  static std::filesystem::path DataFolder(const std::filesystem::path& programFolder) {
    return programFolder / "2024-25" / "STUDIO1";
  }

  // The same buffer is cleared before each file, so no file picks up another's bytes. studentsTail
  // is appended only to STUDENTS.DAT.
  void write(const std::filesystem::path& programFolder) const {
    const std::filesystem::path data = DataFolder(programFolder);
    std::filesystem::create_directories(data);
    std::string bytes;
    for (const StudentRecord& s : students) bytes += EncodeStudentRecord(s);
    WriteBytes(data / kStudentsFile.name, bytes + studentsTail);
    bytes.clear();
    for (const FamilyRecord& f : families) bytes += EncodeFamilyRecord(f);
    WriteBytes(data / kFamilyFile.name, bytes);
    bytes.clear();
    for (const ClassRecord& c : classes) bytes += EncodeClassRecord(c);
    WriteBytes(data / kClassFile.name, bytes);
    bytes.clear();
    for (const AttendanceSheet& sheet : sheets) bytes += EncodeAttendanceSheet(sheet);
    WriteBytes(data / kAttendFile.name, bytes);
    bytes.clear();
    for (const TransactionRecord& t : trans) bytes += EncodeTransactionRecord(t);
    WriteBytes(data / kTransFile.name, bytes);
    for (const auto& [name, entries] : ledgers) {
      bytes.clear();
      for (const LedgerEntry& e : entries) bytes += EncodeLedgerEntry(e);
      WriteBytes(data / name, bytes);
    }
    for (const auto& [name, text] : textFiles) WriteBytes(data / name, text);
    WriteBytes(programFolder / kLastNumbersFile.name, lastNumbers);
  }
};

}  // namespace pv::test
