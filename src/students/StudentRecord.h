#pragma once
// One student of STUDENTS.DAT: 600 bytes, field for field. Texts are held
// without their trailing blanks and written back cut to their width; the
// reserved bytes are kept as read, so rewriting a record never loses them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/Dates.h"
#include "records/Money.h"
#include "records/Settings.h"

namespace pv {

inline constexpr std::size_t kStudentRecordLength = 600;
inline constexpr std::size_t kStudentNameOffset = 2;
inline constexpr std::size_t kStudentNameWidth = 30;
// The age sweep at start-up rewrites these two fields in place.
inline constexpr std::size_t kBirthDateOffset = 157;
inline constexpr std::size_t kAgeOffset = 165;
inline constexpr std::size_t kAgeWidth = 2;
inline constexpr std::size_t kCodesOffset = 179;       // 4 characters; "t" first: temporarily deleted
inline constexpr std::size_t kCodesWidth = 4;
// The tuition and totals pass rewrites these in place.
inline constexpr std::size_t kStudentTuitionOffset = 169;
inline constexpr std::size_t kWeeklyMinutesOffset = 548;
inline constexpr std::size_t kStudentFamilyNumberOffset = 177;
inline constexpr std::size_t kStudentCategoryBalanceOffset = 355;  // kCategoryEntries amounts
inline constexpr std::size_t kStudentCategoryStatusOffset = 523;   // kCategoryEntries letters
inline constexpr std::size_t kClassSlotsOffset = 267;  // kClassSlots 16-bit integers
inline constexpr int kClassSlots = 26;        // slot 0: how many classes; 1 to 25: class numbers
inline constexpr int kCategoryEntries = 21;   // entry 0 unused; 1 to 20: the income categories
inline constexpr std::size_t kReservedBytes = 50;

struct StudentRecord {
  std::int16_t StudentNumber = 0;
  std::string StudentName;  // "Last, First Middle"
  std::string Address;
  std::string City;
  std::string State;
  std::string PostalCode;
  std::string Guardian;
  std::string Phone1;
  std::string Phone2;
  std::string Phone3;
  DayNumber BirthDate = 0;
  std::string Age;  // whole years as text, at most two characters
  std::string Grade;
  Money StudentTuition;
  std::int16_t FamilyNumber = 0;  // 0: in no family
  std::string Codes;
  std::string YearEnrolled;
  std::string Miscellaneous;
  DayNumber PrevStatementDate = 0;
  Money PrevStatementBalance;
  std::array<std::int16_t, kClassSlots> classSlots{};
  std::string Bust;
  std::string Waist;
  std::string Hips;
  std::string Inseam;
  std::string Outseam;
  std::string Girth;
  std::string Height;
  std::string Size;
  std::string MeasureMisc;
  std::array<Money, kCategoryEntries> CategoryBalance{};
  std::array<char, kCategoryEntries> CategoryStatus{};
  std::string CreditCardStatus;  // "1..." when on the automatic credit card list
  std::int16_t weeklyMinutes = 0;
  std::string reserved = std::string(kReservedBytes, '\0');

  friend bool operator==(const StudentRecord&, const StudentRecord&) = default;
};

std::string EncodeStudentRecord(const StudentRecord& student);
// Bytes missing at the end (a short last record) read as zero bytes.
StudentRecord DecodeStudentRecord(std::string_view bytes);

// A student as registered: "--" in the free-text fields, the school's city,
// state and postal code, every category "V", born today, enrolled this year.
StudentRecord NewStudentRecord(std::string_view name, const Settings& settings, DayNumber today);

// The age as stored: the number without blanks, cut to two characters.
std::string AgeText(int years);

// "%", the code of all students, stands for no codes at all.
std::string CodesOrAllStudents(std::string_view codes);
bool IsTemporarilyDeleted(const StudentRecord& student);  // Codes begins with "t"
bool IsTuitionExempt(const StudentRecord& student);       // a "Z" among the codes
bool OwesMoney(const StudentRecord& student);             // a "+" in any category

int ClassCount(const StudentRecord& student);
// Slot 0 set to the number of filled slots 1 to 25.
void RecountClasses(StudentRecord& student);
// No classes at all: what a temporarily deleted student has.
void ClearClasses(StudentRecord& student);

}  // namespace pv
