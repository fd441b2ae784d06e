/*
 * Tests CheckProgramFolder and CheckDataFolder by writing a SmallSchool to a temporary folder and
 * comparing the joined report lines with expected text. Two parameterised tables drive most of the
 * file. Each broken case changes one thing in memory before the write and expects a line, or the
 * start of one, naming that problem. Each producible case makes a change the program's own
 * commands can make and expects an empty report. The remaining tests cover side files, a real
 * enrolment run through a Session, the practice year's numbers file and CheckReport's cap of lines
 * per kind.
 */
#include "dataset/FolderCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "ScriptedDialogs.h"
#include "SmallSchool.h"
#include "TempFolder.h"
#include "billing/Recalculation.h"
#include "classes/Enrolment.h"
#include "classes/WeeklySchedule.h"
#include "dataset/CheckReport.h"
#include "receivables/StatementFiles.h"

namespace pv {
namespace {

using test::SmallSchool;

// Adds a "\n" after each line, so an empty report joins to "" and EXPECT_EQ against "" means no
// problem lines; {"a", "b"} gives "a\nb\n".
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The unchanged school must pass both checks, or every broken case would match lines that have
// nothing to do with its own change.
TEST(FolderCheckTest, ASmallConsistentFolderHasNoProblems) {
  test::TempFolder folder;
  SmallSchool().write(folder.path());
  EXPECT_EQ(Joined(CheckProgramFolder(folder.path())), "");
  // CheckDataFolder takes the year's STUDIO1 folder itself, not the program folder above it.
  EXPECT_EQ(Joined(CheckDataFolder(SmallSchool::DataFolder(folder.path()))), "");
}

// name becomes the gtest test name through the instantiation's lambda, so it must be a valid
// identifier. change runs on a fresh school before it is written. expected is looked up with find,
// so a prefix is enough.
struct BrokenCase {
  const char* name;
  std::function<void(SmallSchool&)> change;
  const char* expected;  // the whole problem line, or enough of it
};

// Record numbers in the messages count from 1 and slot numbers from 0. For SlotZeroWrong,
// students[0] is "record 1", and its slot 0 is set to 3 while slots 1 and 2 still hold classes 1
// and 2, so the line reports 3 against 2 classes.
const BrokenCase kBrokenCases[] = {
    {"ApportionedToNoClass",
     [](SmallSchool& s) { s.trans[0].ApportionAmount[4] = SmallSchool::Dollars(12); },
     "TRANS.DAT record 1: slot 4 holds 12.00 for class 0"},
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
    {"StatusThatIsNoLetter", [](SmallSchool& s) { s.students[0].CategoryStatus[5] = 'Q'; },
     "STUDENTS.DAT record 1 (student 101): CategoryStatus 5 is \"Q\""},
    {"NaturalStateAtABalance", [](SmallSchool& s) { s.students[0].CategoryStatus[1] = 'V'; },
     "STUDENTS.DAT record 1 (student 101): CategoryStatus 1 is \"V\" at the balance 40.00"},
    {"PaidAtABalance", [](SmallSchool& s) { s.families[0].CategoryStatus[1] = 'P'; },
     "FAMILY.DAT record 1 (family 7): CategoryStatus 1 is \"P\" at the balance 50.00"},
    {"MemberWithABalanceOfItsOwn",
     [](SmallSchool& s) {
       // Student 102 belongs to family 7, so any balance on the student's own record breaks the
       // rule that a member's money sits on the family.
       s.students[1].CategoryBalance[1] = SmallSchool::Dollars(10);
       s.students[1].CategoryStatus[1] = '+';
     },
     "STUDENTS.DAT record 2 (student 102): category 1 is 10.00 with status \"+\", but a member's money is its "
     "family's"},
    {"PaymentOfAMember", [](SmallSchool& s) { s.trans.push_back(SmallSchool::Payment(102, 1, 5)); },
     "TRANS.DAT record 5: AccountCode 102 names no account (student 102 is a member of family 7"},
    {"NonStudentIncomeOfZero",
     [](SmallSchool& s) { s.trans.push_back(SmallSchool::Payment(0, NonStudentCategoryNumber(2), 0)); },
     "TRANS.DAT record 5: AllocatedAmount is 0.00"},
    {"LedgerOfAMember", [](SmallSchool& s) { s.ledgers["ST102.DAT"] = {{0, 1, SmallSchool::Dollars(5), "Fee"}}; },
     "ST102.DAT: a ledger of no account (student 102 is a member of family 7"},
    {"SlotNamingADeletedClass", [](SmallSchool& s) { MarkClassDeleted(s.classes[1]); },
     "STUDENTS.DAT record 1 (student 101): class slot 2 names class 2, which is deleted"},
    {"SlotNamingNoClass", [](SmallSchool& s) { s.students[2].classSlots[1] = 3; },
     "STUDENTS.DAT record 3 (student 103): class slot 1 names class 3, which is not in CLASS.DAT"},
    {"SheetWithAGap",
     [](SmallSchool& s) {
       // Sheet 2 starts with 103 and 101 in slots 0 and 1. Clearing index 1 and moving 101 to
       // index 2 leaves a free slot before an occupied one, reported as "student slot 3".
       s.sheets[1].StudentNumbers[1] = 0;
       s.sheets[1].StudentNumbers[2] = 101;
     },
     "ATTEND.DAT sheet 2: student slot 3 follows a free slot"},
    {"MarkUnderABlankDate",
     [](SmallSchool& s) {
       // Marks is indexed date first, then student, so Marks[4][0] sits under date slot 5 for
       // student slot 1, and that date has just been blanked.
       s.sheets[1].ClassDates[4] = "     ";
       s.sheets[1].Marks[4][0] = "A ";
     },
     "ATTEND.DAT sheet 2: student slot 1, date slot 5 holds the mark \"A \" under a blank date"},
    {"MarkNotCapitals", [](SmallSchool& s) { s.sheets[0].Marks[0][0] = "p "; },
     "ATTEND.DAT sheet 1: student slot 1, date slot 1 holds the mark \"p \""},
    {"DateWithoutASlash", [](SmallSchool& s) { s.sheets[0].ClassDates[1] = "0916 "; },
     "ATTEND.DAT sheet 1: date slot 2 holds \"0916 \""},
    {"MoreSheetsThanClasses", [](SmallSchool& s) { s.sheets.push_back(BlankSheet()); },
     "ATTEND.DAT holds 3 sheets for 2 classes"},
    {"LastNumbersNotNumbers", [](SmallSchool& s) { s.lastNumbers = "200\r\n"; },
     "LastNums.DAT is not two lines of whole numbers"},
    {"StudentNumberTwice", [](SmallSchool& s) { s.students[0].StudentNumber = 103; },
     "STUDENTS.DAT record 3 (student 103): record 1 has the same number"},
    {"StudentFileNotWholeRecords", [](SmallSchool& s) { s.studentsTail = "x"; },
     "STUDENTS.DAT is 1801 bytes long, which is not a whole number of 600-byte records: the file looks damaged"},
    {"MonthsShort", [](SmallSchool& s) { s.textFiles["MONTHS.DAT"].resize(s.textFiles["MONTHS.DAT"].size() - 5); },
     "MONTHS.DAT has 59 lines, not 60"},
    {"LateFeeTaxable",
     [](SmallSchool& s) {
       std::string& months = s.textFiles["MONTHS.DAT"];
       months.replace(months.find("0\r\n", months.find("0.0825")), 1, "0.05");
     },
     "MONTHS.DAT line 23: the LATE FEE category is taxable"},
    {"LateFeeTaxedInTheFifthDecimal",
     [](SmallSchool& s) {
       std::string& months = s.textFiles["MONTHS.DAT"];
       // Even a rate of 0.00001 counts as taxable, so the check must not round the rate to zero
       // before it tests it.
       months.replace(months.find("0\r\n", months.find("0.0825")), 1, "0.00001");
     },
     "MONTHS.DAT line 23: the LATE FEE category is taxable"},
    {"RateBeyondTheMillionth",
     [](SmallSchool& s) {
       std::string& months = s.textFiles["MONTHS.DAT"];
       // Eight decimals is two more than the six the check accepts.
       months.replace(months.find("0.0825"), 6, "0.08250001");
     },
     "MONTHS.DAT line 22: tax rate \"0.08250001\" is not a number from 0 to 99 with at most six decimals"},
    {"CodesEntryWrong",
     [](SmallSchool& s) {
       std::string& codes = s.textFiles["CODES.DAT"];
       codes.replace(codes.find("\"&"), 2, "\"?");
     },
     "CODES.DAT line 2: not the code \"&\", a blank and 20 characters"},
    {"MinuteScaleMissing", [](SmallSchool& s) { s.textFiles.erase("TuitionScale2.dat"); },
     "TuitionScale2.dat is missing"},
    {"NonStudentCategoriesMissing", [](SmallSchool& s) { s.textFiles.erase("NSIC.DAT"); }, "NSIC.DAT is missing"},
    {"DeletedStudentLineNotFormed",
     [](SmallSchool& s) { s.textFiles["XSTUDENT.DAT"] = "\"Lane, Ada, No. 12, 12-12-2026\"\r\n\"Lane, Tom\"\r\n"; },
     "XSTUDENT.DAT line 2: not a quoted \"<name>, No. <number>, mm-dd-yyyy\""},
    {"DeletedFamilyLineUnquoted", [](SmallSchool& s) { s.textFiles["XFAMILY.DAT"] = "Lane, No. 4, 12-12-2026\r\n"; },
     "XFAMILY.DAT line 1: not a quoted"},
};

// The file of friends holds whole student records.
TEST(FolderCheckTest, AFileOfFriendsThatIsNotWholeRecordsLooksDamaged) {
  // A 600-byte NonStud.Dat is one whole student record and passes. One extra byte must be reported
  // with the file's relative path and its length.
  test::TempFolder folder;
  SmallSchool().write(folder.path());
  std::filesystem::create_directories(folder.path() / "NonStud");
  test::WriteBytes(folder.path() / "NonStud" / "NonStud.Dat", std::string(600, ' '));
  EXPECT_EQ(Joined(CheckProgramFolder(folder.path())), "");
  test::WriteBytes(folder.path() / "NonStud" / "NonStud.Dat", std::string(601, ' '));
  EXPECT_NE(Joined(CheckProgramFolder(folder.path())).find("NonStud/NonStud.Dat is 601 bytes long"), std::string::npos);
}

// CALENDAR.DAT is the program's own when present.
TEST(FolderCheckTest, ACalendarNotAsShippedIsNamed) {
  // The shipped calendar text must pass, so the failing run can only be caused by the changed
  // contents.
  test::TempFolder folder;
  SmallSchool().write(folder.path());
  test::WriteBytes(folder.path() / "CALENDAR.DAT", ShippedCalendarText());
  EXPECT_EQ(Joined(CheckProgramFolder(folder.path())), "");
  test::WriteBytes(folder.path() / "CALENDAR.DAT", "\"080\"\r\n");
  EXPECT_NE(Joined(CheckProgramFolder(folder.path())).find("CALENDAR.DAT is not the program's"), std::string::npos);
}

// MSG.txt and Address.dat hold what statements write, or nothing.
TEST(FolderCheckTest, StatementFilesTheProgramCannotWriteAreNamed) {
  // MSG.txt lives in the data folder, but Address.dat lives in the program folder.
  test::TempFolder folder;
  SmallSchool().write(folder.path());
  const std::filesystem::path message = SmallSchool::DataFolder(folder.path()) / "MSG.txt";
  const std::filesystem::path address = folder.path() / "Address.dat";
  // An empty file, a quoted empty message and one quoted message are all accepted.
  for (const char* sound : {"", "\"\"\r\n", "\"Thank you, dancers!\"\r\n"}) {
    test::WriteBytes(message, sound);
    EXPECT_EQ(Joined(CheckProgramFolder(folder.path())), "") << sound;
  }
  // An empty Address.dat and the encoding of a two-line return address are accepted.
  for (const std::string& sound : {std::string(), EncodeReturnAddress({"Dance Studio", "12 Main St"})}) {
    test::WriteBytes(address, sound);
    EXPECT_EQ(Joined(CheckProgramFolder(folder.path())), "");
  }

  // The four rejected files are: quotes inside the message, no quotes, a 131-character message,
  // and two quoted lines.
  for (const std::string& broken : {std::string("\"a \"quoted\" word\"\r\n"), std::string("no quotes\r\n"),
                                    "\"" + std::string(131, 'm') + "\"\r\n", std::string("\"one\"\r\n\"two\"\r\n")}) {
    test::WriteBytes(message, broken);
    EXPECT_NE(Joined(CheckProgramFolder(folder.path())).find("MSG.txt is not one quoted message"), std::string::npos)
        << broken;
  }
  // MSG.txt is set back to an accepted state, so the runs below can only differ in Address.dat.
  test::WriteBytes(message, "");
  // Starts from a valid encoding and changes only its first byte, so the rest of the file stays
  // well formed.
  std::string tooLong = EncodeReturnAddress({"Dance Studio", ""});
  tooLong[0] = 35;
  // The other rejects are a short string and a valid encoding followed by one extra byte.
  for (const std::string& broken : {tooLong, std::string("short"), EncodeReturnAddress({"a", "b"}) + "x"}) {
    test::WriteBytes(address, broken);
    EXPECT_NE(Joined(CheckProgramFolder(folder.path())).find("Address.dat is not two records"), std::string::npos);
  }
}

class BrokenFolderTest : public testing::TestWithParam<BrokenCase> {};

// The change is applied before write, so the check reads the broken folder from disk. On failure
// the whole report is printed.
TEST_P(BrokenFolderTest, TheCheckNamesTheProblem) {
  test::TempFolder folder;
  SmallSchool school;
  GetParam().change(school);
  school.write(folder.path());
  const std::string report = Joined(CheckProgramFolder(folder.path()));
  EXPECT_NE(report.find(GetParam().expected), std::string::npos) << report;
}

// The name generator uses each case's name field, so every case name in the table must be
// distinct.
INSTANTIATE_TEST_SUITE_P(OneInvariantBroken, BrokenFolderTest, testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// What the office's own commands can leave in a folder: none of it is a
// problem line.
struct ProducibleCase {
  const char* name;
  std::function<void(SmallSchool&)> change;
};

// Each entry must leave CheckProgramFolder silent, so the check cannot treat these states as
// damage.
const ProducibleCase kProducibleCases[] = {
    // A permanent delete's line, the name's double quote stored as a single one.
    {"DeletedStudentsListed",
     [](SmallSchool& s) { s.textFiles["XSTUDENT.DAT"] = "\"Cole, 'Kit' Jo, No. 13, 12-12-2026\"\r\n"; }},
    // "Change Status" sets the balance to 0 whatever the ledger holds.
    {"ChangeStatusToPaid",
     [](SmallSchool& s) {
       // A zero balance under "P" is accepted even though ST101.DAT's entries leave 40.00.
       s.students[0].CategoryBalance[1] = Money{};
       s.students[0].CategoryStatus[1] = 'P';
     }},
    {"ChangeStatusToNaturalStateThenACharge",
     [](SmallSchool& s) {
       // Family category 2 starts at 0 under "Z". A later charge leaves 15.00 under "+".
       s.families[0].CategoryBalance[2] = SmallSchool::Dollars(15);
       s.families[0].CategoryStatus[2] = '+';
     }},
    // A charge writes "+" over a credit balance.
    {"ChargeOverACredit",
     [](SmallSchool& s) {
       // A credit balance (below zero) under "+" is accepted.
       s.students[0].CategoryBalance[1] = SmallSchool::Dollars(-5);
       s.students[0].CategoryStatus[1] = '+';
     }},
    // The payment window's equal split, and a class left by the apportionment window.
    {"ApportionedPayment",
     [](SmallSchool& s) {
       // trans[0] is student 101's category 1 payment of 30. It is split 15 and 15 over classes 1
       // and 2 in slots 1 and 2, each slot naming its class, unlike ApportionedToNoClass.
       s.trans[0].ApportionClass[1] = 1;
       s.trans[0].ApportionAmount[1] = SmallSchool::Dollars(15);
       s.trans[0].ApportionClass[2] = 2;
       s.trans[0].ApportionAmount[2] = SmallSchool::Dollars(15);
     }},
    // Deleting a student or a family leaves its payments in TRANS.DAT.
    {"PaymentOfADeletedStudent", [](SmallSchool& s) { s.trans.push_back(SmallSchool::Payment(150, 1, 5)); }},
    {"PaymentOfADeletedFamily",
     [](SmallSchool& s) { s.trans.push_back(SmallSchool::Payment(FamilyAccountCode(9), 1, 5)); }},
    // The many-students window offers temporarily deleted students too.
    {"TemporarilyDeletedStudentAddedToAClass", [](SmallSchool& s) { s.students[0].Codes = "t"; }},
    // Totals and tuition follow at the next Refresh; tuition may be typed.
    {"TotalsLeftForTheNextRefresh",
     [](SmallSchool& s) {
       // The default totals are 105 minutes for student 101, 40.00 tuition for 103 and the
       // family's 2 classes, 105 minutes and 50.00. Each value here differs from them, and none of
       // the differences is reported.
       s.students[0].weeklyMinutes = 90;
       s.students[2].StudentTuition = SmallSchool::Dollars(35);
       s.families[0].FamilyClasses = 3;
       s.families[0].FamilyMinutes = 60;
       s.families[0].FamilyTuition = SmallSchool::Dollars(60);
     }},
    // Enrolment never touches ATTEND.DAT.
    {"SheetLackingAStudentEnrolledSince", [](SmallSchool& s) { s.sheets[0].StudentNumbers[1] = 0; }},
    {"SheetKeepingAStudentDroppedSince", [](SmallSchool& s) { s.sheets[1].StudentNumbers[2] = 102; }},
    {"ClassWithoutASheetYet", [](SmallSchool& s) { s.sheets.pop_back(); }},
    // Change Date stores the last five characters typed when they hold a "/".
    {"DateChangedTo0000OverItsMarks", [](SmallSchool& s) { s.sheets[0].ClassDates[0] = "00/00"; }},
    {"DateTypedInAnotherForm", [](SmallSchool& s) { s.sheets[0].ClassDates[1] = "2:9/1"; }},
    // Set Registration Numbers takes any numbers.
    {"LastNumbersSetBelowThoseInUse", [](SmallSchool& s) { s.lastNumbers = "5\r\n1\r\n"; }},
};

class ProducibleFolderTest : public testing::TestWithParam<ProducibleCase> {};

// Each case goes through the same steps as the broken cases, but here the report must be empty.
TEST_P(ProducibleFolderTest, TheCheckFindsNoProblem) {
  test::TempFolder folder;
  SmallSchool school;
  GetParam().change(school);
  school.write(folder.path());
  EXPECT_EQ(Joined(CheckProgramFolder(folder.path())), "");
}

INSTANTIATE_TEST_SUITE_P(WhatTheProgramCanWrite, ProducibleFolderTest, testing::ValuesIn(kProducibleCases),
                         [](const testing::TestParamInfo<ProducibleCase>& info) { return info.param.name; });

// "+ Add" of a class through the Student Record Display's enrolment, and a
// student added through the many-students window: the sheets are left as
// they were, the totals follow at once or at the next Refresh, and the check
// finds nothing to say.
TEST(FolderCheckTest, AddingAClassLeavesAFolderWithNoProblem) {
  // Runs the real enrolment commands against a written folder with a fixed clock and scripted
  // dialogs, then checks what they leave on disk.
  test::TempFolder folder;
  SmallSchool().write(folder.path());
  test::ScriptedDialogs dialogs;
  test::FixedClock clock{{{2024, 10, 15}, 9, 0, 0}};
  Session session(dialogs, clock);
  session.dataFolder = SmallSchool::DataFolder(folder.path());
  // studentCount matches the three records the school writes.
  session.studentCount = 3;
  RefreshCalculate(session, RecalculationRun::Startup);  // the scales, as start-up reads them
  // record is passed by reference and holds the 1-based record number, so record 2 is student 102.
  std::int64_t record = 2;
  // The lambda puts student 102, who had class 1 only, into class 2 and returns moves naming class
  // 2.
  const auto added = ChangeStudentClasses(session, "cmdAdd_Click frmSRD", record, 102, [](StudentRecord& s) {
    PutInClass(s, 2);
    return ClassMoves{{2}, {}};
  });
  ASSERT_EQ(added.outcome, SaveOutcome::Written);
  // 45 minutes of class 1 plus 60 of class 2 gives 105.
  EXPECT_EQ(added.record.weeklyMinutes, 105);
  record = 3;
  // Record 3 is student 103, enrolled here into class 1 through the many-students path.
  EXPECT_EQ(EnrolOnly(session, "lstStudents DblClick frmAddStudents2Class", record, 103, 1).outcome,
            SaveOutcome::Written);
  // The session's student and family files are closed before the check reads those same files.
  session.studentFile.close();
  session.familyFile.close();
  // No dialog may appear, so neither command ran into a problem it reported to the user.
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(Joined(CheckProgramFolder(folder.path())), "");
}

// When the year folder is named 0000-00, the last numbers are looked up in 0000-00.DAT instead of
// LastNums.DAT. Its absence is the only line reported, and writing it with the same two numbers
// clears the report.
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

// An empty program folder holds no year folder at all.
TEST(FolderCheckTest, AFolderWithoutYearsIsReported) {
  test::TempFolder folder;
  EXPECT_NE(Joined(CheckProgramFolder(folder.path())).find("holds no <year>/STUDIO<n> folder"), std::string::npos);
}

TEST(CheckReportTest, EachKindShowsItsFirstLinesAndCountsTheRest) {
  // The 2 caps the lines shown per kind. The five "slot 0" lines show s1 and s2, and the other
  // three become one count line after the shown lines. "balance" is a second kind, so b1 still
  // shows. setPlace puts "Y/" before each shown line.
  CheckReport report(2);
  report.setPlace("Y/");
  for (int i = 1; i <= 5; ++i) report.add("slot 0", "s" + std::to_string(i));
  report.add("balance", "b1");
  EXPECT_EQ(report.lines(), (std::vector<std::string>{"Y/s1", "Y/s2", "Y/b1", "... and 3 more: slot 0"}));
}

// A ledger may hold any amount (the ledger's "Change Status" sets a balance
// whatever the entries say): the check reads the largest amounts without a
// fault and names no balance for them.
TEST(FolderCheckTest, LedgerAmountsBeyondAnySumGiveNoBalanceLine) {
  // Two maximum amounts in category 4, and the minimum plus -1 in category 5, would overflow a
  // 64-bit sum. The check must read them without a fault and report no balance line for them.
  test::TempFolder folder;
  SmallSchool school;
  const Money huge{std::numeric_limits<std::int64_t>::max()};
  school.ledgers["FM7.DAT"].push_back({0, 4, huge, "Damaged"});
  school.ledgers["FM7.DAT"].push_back({0, 4, huge, "Damaged"});
  school.ledgers["FM7.DAT"].push_back({0, 5, Money{std::numeric_limits<std::int64_t>::min()}, "Damaged"});
  school.ledgers["FM7.DAT"].push_back({0, 5, Money{-1}, "Damaged"});
  school.write(folder.path());
  EXPECT_EQ(Joined(CheckProgramFolder(folder.path())), "");
}

}  // namespace
}  // namespace pv
