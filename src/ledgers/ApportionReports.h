#pragma once
// The reports of apportioned tuition income: the Class Income Report (one
// class, by calendar month) and the Master Apportionment Report (every class,
// by school-year month). They add up the apportion slots of every
// transaction; a voided payment adds nothing, and a slot naming no class from
// 1 to the class count is left out.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "billing/TransactionRecord.h"
#include "classes/ClassRecord.h"
#include "ledgers/IncomeLedger.h"
#include "records/Money.h"
#include "records/Session.h"

namespace pv {

inline constexpr int kClassIncomeReportJob = 56;
inline constexpr int kMasterApportionmentJob = 55;

// "  5 Mon  4:00P-5:00    Tap           Lee": the number right-aligned in 3,
// a blank, then Day, Time, Description and Teacher in their record widths.
std::string ClassDescriptionLine(int classNumber, const ClassRecord& record);

// The class's apportioned income by calendar month (index 1 to 12; 0 the year).
std::array<Money, 13> ClassIncome(const TransactionSource& source, int classNumber);
// The list of the display: the heading, January to December, the total and
// the class's description line.
std::vector<std::string> ClassIncomeLines(const std::array<Money, 13>& income, const std::string& description);
bool PrintClassIncomeReport(Session& session, const std::array<Money, 13>& income, const std::string& description);

// Per class 1 to `classCount` (index 0 unused): twelve school-year months
// (index 0 September ... 11 August) and the total (index 12).
using ClassMonths = std::array<Money, 13>;
std::vector<ClassMonths> MasterApportionment(const TransactionSource& source, std::int64_t classCount);
// The school-year month of a calendar month: September 1 ... August 12.
int SchoolYearMonth(int calendarMonth);
inline constexpr const char* kMasterApportionmentHeading =
    "        SEPT       OCT       NOV       DEC       JAN       FEB     MARCH     APRIL       MAY      JUNE      JULY"
    "       AUG     TOTAL";
// The grid's texts of one class: its number right-aligned in 3, the twelve
// sums and the total as currency.
std::vector<std::string> MasterApportionmentRow(int classNumber, const ClassMonths& months);
// The printed amounts line: "##,##0.00" right-aligned in 9, a blank between.
std::string MasterApportionmentAmounts(const ClassMonths& months);
// `classes[i]` is class i + 1.
bool PrintMasterApportionment(Session& session, const std::vector<ClassMonths>& sums,
                              const std::vector<ClassRecord>& classes);

}  // namespace pv
