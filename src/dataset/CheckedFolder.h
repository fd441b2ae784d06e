#pragma once
// One data folder as the folder check reads it: every record file read once,
// whole, with the students, families and classes decoded and the tables that
// find a student or family by its number. The checks below each look at one
// side of the folder and add what disagrees to the report.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classes/ClassRecord.h"
#include "dataset/CheckReport.h"
#include "families/FamilyRecord.h"
#include "students/StudentRecord.h"

namespace pv {

struct CheckedFolder {
  std::filesystem::path folder;
  // The record files' bytes, cut to whole records.
  std::string studentsImage;
  std::string familiesImage;
  std::string transImage;
  std::string attendImage;
  // The two tuition scales' text; none when the file is missing.
  std::optional<std::string> tuitionScale;
  std::optional<std::string> tuitionScale2;
  std::vector<StudentRecord> students;
  std::vector<FamilyRecord> families;
  std::vector<ClassRecord> classes;  // classes[c - 1] is class c
  // The record (from 0) of each student and family number, -1 for none; the
  // first record holding a number wins.
  std::vector<std::int32_t> studentAt = std::vector<std::int32_t>(1 << 16, -1);
  std::vector<std::int32_t> familyAt = std::vector<std::int32_t>(1 << 16, -1);

  const StudentRecord* student(std::int16_t number) const;
  const FamilyRecord* family(std::int16_t number) const;
  int highestStudentNumber = 0;
  int highestFamilyNumber = 0;
};

// Reads the folder's record files; reports files that are not whole records
// and numbers that are not unique or not above 0.
CheckedFolder ReadCheckedFolder(const std::filesystem::path& folder, CheckReport& report);

// Class slots, EnrolledCount and the attendance sheets' own form.
void CheckEnrolment(const CheckedFolder& data, CheckReport& report);
// Families and their members, from both sides.
void CheckFamilies(const CheckedFolder& data, CheckReport& report);
// CategoryStatus letters against their balances, the ledgers and TRANS.DAT.
void CheckBalances(const CheckedFolder& data, CheckReport& report);
// MONTHS.DAT, NSIC.DAT, CODES.DAT and the two tuition scales.
void CheckSideFiles(const CheckedFolder& data, CheckReport& report);

// Where a line points: "STUDENTS.DAT record 17 (student 117)",
// "FAMILY.DAT record 3 (family 12)", "CLASS.DAT class 4".
std::string StudentPlace(std::size_t index, std::int16_t number);
std::string FamilyPlace(std::size_t index, std::int16_t number);
std::string ClassPlace(int classNumber);

// "STUDENTS.DAT is 72350 bytes long, which is not a whole number of 600-byte
// records: the file looks damaged", as the program says when it finds one.
void ReportDamagedFile(const std::string& name, std::uintmax_t length, std::size_t recordLength,
                       CheckReport& report);

// An amount as "45.00"; one that is not whole cents shows all its decimals,
// so that two different amounts never read alike.
std::string AmountText(Money amount);

// A whole file's bytes; empty when it is missing.
std::string ReadWholeFile(const std::filesystem::path& path);
// The lines of a text file, CR LF or LF ended; no empty last line.
std::vector<std::string> TextLines(std::string_view text);
// A plain decimal number: a sign, digits and one point, blanks around.
bool IsPlainNumber(std::string_view text);

}  // namespace pv
