// The Master AR List and the Class AR List: which accounts, which categories,
// the lines and the totals, against figures the tests work out for themselves.
#include <gtest/gtest.h>

#include <random>

#include "../dataset/SmallSchool.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "dataset/FolderCheck.h"
#include "receivables/ReceivableLists.h"
#include "records/Session.h"

namespace pv {
// Google Test picks up this overload to print a ReceivableLine in failure messages, so it has to
// sit in namespace pv beside the type. It shows the column, the quoted text, and ", bold" only
// when the flag is set.
void PrintTo(const ReceivableLine& line, std::ostream* out) {
  *out << "{" << line.column << ", \"" << line.text << "\"" << (line.bold ? ", bold" : "") << "}";
}
}  // namespace pv

namespace pv::test {
namespace {

// Whole dollars go in through cents. Money itself counts ten-thousandths (see tenThousandths
// below), so Dollars(1250) and Money{12500000} are the same amount.
Money Dollars(std::int64_t d) { return Money::FromCents(d * 100); }

// The choice starts value-initialised with every category off, and only the listed numbers are
// switched on. Checked({}) therefore checks nothing, and Checked({1, 3, 5}) checks just those
// three.
CategoryChoice Checked(std::initializer_list<int> categories) {
  CategoryChoice checked{};
  for (int c : categories) checked[c] = true;
  return checked;
}

// Every category first gets a filler name, then four get real ones. The printouts below show only
// the word after the two-digit number, so "01 TUITION  " prints as "TUITION".
CategoryNameLines Names() {
  CategoryNameLines names;
  for (int c = 1; c <= kLastCategory; ++c) names[c] = "-- unused   ";
  names[1] = "01 TUITION  ";
  names[2] = "02 COSTUMES ";
  names[3] = "03 LATE FEE ";
  names[5] = "05 RECITAL  ";
  return names;
}

// The status byte follows the sign of the balance: '+' only when above zero, and '-' for zero or a
// credit. For example, Money{-125000}, a 12.50 credit, gets '-'.
void Owe(StudentRecord& s, int category, Money amount) {
  s.CategoryBalance[category] = amount;
  s.CategoryStatus[category] = amount > Money{} ? '+' : '-';
}
// Same rule as the student overload, applied to a family's balance and status arrays.
void Owe(FamilyRecord& f, int category, Money amount) {
  f.CategoryBalance[category] = amount;
  f.CategoryStatus[category] = amount > Money{} ? '+' : '-';
}

// The small school and two more students on their own: Cole owes in two
// categories, Dunn owes nothing.
struct ReceivableSchool {
  // The shared small data set. The constructor adds two students, and the helper below reorders
  // copies of them without touching this one.
  SmallSchool school;
  ReceivableSchool() {
    StudentRecord cole = SmallSchool::Student(104, "Cole, Cara", 0, {2}, 60, 40);
    cole.Codes = "ab  ";
    cole.Phone1 = "555-0104";
    cole.Phone2 = "555-9104";
    Owe(cole, 3, Dollars(1250));
    // Ten-thousandths again: -125000 is a credit of 12.50, which the display shows as "5 -12.50".
    Owe(cole, 5, Money{-125000});
    school.students.push_back(cole);
    school.students.push_back(SmallSchool::Student(105, "Dunn, Dee", 0, {1}, 45, 40));
    school.classes[0].EnrolledCount = 3;
    school.classes[1].EnrolledCount = 3;
    // Codes and phones are blanked for everyone except Cole. In the printed list only his line
    // fills those columns, and Ann's shows blanks there.
    for (StudentRecord& s : school.students)
      if (s.StudentNumber != 104) s.Codes = s.Phone1 = s.Phone2 = "";
    // Baker gets a home phone and an empty work phone, which is why the printed family line shows
    // 555-0007 followed by 12 blanks.
    FamilyRecord& baker = school.families[0];
    baker.HomePhone = "555-0007";
    baker.WorkPhone = "";
  }
  // Name order, as the files give it to the lists.
  std::vector<StudentRecord> StudentsInNameOrder() const {
    // The sort is stable, so students with equal names keep their file order, as they would coming
    // from the files.
    std::vector<StudentRecord> sorted = school.students;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const StudentRecord& a, const StudentRecord& b) { return a.StudentName < b.StudentName; });
    return sorted;
  }
};

TEST(ReceivableAccountsTest, ReadFromTheFilesStudentsInNoFamilyThenFamiliesInNameOrder) {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  ReceivableSchool data;
  // Written out of name order: the list still comes in name order.
  std::swap(data.school.students[0], data.school.students[3]);
  data.school.write(folder.path());
  session.settings.programFolder = folder.path().string();
  session.dataFolder = SmallSchool::DataFolder(folder.path());

  const ReceivableAccounts accounts = ReadReceivableAccounts(session, "test");
  // The read leaves both files open on the session. They are closed before the folder check looks
  // at the files.
  session.studentFile.close();
  session.familyFile.close();
  std::vector<std::int16_t> students;
  for (const ReceivableAccount& a : accounts.students) students.push_back(a.number);
  // Name order puts Adams, Cole and Dunn first to last. Dunn is listed here even though he owes
  // nothing: this read returns accounts, not list lines.
  EXPECT_EQ(students, (std::vector<std::int16_t>{101, 104, 105}));  // Baker's children bill through the family
  ASSERT_EQ(accounts.families.size(), 1u);
  EXPECT_EQ(accounts.families[0].number, 7);
  EXPECT_EQ(accounts.families[0].balance[1], Dollars(50));
  // Index 1 is Cole in name order, and his late fee balance is 1,250.00.
  EXPECT_EQ(accounts.students[1].balance[3], Dollars(1250));
  // An empty list means the folder check found nothing to report after the read.
  EXPECT_EQ(CheckProgramFolder(folder.path()), std::vector<std::string>{});
}

// The quick read for one choice passes over unlisted records on their bytes:
// it gives exactly the listed accounts of the whole read, field for field, in
// the same order.
TEST(ReceivableAccountsTest, TheListedReadIsTheWholeReadLessWhatTheChoiceDoesNotList) {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  ReceivableSchool data;
  std::swap(data.school.students[0], data.school.students[3]);
  data.school.write(folder.path());
  session.settings.programFolder = folder.path().string();
  session.dataFolder = SmallSchool::DataFolder(folder.path());
  const ReceivableAccounts all = ReadReceivableAccounts(session, "test");
  // Category 3 is added whenever only is even. The choices run {1}, {2, 3}, {3}, {3, 4} and {5},
  // so both one-category and two-category choices are covered.
  for (int only = 1; only <= 5; ++only) {
    CategoryChoice checked{};
    checked[only] = true;
    checked[3] = only % 2 == 0;
    const ReceivableAccounts listed = ReadListedAccounts(session, "test", checked);
    // Every field the lists and statements show, as the whole decoding reads it.
    auto numbers = [&](const std::vector<ReceivableAccount>& accounts, bool filter) {
      std::vector<std::string> taken;
      for (const ReceivableAccount& a : accounts) {
        // Only the whole read is filtered, by the same IsListed the lists use. The quick read must
        // already hold exactly those accounts.
        if (filter && !IsListed(a, checked)) continue;
        std::string fields = std::to_string(a.number) + "|" + a.name + "|" + a.codes + "|" + a.phone1 + "|" +
                             a.phone2 + "|" + std::string(a.status.begin() + 1, a.status.end());
        for (int c = 1; c <= kLastCategory; ++c) fields += "|" + std::to_string(a.balance[c].tenThousandths);
        taken.push_back(fields);
      }
      return taken;
    };
    EXPECT_EQ(numbers(listed.students, false), numbers(all.students, true)) << "category " << only;
    EXPECT_EQ(numbers(listed.families, false), numbers(all.families, true)) << "category " << only;
  }
  session.studentFile.close();
  session.familyFile.close();
}

// One category owes 50 and another holds a 50 credit. Checking both sums to zero, yet the account
// is still listed, because listing goes by any checked category that is not zero.
TEST(ReceivableAccountsTest, ListedWhenACheckedCategoryIsNotZeroEvenWhenTheySumToZero) {
  ReceivableAccount account;
  account.balance[3] = Dollars(50);
  account.balance[5] = Dollars(-50);
  struct Case {
    CategoryChoice checked;
    bool listed;
    Money balance;
  };
  // Each case pairs a choice with the expected listing and run balance. Categories that are off
  // add nothing, so {1, 2, 4} and {} give a zero balance and no listing.
  const Case cases[] = {
      {Checked({3, 5}), true, Money{}},
      {Checked({3}), true, Dollars(50)},
      {Checked({5}), true, Dollars(-50)},
      {Checked({1, 2, 4}), false, Money{}},
      {Checked({}), false, Money{}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsListed(account, c.checked), c.listed);
    EXPECT_EQ(RunBalance(account, c.checked), c.balance);
  }
}

TEST(MasterARListTest, DisplayLinesAndTheirClickedAccounts) {
  ReceivableSchool data;
  // The accounts are built straight from records in name order, with no folder on disk.
  const ReceivableAccounts accounts = MakeReceivableAccounts(data.StudentsInNameOrder(), data.school.families);
  const MasterDisplay display = MakeMasterDisplay(accounts, Checked({1, 3, 5}));
  // Each line is the padded name, S- or F- and the five-digit number, then "category amount; " for
  // each checked category that is not zero. Students come before families, and Dunn, who owes
  // nothing, has no line.
  const std::vector<std::string> expected = {
      "Adams, Ann           S-00101  1 40.00; ",
      "Cole, Cara           S-00104  3 1,250.00;  5 -12.50; ",
      "Baker, Dana          F-00007  1 50.00; ",
  };
  EXPECT_EQ(display.lines, expected);
  // The total is 40.00 + 1,250.00 - 12.50 + 50.00 = 1,327.50, and the next line checks how it is
  // formatted.
  EXPECT_EQ(display.total, Dollars(40) + Dollars(1250) - Money{125000} + Dollars(50));
  EXPECT_EQ(MasterDisplayTotal(display.total), "Total AR this Display = $1,327.50");

  AccountKind kind{};
  std::int16_t number = 0;
  // A display line is parsed back into the account it names. Here F-00007 gives the Baker family,
  // number 7.
  ASSERT_TRUE(AccountOfDisplayLine(display.lines[2], kind, number));
  EXPECT_EQ(kind, AccountKind::Family);
  EXPECT_EQ(number, 7);
  ASSERT_TRUE(AccountOfDisplayLine(display.lines[1], kind, number));
  EXPECT_EQ(kind, AccountKind::Student);
  EXPECT_EQ(number, 104);
  // A total line or a line too short to hold the account field gives false.
  EXPECT_FALSE(AccountOfDisplayLine("Total AR this Display = $1,327.50", kind, number));
  EXPECT_FALSE(AccountOfDisplayLine("short", kind, number));
}

TEST(MasterARListTest, PrintedLinesWithTotalsOnlyAtLevelTwo) {
  ReceivableSchool data;
  const ReceivableAccounts accounts = MakeReceivableAccounts(data.StudentsInNameOrder(), data.school.families);
  // Continuation lines start at column 60. That is the 59 characters of the account part, asserted
  // below, plus the space before the category name.
  const std::string blanks(60, ' ');
  // Headings: number in 5, name in 22 (27 for a family), codes in 4, two phones in 12.
  const std::string ann = "  101 Adams, Ann             " + std::string(4, ' ') + " " + std::string(12, ' ') + " " +
                          std::string(12, ' ');
  const std::string cole = "  104 Cole, Cara             ab   555-0104     555-9104    ";
  const std::string baker = "    7 Baker, Dana                 555-0007     " + std::string(12, ' ');
  ASSERT_EQ(cole.size(), 59u);
  ASSERT_EQ(baker.size(), 59u);
  // At level 2 a blank line comes before each account. Cole, with two categories, gets a Total
  // line of 1,250.00 - 12.50 = 1,237.50, while Ann and Baker, with one each, do not. The bold
  // family heading, the grand total and the checked category numbers follow.
  const std::vector<ReceivableLine> expected = {
      {},
      {10, ann + " TUITION      40.00"},
      {},
      {10, cole + " LATE FEE  1,250.00"},
      {10, blanks + "RECITAL     -12.50"},
      {10, blanks + "    Total 1,237.50"},
      {},
      {0, "", true},
      {15, "Family Accounts", true},
      {},
      {10, baker + " TUITION      50.00"},
      {0, "", true},
      {10, "Total Accounts Receivable for this printout is $1,327.50.", true},
      {10, "Categories 1 3 5", true},
  };
  const MasterPrint level2 = MakeMasterPrint(accounts, Checked({1, 3, 5}), Names(), true, 2);
  EXPECT_EQ(level2.lines, expected);

  // Level 1, with the flag off, is checked only by its size and by its first and last account
  // lines.
  const MasterPrint level1 = MakeMasterPrint(accounts, Checked({1, 3, 5}), Names(), false, 1);
  ASSERT_EQ(level1.lines.size(), 8u);  // no blank lines between, no total
  EXPECT_EQ(level1.lines[0].text, ann + " TUITION      40.00");
  EXPECT_EQ(level1.lines.back().text, baker + " TUITION      50.00");
}

// Many accounts with balances in every category: the list's total is the sum
// of the checked categories over the accounts as the test adds them up from
// the records.
TEST(MasterARListTest, TotalIsTheSumOfTheCheckedCategoriesOverTheAccounts) {
  // A fixed seed keeps the 300 generated accounts the same on every run.
  std::mt19937 random(23);
  // In ten-thousandths the amounts run from -500.00 to 2,000.00, so credits and debts are mixed.
  std::uniform_int_distribution<std::int64_t> amount(-5000000, 20000000);
  std::vector<StudentRecord> students;
  std::vector<FamilyRecord> families;
  for (int i = 0; i < 300; ++i) {
    StudentRecord s = SmallSchool::Student(static_cast<std::int16_t>(1000 + i), "Student", i % 3 == 0 ? 9 : 0, {}, 0, 0);
    FamilyRecord f = NewFamilyRecord("Family", static_cast<std::int16_t>(100 + i), Settings{});
    for (int c = 1; c <= kLastCategory; ++c) {
      // About one category in three gets a student balance and one in four a family balance. Many
      // accounts therefore owe nothing in some choices.
      if (random() % 3 == 0) Owe(s, c, Money{amount(random)});
      if (random() % 4 == 0) Owe(f, c, Money{amount(random)});
    }
    students.push_back(s);
    families.push_back(f);
  }
  const ReceivableAccounts accounts = MakeReceivableAccounts(students, families);
  for (const CategoryChoice& checked : {Checked({1}), Checked({2, 7, 20}), Checked({1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                                                     11, 12, 13, 14, 15, 16, 17, 18,
                                                                                     19, 20})}) {
    Money expected;
    std::size_t listed = 0;
    for (const StudentRecord& s : students) {
      // A student with a nonzero FamilyNumber bills through the family, so his balances stay out
      // of the expected sum.
      if (s.FamilyNumber != 0) continue;
      // Zero balances in checked categories are still added to the sum, which changes nothing. The
      // account counts as listed once any checked balance is not zero, the same rule IsListed
      // follows.
      bool any = false;
      for (int c = 1; c <= kLastCategory; ++c)
        if (checked[c]) {
          expected += s.CategoryBalance[c];
          any = any || s.CategoryBalance[c] != Money{};
        }
      listed += any;
    }
    for (const FamilyRecord& f : families) {
      bool any = false;
      for (int c = 1; c <= kLastCategory; ++c)
        if (checked[c]) {
          expected += f.CategoryBalance[c];
          any = any || f.CategoryBalance[c] != Money{};
        }
      listed += any;
    }
    const MasterDisplay display = MakeMasterDisplay(accounts, checked);
    EXPECT_EQ(display.total, expected);
    // The display holds one line per listed account, with no total or heading lines.
    EXPECT_EQ(display.lines.size(), listed);
    EXPECT_EQ(MakeMasterPrint(accounts, checked, Names(), false, 2).total, expected);
  }
}

TEST(ClassARListTest, MembersBillThroughTheirFamilyOncePerFamily) {
  ReceivableSchool data;
  // Setting this slot to 1 puts Cy in class 1, so two Baker children now sit in the same class.
  data.school.students[2].classSlots[2] = 1;  // Cy joins class 1 beside his brother Bob
  // A 10.00 costume credit on the family. It prints in parentheses and brings the family's total
  // down to 40.00.
  Owe(data.school.families[0], 2, Dollars(-10));
  // Bob is met first in name order, so the family line shows his name and this phone.
  data.school.students[1].Phone1 = "555-0102";
  const std::vector<ReceivableAccount> members =
      ClassAccounts(1, data.StudentsInNameOrder(), data.school.families);
  ASSERT_EQ(members.size(), 3u);  // Ann, the Baker family once, Dunn
  EXPECT_EQ(members[0].number, 101);
  EXPECT_EQ(members[1].kind, AccountKind::Family);
  EXPECT_EQ(members[1].number, 7);
  EXPECT_EQ(members[1].name, "Baker, Bob");  // the first member met shows
  EXPECT_EQ(members[1].balance[1], Dollars(50));
  EXPECT_EQ(members[2].number, 105);

  // The grand total is Ann's 40.00 plus the family's 50.00 - 10.00, which gives 80.00. Dunn owes
  // nothing in categories 1 or 2 and has no line.
  const ClassPrint print = MakeClassPrint(1, members, Checked({1, 2}), Names());
  // The class print starts its continuation lines at column 55, five to the left of the master
  // print's 60.
  const std::string blanks(55, ' ');
  const std::vector<ReceivableLine> expected = {
      {12, "S-00101 Adams, Ann                        " + std::string(12, ' ') + " TUITION      $40.00"},
      {12, "F-00007 Baker, Bob                        555-0102     TUITION      $50.00"},
      {12, blanks + "COSTUMES   ($10.00)"},
      {16, blanks + "Total $40.00"},
      {},
      {12, "Total Accounts Receivable for this printout for Class 1 is $80.00."},
      {},
      {12, "Categories 1 2"},
  };
  EXPECT_EQ(print.lines, expected);
  EXPECT_EQ(print.total, Dollars(80));
}

TEST(ClassARListTest, AClassWithNoAccountOwingStillPrintsItsTotal) {
  ReceivableSchool data;
  // No one owes in category 4, so no account has a line. The print is left with only its closing
  // lines, and the total reads $0.00.
  const ClassPrint print =
      MakeClassPrint(2, ClassAccounts(2, data.StudentsInNameOrder(), data.school.families), Checked({4}), Names());
  ASSERT_EQ(print.lines.size(), 4u);
  EXPECT_EQ(print.lines[1].text, "Total Accounts Receivable for this printout for Class 2 is $0.00.");
}

}  // namespace
}  // namespace pv::test
