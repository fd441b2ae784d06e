#include "dataset/FolderCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "SmallSchool.h"
#include "TempFolder.h"
#include "dataset/CheckReport.h"

namespace pv {
namespace {

using test::SmallSchool;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(FolderCheckTest, ASmallConsistentFolderHasNoProblems) {
  test::TempFolder folder;
  SmallSchool().write(folder.path());
  EXPECT_EQ(Joined(CheckProgramFolder(folder.path())), "");
  EXPECT_EQ(Joined(CheckDataFolder(SmallSchool::DataFolder(folder.path()))), "");
}

struct BrokenCase {
  const char* name;
  std::function<void(SmallSchool&)> change;
  const char* expected;  // the whole problem line, or enough of it
};

const BrokenCase kBrokenCases[] = {
    {"BalanceChangedByHand", [](SmallSchool& s) { s.students[0].CategoryBalance[1] = SmallSchool::Dollars(45); },
     "2024-25/STUDIO1/STUDENTS.DAT record 1 (student 101): CategoryBalance 1 is 45.00, the ledger and payments "
     "give 40.00"},
    {"ChargeMissingFromTheBalance",
     [](SmallSchool& s) { s.ledgers["FM7.DAT"].push_back({0, 4, SmallSchool::Dollars(5), "Books"}); },
     "FAMILY.DAT record 1 (family 7): CategoryBalance 4 is 0.00, the ledger and payments give 5.00"},
    {"SlotZeroWrong", [](SmallSchool& s) { s.students[0].classSlots[0] = 3; },
     "STUDENTS.DAT record 1 (student 101): class slot 0 is 3, slots 1 to 25 hold 2 classes"},
    {"EnrolledCountOff", [](SmallSchool& s) { s.classes[1].EnrolledCount = 3; },
     "CLASS.DAT class 2: EnrolledCount is 3, 2 students hold the class"},
    {"MemberWithAnotherFamilyNumber", [](SmallSchool& s) { s.students[2].FamilyNumber = 8; },
     "FAMILY.DAT record 1 (family 7): member slot 2 names student 103, whose FamilyNumber is 8"},
    {"StudentNotAmongTheMembers", [](SmallSchool& s) { s.families[0].Members[2] = 0; },
     "STUDENTS.DAT record 3 (student 103): FamilyNumber is 7, but the family does not list the student among its "
     "members"},
    {"MemberNotInTheStudentFile", [](SmallSchool& s) { s.families[0].Members[3] = 150; },
     "FAMILY.DAT record 1 (family 7): member slot 3 names student 150, who is not in STUDENTS.DAT"},
    {"StatusNotZeroAfterPayment", [](SmallSchool& s) { s.families[0].CategoryStatus[2] = '+'; },
     "FAMILY.DAT record 1 (family 7): CategoryStatus 2 is \"+\", the balance 0.00 calls for \"Z\" or \"P\""},
    {"StatusWhereNothingWasPosted", [](SmallSchool& s) { s.students[0].CategoryStatus[5] = 'Z'; },
     "STUDENTS.DAT record 1 (student 101): CategoryStatus 5 is \"Z\", the balance 0.00 calls for \"V\""},
    {"MemberWithABalanceOfItsOwn",
     [](SmallSchool& s) {
       s.students[1].CategoryBalance[1] = SmallSchool::Dollars(10);
       s.students[1].CategoryStatus[1] = '+';
     },
     "STUDENTS.DAT record 2 (student 102): CategoryBalance 1 is 10.00, the ledger and payments give 0.00"},
    {"PaymentOfAMember", [](SmallSchool& s) { s.trans.push_back(SmallSchool::Payment(102, 1, 5)); },
     "TRANS.DAT record 5: AccountCode 102 names no account (student 102 is a member of family 7"},
    {"PaymentOfNoFamily", [](SmallSchool& s) { s.trans.push_back(SmallSchool::Payment(FamilyAccountCode(9), 1, 5)); },
     "TRANS.DAT record 5: AccountCode -9 names no account (family 9 is not in FAMILY.DAT)"},
    {"LedgerOfAMember", [](SmallSchool& s) { s.ledgers["ST102.DAT"] = {{0, 1, SmallSchool::Dollars(5), "Fee"}}; },
     "ST102.DAT: a ledger of no account (student 102 is a member of family 7"},
    {"SlotNamingADeletedClass", [](SmallSchool& s) { MarkClassDeleted(s.classes[1]); },
     "STUDENTS.DAT record 1 (student 101): class slot 2 names class 2, which is deleted"},
    {"SlotNamingNoClass", [](SmallSchool& s) { s.students[2].classSlots[1] = 3; },
     "STUDENTS.DAT record 3 (student 103): class slot 1 names class 3, which is not in CLASS.DAT"},
    {"TemporarilyDeletedWithClasses", [](SmallSchool& s) { s.students[0].Codes = "t"; },
     "STUDENTS.DAT record 1 (student 101): temporarily deleted, but holds 2 classes"},
    {"WeeklyMinutesWrong", [](SmallSchool& s) { s.students[0].weeklyMinutes = 90; },
     "STUDENTS.DAT record 1 (student 101): weekly minutes is 90, its classes last 105"},
    {"StudentTuitionWrong", [](SmallSchool& s) { s.students[2].StudentTuition = SmallSchool::Dollars(35); },
     "STUDENTS.DAT record 3 (student 103): StudentTuition is 35.00, the tuition scale gives 40.00"},
    {"FamilyClassesWrong", [](SmallSchool& s) { s.families[0].FamilyClasses = 3; },
     "FAMILY.DAT record 1 (family 7): FamilyClasses is 3, its members take 2"},
    {"FamilyMinutesWrong", [](SmallSchool& s) { s.families[0].FamilyMinutes = 60; },
     "FAMILY.DAT record 1 (family 7): FamilyMinutes is 60, its members' minutes add up to 105"},
    {"FamilyTuitionWrong", [](SmallSchool& s) { s.families[0].FamilyTuition = SmallSchool::Dollars(60); },
     "FAMILY.DAT record 1 (family 7): FamilyTuition is 60.00, the tuition scale gives 50.00"},
    {"SheetMissingAStudent", [](SmallSchool& s) { s.sheets[0].StudentNumbers[1] = 0; },
     "ATTEND.DAT sheet 1: lacks student(s) 102 of class 1"},
    {"SheetWithAStranger", [](SmallSchool& s) { s.sheets[1].StudentNumbers[2] = 102; },
     "ATTEND.DAT sheet 2: holds student(s) 102, not in class 2"},
    {"SheetWithAGap",
     [](SmallSchool& s) {
       s.sheets[1].StudentNumbers[1] = 0;
       s.sheets[1].StudentNumbers[2] = 101;
     },
     "ATTEND.DAT sheet 2: student slot 3 follows a free slot"},
    {"MarkUnderAFreeDate", [](SmallSchool& s) { s.sheets[1].Marks[4][0] = "A "; },
     "ATTEND.DAT sheet 2: student slot 1, date slot 5 holds the mark \"A \" under a free date"},
    {"SheetMissing", [](SmallSchool& s) { s.sheets.pop_back(); }, "ATTEND.DAT holds 1 sheets for 2 classes"},
    {"LastNumbersTooLow", [](SmallSchool& s) { s.lastNumbers = "102\r\n7\r\n"; },
     "LastNums.DAT: the last student number is 102, student 103 is in use"},
    {"LastFamilyNumberTooLow", [](SmallSchool& s) { s.lastNumbers = "\"200\"\r\n\"6\"\r\n"; },
     "LastNums.DAT: the last family number is 6, family 7 is in use"},
    {"LastNumbersNotNumbers", [](SmallSchool& s) { s.lastNumbers = "200\r\n"; },
     "LastNums.DAT is not two lines of whole numbers"},
    {"StudentNumberTwice", [](SmallSchool& s) { s.students[0].StudentNumber = 103; },
     "STUDENTS.DAT record 3 (student 103): record 1 has the same number"},
    {"StudentFileNotWholeRecords", [](SmallSchool& s) { s.studentsTail = "x"; },
     "STUDENTS.DAT is 1801 bytes, not a whole number of 600-byte records"},
    {"MonthsShort", [](SmallSchool& s) { s.textFiles["MONTHS.DAT"].resize(s.textFiles["MONTHS.DAT"].size() - 5); },
     "MONTHS.DAT has 59 lines, not 60"},
    {"LateFeeTaxable",
     [](SmallSchool& s) {
       std::string& months = s.textFiles["MONTHS.DAT"];
       months.replace(months.find("0\r\n", months.find("0.0825")), 1, "0.05");
     },
     "MONTHS.DAT line 23: the LATE FEE category is taxable"},
    {"CodesEntryWrong",
     [](SmallSchool& s) {
       std::string& codes = s.textFiles["CODES.DAT"];
       codes.replace(codes.find("\"&"), 2, "\"?");
     },
     "CODES.DAT line 2: not the code \"&\", a blank and 20 characters"},
    {"MinuteScaleMissing", [](SmallSchool& s) { s.textFiles.erase("TuitionScale2.dat"); },
     "TuitionScale2.dat is missing"},
    {"NonStudentCategoriesMissing", [](SmallSchool& s) { s.textFiles.erase("NSIC.DAT"); }, "NSIC.DAT is missing"},
};

class BrokenFolderTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFolderTest, TheCheckNamesTheProblem) {
  test::TempFolder folder;
  SmallSchool school;
  GetParam().change(school);
  school.write(folder.path());
  const std::string report = Joined(CheckProgramFolder(folder.path()));
  EXPECT_NE(report.find(GetParam().expected), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(OneInvariantBroken, BrokenFolderTest, testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST(FolderCheckTest, APracticeYearDrawsOnItsOwnNumbersFile) {
  test::TempFolder folder;
  SmallSchool school;
  school.write(folder.path());
  std::filesystem::rename(folder / "2024-25", folder / "0000-00");
  std::filesystem::remove(folder / "LastNums.DAT");
  EXPECT_EQ(Joined(CheckProgramFolder(folder.path())), "0000-00.DAT is missing\n");
  test::WriteBytes(folder / "0000-00.DAT", "103\r\n7\r\n");
  EXPECT_EQ(Joined(CheckProgramFolder(folder.path())), "");
}

TEST(FolderCheckTest, AFolderWithoutYearsIsReported) {
  test::TempFolder folder;
  EXPECT_NE(Joined(CheckProgramFolder(folder.path())).find("holds no <year>/STUDIO<n> folder"), std::string::npos);
}

TEST(CheckReportTest, EachKindShowsItsFirstLinesAndCountsTheRest) {
  CheckReport report(2);
  report.setPlace("Y/");
  for (int i = 1; i <= 5; ++i) report.add("slot 0", "s" + std::to_string(i));
  report.add("balance", "b1");
  EXPECT_EQ(report.lines(), (std::vector<std::string>{"Y/s1", "Y/s2", "Y/b1", "... and 3 more: slot 0"}));
}

// A damaged ledger may hold any amount: the sums are held at the largest
// amount, and the check names the balance that disagrees.
TEST(FolderCheckTest, LedgerAmountsBeyondAnySumAreReportedNotWrapped) {
  test::TempFolder folder;
  SmallSchool school;
  const Money huge{std::numeric_limits<std::int64_t>::max()};
  school.ledgers["FM7.DAT"].push_back({0, 4, huge, "Damaged"});
  school.ledgers["FM7.DAT"].push_back({0, 4, huge, "Damaged"});
  school.ledgers["FM7.DAT"].push_back({0, 5, Money{std::numeric_limits<std::int64_t>::min()}, "Damaged"});
  school.ledgers["FM7.DAT"].push_back({0, 5, Money{-1}, "Damaged"});
  school.write(folder.path());
  const std::string report = Joined(CheckProgramFolder(folder.path()));
  EXPECT_NE(report.find("FAMILY.DAT record 1 (family 7): CategoryBalance 4 is 0.00, the ledger and payments give "
                        "922337203685477.5807"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("FAMILY.DAT record 1 (family 7): CategoryBalance 5 is 0.00, the ledger and payments give "
                        "-922337203685477.5808"),
            std::string::npos)
      << report;
}

}  // namespace
}  // namespace pv
