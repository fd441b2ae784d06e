/*
 * Sets up the billing calendar and tuition scale. Runs the shared recalculation over the made
 * students and families by encoding them into fixed-length record strings, then decoding the
 * results back in place.
 */
#include "dataset/MadeSchool.h"

namespace pv {
namespace {

DayNumber FirstOfMonth(int year, int month) {
  while (month < 1) month += 12, --year;
  return DayFromCivil({year, month, 1});
}

}  // namespace

SchoolCalendar MakeSchoolCalendar(DayNumber today) {
  SchoolCalendar calendar;
  calendar.today = today;
  const CivilDate now = CivilFromDay(today);
  // Month k is kBillingMonths - 1 - k months before today's, so the last billing day is the first
  // of the current month. FirstOfMonth rolls months below 1 into earlier years, so month -2
  // becomes month 10 of the year before.
  for (int k = 0; k < kBillingMonths; ++k)
    calendar.billingDays[static_cast<std::size_t>(k)] = FirstOfMonth(now.year, now.month - (kBillingMonths - 1) + k);
  // termStart is the billing day two months before the current one.
  calendar.termStart = calendar.billingDays[kBillingMonths - 3];
  return calendar;
}

TuitionScale SchoolTuitionScale() {
  // S1 to S7 (the price of each class of a student taking one to seven or
  // more), then F2 to F8 for families, in cents.
  static const std::int64_t kCents[kScaleLines] = {6500, 6000, 5750, 5500, 5250, 5000, 4750,
                                                  5800, 5500, 5200, 5000, 4800, 4600, 4500};
  TuitionScale scale;
  for (int i = 0; i < kScaleLines; ++i) scale.lines[static_cast<std::size_t>(i)] = Money::FromCents(kCents[i]);
  return scale;
}

void PriceSchool(MadeSchool& school) {
  std::string students;
  students.reserve(school.students.size() * kStudentRecordLength);
  for (const StudentRecord& s : school.students) students += EncodeStudentRecord(s);
  std::string families;
  families.reserve(school.families.size() * kFamilyRecordLength);
  for (const FamilyRecord& f : school.families) families += EncodeFamilyRecord(f);
  std::vector<int> lengths;
  for (const ClassRecord& c : school.classes) lengths.push_back(ClassLength(c));

  // Decoding slices at r times the record length, so each encoded record must take exactly
  // kStudentRecordLength or kFamilyRecordLength bytes; lengths follows class order.
  RecalculateRecords(students, families, school.scales, lengths, school.calendar.today, {});

  for (std::size_t r = 0; r < school.students.size(); ++r)
    school.students[r] = DecodeStudentRecord(std::string_view(students).substr(r * kStudentRecordLength, kStudentRecordLength));
  for (std::size_t r = 0; r < school.families.size(); ++r)
    school.families[r] = DecodeFamilyRecord(std::string_view(families).substr(r * kFamilyRecordLength, kFamilyRecordLength));
}

}  // namespace pv
