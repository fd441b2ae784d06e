// The previous statement date and balance written back to the account after
// its page was printed: only those two fields, on the record found again.
#include <gtest/gtest.h>

#include "../billing/MoneyFixture.h"
#include "receivables/PreviousStatement.h"

namespace pv::test {
namespace {

using PreviousStatementTest = MoneyFixture;

TEST_F(PreviousStatementTest, OnlyTheTwoFieldsChangeAndAPaymentMeanwhileStays) {
  // Another workstation lowers Ann's tuition after her page was made.
  school.students[0].CategoryBalance[1] = Cents(1500);
  school.write(folder.path());
  StudentRecord expected = school.students[0];
  const DayNumber date = DayFromCivil({2024, 11, 4});
  expected.PrevStatementDate = date;
  expected.PrevStatementBalance = Cents(4000);

  EXPECT_EQ(WritePreviousStatement(session, "test", ann, date, Cents(4000)), PostingOutcome::Posted);
  session.studentFile.close();
  EXPECT_EQ(StudentOnDisk(1), expected);

  FamilyRecord family = school.families[0];
  family.PrevStatementDate = date;
  family.PrevStatementBalance = Cents(5000);
  EXPECT_EQ(WritePreviousStatement(session, "test", baker, date, Cents(5000)), PostingOutcome::Posted);
  session.familyFile.close();
  EXPECT_EQ(FamilyOnDisk(1), family);
  ExpectFolderWhole();
}

TEST_F(PreviousStatementTest, TheRecordIsFollowedWhenItMovedAndGoneAccountsAreLeftAlone) {
  std::swap(school.students[0], school.students[2]);  // Ann now in record 3
  school.write(folder.path());
  const DayNumber date = DayFromCivil({2024, 11, 4});
  EXPECT_EQ(WritePreviousStatement(session, "test", ann, date, Cents(4000)), PostingOutcome::Posted);
  EXPECT_EQ(ann.recordNum, 3);
  session.studentFile.close();
  EXPECT_EQ(StudentOnDisk(3).PrevStatementDate, date);
  EXPECT_EQ(StudentOnDisk(1), school.students[0]);

  const std::string before = ReadBytes(Data(kStudentsFile.name));
  AccountRef bob{AccountKind::Student, 102, 2};  // billed through his family
  EXPECT_EQ(WritePreviousStatement(session, "test", bob, date, Cents(4000)), PostingOutcome::AccountGone);
  AccountRef nobody{AccountKind::Student, 999, 1};
  EXPECT_EQ(WritePreviousStatement(session, "test", nobody, date, Cents(4000)), PostingOutcome::AccountGone);
  session.accessMode = AccessMode::ReadOnly;
  EXPECT_EQ(WritePreviousStatement(session, "test", ann, date, Cents(1)), PostingOutcome::ReadOnly);
  session.studentFile.close();
  EXPECT_EQ(ReadBytes(Data(kStudentsFile.name)), before);
  ExpectFolderWhole();
}

}  // namespace
}  // namespace pv::test
