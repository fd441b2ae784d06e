/*
 * Converts a student between its fixed 600-byte record and StudentRecord. The text fields go
 * through a table of member pointers; numbers, dates, money, class slots and categories are
 * handled one call at a time. Encoding and decoding use the same offsets, so a decoded record
 * encodes back to the same field values, and the reserved bytes pass through unchanged. The file
 * also builds a newly registered student's defaults, reads a few fields straight from raw bytes,
 * and holds small checks on codes, categories and class slots.
 */
#include "students/StudentRecord.h"
#include "students/StudentRecordParts.h"

#include <algorithm>

#include "records/RecordFields.h"

namespace pv {
namespace {

constexpr std::size_t kPhone1Offset = 121;
constexpr std::size_t kPhone2Offset = 133;
constexpr std::size_t kPhoneWidth = 12;

// Offsets and widths of the text fields, in record order.
struct TextField {
  // A pointer to member lets one loop in EncodeStudentRecord and one in DecodeStudentRecord handle
  // every text field.
  std::string StudentRecord::*field;
  std::size_t offset;
  std::size_t width;
};

// The offsets tile the record with no gaps. Name 2+30 reaches Address at 32, and Phone3 145+12
// reaches the 8-byte birth date at 157. Class slots at 267 take 26×2 bytes to Bust at 319, and
// MeasureMisc at 351 ends at the balances at 355. The 21 balances of 8 bytes run to the status
// letters at 523, then CreditCardStatus at 544, weeklyMinutes at 548 and the reserved bytes from
// 550 to 600.
constexpr TextField kTextFields[] = {
    {&StudentRecord::StudentName, kStudentNameOffset, kStudentNameWidth},
    {&StudentRecord::Address, 32, 30},
    {&StudentRecord::City, 62, 15},
    {&StudentRecord::State, 77, 4},
    {&StudentRecord::PostalCode, 81, 10},
    {&StudentRecord::Guardian, 91, 30},
    {&StudentRecord::Phone1, kPhone1Offset, kPhoneWidth},
    {&StudentRecord::Phone2, kPhone2Offset, kPhoneWidth},
    {&StudentRecord::Phone3, 145, 12},
    {&StudentRecord::Grade, 167, 2},
    {&StudentRecord::Codes, kCodesOffset, kCodesWidth},
    {&StudentRecord::YearEnrolled, 183, 4},
    {&StudentRecord::Miscellaneous, 187, 64},
    {&StudentRecord::Bust, 319, 4},
    {&StudentRecord::Waist, 323, 4},
    {&StudentRecord::Hips, 327, 4},
    {&StudentRecord::Inseam, 331, 4},
    {&StudentRecord::Outseam, 335, 4},
    {&StudentRecord::Girth, 339, 4},
    {&StudentRecord::Height, 343, 4},
    {&StudentRecord::Size, 347, 4},
    {&StudentRecord::MeasureMisc, 351, 4},
    {&StudentRecord::CreditCardStatus, 544, 4},
};

constexpr std::size_t kNumberOffset = 0;
constexpr std::size_t kPrevStatementDateOffset = 251;
constexpr std::size_t kPrevStatementBalanceOffset = 259;
constexpr std::size_t kReservedOffset = 550;

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char c) { return c != ' '; });
  return kept;
}

}  // namespace

std::string EncodeStudentRecord(const StudentRecord& student) {
  // Any byte no Put call below writes stays a blank.
  std::string bytes(kStudentRecordLength, ' ');
  PutInt16(bytes, kNumberOffset, student.StudentNumber);
  for (const TextField& text : kTextFields) PutText(bytes, text.offset, text.width, student.*text.field);
  PutDate(bytes, kBirthDateOffset, student.BirthDate);
  // Blanks are dropped before the two-character field is written, so an age " 7" is stored as "7".
  PutText(bytes, kAgeOffset, kAgeWidth, WithoutBlanks(student.Age));
  PutMoney(bytes, kStudentTuitionOffset, student.StudentTuition);
  PutInt16(bytes, kStudentFamilyNumberOffset, student.FamilyNumber);
  PutDate(bytes, kPrevStatementDateOffset, student.PrevStatementDate);
  PutMoney(bytes, kPrevStatementBalanceOffset, student.PrevStatementBalance);
  for (int i = 0; i < kClassSlots; ++i) PutInt16(bytes, kClassSlotsOffset + 2 * i, student.classSlots[i]);
  for (int i = 0; i < kCategoryEntries; ++i) {
    PutMoney(bytes, kStudentCategoryBalanceOffset + 8 * i, student.CategoryBalance[i]);
    // Status letters are copied as raw bytes, including the '\0' of entry 0 in a new student.
    bytes[kStudentCategoryStatusOffset + i] = student.CategoryStatus[i];
  }
  PutInt16(bytes, kWeeklyMinutesOffset, student.weeklyMinutes);
  std::string reserved = student.reserved;
  // Padding or cutting to exactly 50 bytes lets replace swap equal lengths, so the record stays
  // 600 bytes.
  reserved.resize(kReservedBytes, '\0');
  bytes.replace(kReservedOffset, kReservedBytes, reserved);
  return bytes;
}

StudentRecord DecodeStudentRecord(std::string_view bytes) {
  // Longer input is cut to one record, and shorter input is padded with zero bytes, so every Get
  // below reads inside the string.
  std::string record(bytes.substr(0, kStudentRecordLength));
  record.resize(kStudentRecordLength, '\0');
  StudentRecord student;
  student.StudentNumber = GetInt16(record, kNumberOffset);
  for (const TextField& text : kTextFields) student.*text.field = GetText(record, text.offset, text.width);
  student.BirthDate = GetDate(record, kBirthDateOffset);
  student.Age = GetText(record, kAgeOffset, kAgeWidth);
  student.StudentTuition = GetMoney(record, kStudentTuitionOffset);
  student.FamilyNumber = GetInt16(record, kStudentFamilyNumberOffset);
  student.PrevStatementDate = GetDate(record, kPrevStatementDateOffset);
  student.PrevStatementBalance = GetMoney(record, kPrevStatementBalanceOffset);
  for (int i = 0; i < kClassSlots; ++i) student.classSlots[i] = GetInt16(record, kClassSlotsOffset + 2 * i);
  for (int i = 0; i < kCategoryEntries; ++i) {
    student.CategoryBalance[i] = GetMoney(record, kStudentCategoryBalanceOffset + 8 * i);
    student.CategoryStatus[i] = record[kStudentCategoryStatusOffset + i];
  }
  student.weeklyMinutes = GetInt16(record, kWeeklyMinutesOffset);
  student.reserved = record.substr(kReservedOffset, kReservedBytes);
  return student;
}

StudentRecord NewStudentRecord(std::string_view name, const Settings& settings, DayNumber today) {
  StudentRecord student;
  student.StudentName = name;
  // Each of these fields gets "--", the placeholder that TextOnEntry clears when the cursor enters
  // the field.
  for (std::string* text : {&student.Address, &student.Guardian, &student.Phone1, &student.Phone2,
                            &student.Phone3, &student.Grade, &student.Miscellaneous, &student.Bust,
                            &student.Waist, &student.Hips, &student.Inseam, &student.Outseam, &student.Girth,
                            &student.Height, &student.Size, &student.MeasureMisc})
    *text = "--";
  student.City = settings.defaultCity;
  student.State = settings.defaultState;
  student.PostalCode = settings.defaultZipCode;
  student.BirthDate = today;
  student.Age = "0";
  student.Codes = "%";
  // The year comes from today's calendar date, for example day numbers in 2024 give "2024".
  student.YearEnrolled = std::to_string(CivilFromDay(today).year);
  student.CategoryStatus.fill('V');
  // Entry 0 is unused, so it keeps a zero byte rather than 'V'.
  student.CategoryStatus[0] = '\0';
  return student;
}

// Two characters at most: 123 years gives "12", and 9 gives "9".
std::string AgeText(int years) { return std::to_string(years).substr(0, kAgeWidth); }

std::string CodesOrAllStudents(std::string_view codes) { return codes.empty() ? "%" : std::string(codes); }

bool IsTemporarilyDeleted(const StudentRecord& student) {
  // The empty check guards front(); no codes means not deleted.
  return !student.Codes.empty() && student.Codes.front() == 't';
}

bool IsTuitionExempt(const StudentRecord& student) { return student.Codes.find('Z') != std::string::npos; }

bool OwesMoney(const StudentRecord& student) {
  return std::find(student.CategoryStatus.begin(), student.CategoryStatus.end(), '+') !=
         student.CategoryStatus.end();
}

// The count lives in slot 0 and is not recomputed here; call RecountClasses after changing slots.
int ClassCount(const StudentRecord& student) { return student.classSlots[0]; }

void RecountClasses(StudentRecord& student) {
  // Gaps are allowed. For example, non-zero values in slots 1, 4 and 9 set slot 0 to 3.
  student.classSlots[0] = static_cast<std::int16_t>(
      std::count_if(student.classSlots.begin() + 1, student.classSlots.end(), [](std::int16_t c) { return c != 0; }));
}

// Slot 0 is zeroed too, so ClassCount gives 0 afterwards.
void ClearClasses(StudentRecord& student) { student.classSlots.fill(0); }

}  // namespace pv

namespace pv {

// These use the same offset and width constants as the decoding table, so they agree with
// DecodeStudentRecord without decoding the whole record.
std::string StudentCodesOf(std::string_view record) { return GetText(record, kCodesOffset, kCodesWidth); }
std::string StudentPhone1Of(std::string_view record) { return GetText(record, kPhone1Offset, kPhoneWidth); }
std::string StudentPhone2Of(std::string_view record) { return GetText(record, kPhone2Offset, kPhoneWidth); }

}  // namespace pv
