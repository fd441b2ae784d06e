// The Class Income Report and the Master Apportionment Report: which slots
// count, in which month, and how the report reads.
#include <gtest/gtest.h>

#include "billing/TransactionRecord.h"
#include "ledgers/ApportionReports.h"
#include "records/MoneyText.h"

namespace pv::test {
namespace {

// Checks the two apportionment reports against hand-built payments. Apportioned makes a 2024
// payment dated the first of a month and fills its slots from index 1 upward with (class, cents)
// pairs. MasterApportionment gives one row per class number up to the class count, with
// school-year columns and the total at index 12. ClassIncome is indexed by calendar month, with
// the total at index 0.
TransactionRecord Apportioned(int month, std::vector<std::pair<std::int16_t, std::int64_t>> slots) {
  TransactionRecord t;
  t.PostingDate = DayFromCivil({2024, month, 1});
  t.AccountCode = 101;
  t.CategoryNumber = 1;
  t.AllocatedAmount = Money::FromCents(10000);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    t.ApportionClass[i + 1] = slots[i].first;
    t.ApportionAmount[i + 1] = Money::FromCents(slots[i].second);
  }
  return t;
}

TEST(ApportionReports, CountSlotsOfRealClassesOfPaymentsNotVoided) {
  TransactionRecord voided = Apportioned(10, {{1, 999}});
  // A category number of 0 marks this payment as voided, so its 999 cents must appear nowhere.
  voided.CategoryNumber = 0;
  const std::vector<TransactionRecord> records{
      Apportioned(10, {{1, 2000}, {2, 1500}, {1, 500}}),  // class 1 twice: both count
      Apportioned(1, {{2, 700}, {3, 800}, {-4, 100}}),    // classes 3 and -4 are past the class count
      voided,
  };
  const std::vector<ClassMonths> master = MasterApportionment(RecordsSource(records), 2);
  ASSERT_EQ(master.size(), 3u);
  // October is the second column, January the fifth.
  EXPECT_EQ(master[1][1], Money::FromCents(2500));
  // Index 12 holds the total for the year: 2000 + 500 for class 1, and 1500 + 700 = 2200 for class
  // 2.
  EXPECT_EQ(master[1][12], Money::FromCents(2500));
  EXPECT_EQ(master[2][1], Money::FromCents(1500));
  EXPECT_EQ(master[2][4], Money::FromCents(700));
  EXPECT_EQ(master[2][12], Money::FromCents(2200));

  const std::array<Money, 13> classOne = ClassIncome(RecordsSource(records), 1);
  EXPECT_EQ(classOne[10], Money::FromCents(2500));
  EXPECT_EQ(classOne[0], Money::FromCents(2500));
  // September opens the school year and August closes it, so October is month 2 and sits at column
  // index 1.
  EXPECT_EQ(SchoolYearMonth(9), 1);
  EXPECT_EQ(SchoolYearMonth(8), 12);
}

TEST(ApportionReports, TheClassReportListsTheMonthsTheTotalAndTheClass) {
  ClassRecord tap;
  tap.Day = "Mon";
  tap.Time = " 4:00P-5:00";
  tap.Description = "Tap";
  tap.Teacher = "Lee";
  const std::string description = ClassDescriptionLine(1, tap);
  EXPECT_EQ(description, "  1 Mon  4:00P-5:00   Tap           Lee");
  std::array<Money, 13> income{};
  income[10] = Money::FromCents(250000);
  income[0] = income[10];
  const std::vector<std::string> lines = ClassIncomeLines(income, description);
  // A title line and a second line, then twelve months from January, then four more lines, with
  // the total at index 15.
  ASSERT_EQ(lines.size(), 2u + 12u + 1u + 1u + 1u + 1u);
  EXPECT_EQ(lines[0], "Class Income Apportionment Report");
  // The month padded to 9, two blanks, the sum right-aligned in 10.
  EXPECT_EQ(lines[2], std::string(17, ' ') + "January  " + "  " + "     $0.00");
  EXPECT_EQ(lines[11], std::string(17, ' ') + "October  " + "  " + " $2,500.00");
  EXPECT_EQ(lines[15], std::string(17, ' ') + "Total" + std::string(6, ' ') + " $2,500.00");
  EXPECT_EQ(lines.back(), description);
  // A master report row begins with its first amount in ten characters, without the dollar sign
  // the class report uses.
  EXPECT_EQ(MasterApportionmentAmounts(ClassMonths{Money::FromCents(123456)}).substr(0, 10), " 1,234.56 ");
}

}  // namespace
}  // namespace pv::test
