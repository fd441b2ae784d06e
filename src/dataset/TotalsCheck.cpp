#include "billing/Recalculation.h"
#include "dataset/CheckedFolder.h"
#include "records/MoneyText.h"
#include "records/RecordFields.h"

namespace pv {
namespace {

// The scales as the start-up pass reads them: a missing file prices nothing.
TuitionScales Scales(const CheckedFolder& data) {
  TuitionScales scales;
  scales.byClasses = ParseTuitionScale(data.tuitionScale.value_or(""));
  scales.byMinutes = ParseTuitionScale(data.tuitionScale2.value_or(""));
  return scales;
}

void CompareNumber(std::string_view stored, std::string_view computed, std::size_t at, std::size_t offset,
                   const std::string& place, const char* kind, const char* field, const char* because,
                   CheckReport& report) {
  const std::int16_t was = GetInt16(stored, at + offset);
  const std::int16_t is = GetInt16(computed, at + offset);
  if (was != is)
    report.add(kind, place + ": " + field + " is " + std::to_string(was) + ", " + because + " " + std::to_string(is));
}

void CompareMoney(std::string_view stored, std::string_view computed, std::size_t at, std::size_t offset,
                  const std::string& place, const char* kind, const char* field, CheckReport& report) {
  const Money was = GetMoney(stored, at + offset);
  const Money is = GetMoney(computed, at + offset);
  if (was != is)
    report.add(kind, place + ": " + field + " is " + AmountText(was) + ", the tuition scale gives " +
                         AmountText(is));
}

}  // namespace

// The tuition pass run on copies of the two files: whatever it would change,
// the first start-up of the program would change, so the folder disagrees
// with itself there. Ages are left out: they follow the day of the start-up.
void CheckTotals(const CheckedFolder& data, CheckReport& report) {
  if (data.students.empty()) return;  // the pass does nothing without students
  std::vector<int> classLengths;
  for (const ClassRecord& c : data.classes) classLengths.push_back(ClassLength(c));
  std::string students = data.studentsImage;
  std::string families = data.familiesImage;
  RecalculateRecords(students, families, Scales(data), classLengths, 0, nullptr);

  for (std::size_t i = 0; i < data.students.size(); ++i) {
    const std::size_t at = i * kStudentRecordLength;
    const std::string place = StudentPlace(i, data.students[i].StudentNumber);
    CompareNumber(data.studentsImage, students, at, kWeeklyMinutesOffset, place,
                  "weekly minutes not the length of the classes", "weekly minutes", "its classes last", report);
    CompareMoney(data.studentsImage, students, at, kStudentTuitionOffset, place,
                 "StudentTuition not what the tuition scale gives", "StudentTuition", report);
  }
  for (std::size_t i = 0; i < data.families.size(); ++i) {
    const std::size_t at = i * kFamilyRecordLength;
    const std::string place = FamilyPlace(i, data.families[i].FamilyNumber);
    CompareNumber(data.familiesImage, families, at, kFamilyClassesOffset, place,
                  "FamilyClasses not the sum over the members", "FamilyClasses", "its members take", report);
    CompareNumber(data.familiesImage, families, at, kFamilyMinutesOffset, place,
                  "FamilyMinutes not the sum over the members", "FamilyMinutes", "its members' minutes add up to",
                  report);
    CompareMoney(data.familiesImage, families, at, kFamilyTuitionOffset, place,
                 "FamilyTuition not what the tuition scale gives", "FamilyTuition", report);
  }
}

}  // namespace pv
