#pragma once
// A fictional school held whole in memory while the data tool makes it, so
// that every file is built once and written once.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "billing/LedgerEntry.h"
#include "billing/Recalculation.h"
#include "classes/ClassRecord.h"
#include "dataset/DataSet.h"
#include "dataset/SchoolRandom.h"
#include "families/FamilyRecord.h"
#include "records/Dates.h"
#include "students/StudentRecord.h"

namespace pv {

inline constexpr int kBillingMonths = 10;

// The days the school's year is made of: ten monthly billings, the last in
// the month of `today`, and a term of attendance over the last three months.
struct SchoolCalendar {
  DayNumber today = 0;
  std::array<DayNumber, kBillingMonths> billingDays{};  // the first of each month, oldest first
  DayNumber termStart = 0;
};

SchoolCalendar MakeSchoolCalendar(DayNumber today);

struct AccountLedger {
  AccountKind kind = AccountKind::Student;
  std::int16_t number = 0;
  std::vector<LedgerEntry> entries;
};

struct MadeSchool {
  SchoolCalendar calendar;
  std::vector<StudentRecord> students;  // in record order
  std::vector<FamilyRecord> families;   // in record order
  std::vector<ClassRecord> classes;     // class n is classes[n - 1]
  // The student numbers holding class n, in the order they were enrolled.
  std::vector<std::vector<std::int16_t>> classStudents;
  std::vector<DayNumber> studentRegistered;  // beside `students`
  std::vector<DayNumber> familyRegistered;   // beside `families`
  TuitionScales scales;
  std::vector<AccountLedger> ledgers;  // every family's, and those of charged students in no family
  std::string transactions;            // TRANS.DAT, whole
};

// The school's scale by number of classes (S1-S7, F2-F8).
TuitionScale SchoolTuitionScale();

// Classes, families and students, enrolled and counted, with numbers from 1.
void MakePeople(MadeSchool& school, const SchoolSize& size, SchoolRandom& random);

// Ages, weekly minutes, class totals and tuition exactly as the program's own
// recalculation pass gives them for `today`.
void PriceSchool(MadeSchool& school);

// Charges, adjustments, payments and non-student income over the billing
// months, with the balances and status letters that follow from them.
void MakeMoney(MadeSchool& school, SchoolRandom& random);

// ATTEND.DAT, whole: one sheet per class with its students, the term's dates
// and their marks.
std::string MakeAttendance(const MadeSchool& school, SchoolRandom& random);

}  // namespace pv
