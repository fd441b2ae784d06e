// Which accounts a statement run takes, and the answers of its boxes.
#include <gtest/gtest.h>

#include "../dataset/SmallSchool.h"
#include "receivables/StatementRuns.h"

namespace pv::test {
namespace {

// Scales whole dollars to cents before building the amount, so Dollars(40) is
// Money::FromCents(4000).
Money Dollars(std::int64_t d) { return Money::FromCents(d * 100); }

// Builds an account of the given kind and number whose balance holds only the listed (category,
// dollars) pairs; every other category keeps its default amount, so an empty list makes an account
// that owes nothing.
ReceivableAccount Owing(AccountKind kind, std::int16_t number, std::initializer_list<std::pair<int, std::int64_t>> owed) {
  ReceivableAccount a;
  a.kind = kind;
  a.number = number;
  for (auto [category, dollars] : owed) a.balance[category] = Dollars(dollars);
  return a;
}

// Reduces the taken accounts to their numbers, in the order StatementAccounts returned them, so a
// whole selection and its order are checked with one comparison.
std::vector<std::int16_t> Numbers(const std::vector<const ReceivableAccount*>& accounts) {
  std::vector<std::int16_t> numbers;
  for (const ReceivableAccount* a : accounts) numbers.push_back(a->number);
  return numbers;
}

TEST(StatementRunsTest, AllTakesTheAccountsTheBoxesAskFor) {
  ReceivableAccounts accounts;
  // Student 3 owes 50 in category 3 and has a 50 credit in category 5, so over the checked
  // categories it nets to zero; student 5 owes only in category 2, which is left unchecked.
  accounts.students = {Owing(AccountKind::Student, 1, {{1, 40}}), Owing(AccountKind::Student, 2, {{1, -15}}),
                       Owing(AccountKind::Student, 3, {{3, 50}, {5, -50}}), Owing(AccountKind::Student, 4, {}),
                       Owing(AccountKind::Student, 5, {{2, 99}})};
  accounts.families = {Owing(AccountKind::Family, 7, {{1, 60}}), Owing(AccountKind::Family, 8, {{3, -5}})};
  // Only categories 1, 3 and 5 are checked; every other entry stays false from the
  // value-initialisation.
  CategoryChoice checked{};
  checked[1] = checked[3] = checked[5] = true;
  struct Case {
    StatementChoice choice;
    std::vector<std::int16_t> taken;
  };
  // Read from the cases, the first two fields take students and families, the third takes accounts
  // with an amount due (1 and 7), and the fourth takes accounts in credit (2 and 8); student 3, at
  // zero, is taken whenever either of the last two is set.
  const Case cases[] = {
      {{true, true, true, true}, {1, 2, 3, 7, 8}},  // 4 owes nothing, 5 only outside the categories
      {{true, true, false, true}, {2, 3, 8}},       // credits only (and the account at zero)
      {{true, true, true, false}, {1, 3, 7}},
      {{false, true, true, true}, {7, 8}},
      {{true, false, true, true}, {1, 2, 3}},
  };
  // Students come before families in each expected list, matching the order of the accounts as
  // given.
  for (const Case& c : cases) EXPECT_EQ(Numbers(StatementAccounts(accounts, checked, c.choice)), c.taken);
}

TEST(StatementRunsTest, LateFeeAnswers) {
  struct Case {
    const char* answer;
    bool refused;
    Money fee;
  };
  // Empty or blank answers are accepted with no fee; a fee must be above zero and at most 8000
  // (8000 passes, 8000.01 is refused), with no trailing text and no minus sign, and a number too
  // large for the amount is refused rather than wrapped. Money{75000} is the amount the label
  // below prints as 7.50.
  const Case cases[] = {
      {"", false, {}},          {"  ", false, {}},         {"5", false, Dollars(5)},
      {"7.5", false, Money{75000}}, {"8000", false, Dollars(8000)}, {"abc", true, {}},
      {"5x", true, {}},         {"-5", true, {}},          {"0", true, {}},
      {"8000.01", true, {}},    {"99999999999999999999", true, {}},
  };
  // Streaming the typed answer into each expectation names the failing case in the test output.
  for (const Case& c : cases) {
    const LateFeeAnswer answer = ReadLateFee(c.answer);
    EXPECT_EQ(answer.refused, c.refused) << c.answer;
    EXPECT_EQ(answer.fee, c.fee) << c.answer;
  }
  // The label gives the fee with two decimals after "Late Fee = ".
  EXPECT_EQ(LateFeeLabel(Money{75000}), "Late Fee = 7.50");
}

// Runs on the small school as written, without the costume credit the receivables window fixture
// adds.
TEST(StatementRunsTest, OneStudentOrOneFamily) {
  SmallSchool school;
  CategoryChoice tuition{};
  tuition[1] = true;
  CategoryChoice costumes{};
  costumes[2] = true;
  // Filled in by a Found lookup and read back below; the other results are checked only by their
  // code.
  ReceivableAccount found;
  EXPECT_EQ(FindStatementStudent(school.students, 101, tuition, found), OneAccount::Found);
  EXPECT_EQ(found.balance[1], Dollars(40));
  // Student 102 belongs to a family, so a single-student statement is refused even though the
  // number exists.
  EXPECT_EQ(FindStatementStudent(school.students, 102, tuition, found), OneAccount::FamilyStudent);
  EXPECT_EQ(FindStatementStudent(school.students, 999, tuition, found), OneAccount::NotFound);
  // Number 0 is treated as no account, like a number that is not on file.
  EXPECT_EQ(FindStatementStudent(school.students, 0, tuition, found), OneAccount::NotFound);
  // Ann exists but owes nothing in COSTUMES, so she is not listed for a run over that category
  // alone.
  EXPECT_EQ(FindStatementStudent(school.students, 101, costumes, found), OneAccount::NotListed);
  EXPECT_EQ(FindStatementFamily(school.families, 7, tuition, found), OneAccount::Found);
  EXPECT_EQ(found.number, 7);
  EXPECT_EQ(FindStatementFamily(school.families, 7, costumes, found), OneAccount::NotListed);
  // Only family 7 exists in the small school, so family 8 is NotFound, not NotListed.
  EXPECT_EQ(FindStatementFamily(school.families, 8, tuition, found), OneAccount::NotFound);
}

}  // namespace
}  // namespace pv::test
