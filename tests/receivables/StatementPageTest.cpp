// One account's statement page, line by line against pages written out by
// hand, and the previous statement date and balance it leaves on the account.
#include <gtest/gtest.h>

#include "../dataset/SmallSchool.h"
#include "receivables/StatementPage.h"

namespace pv {
// Failure messages show y only when it is set, and each piece by its x position when set,
// otherwise by its text column.
void PrintTo(const StatementLine& line, std::ostream* out) {
  *out << "{";
  if (line.y) *out << "y=" << *line.y << " ";
  for (const StatementPiece& p : line.pieces) {
    if (p.x) *out << "x=" << *p.x;
    else *out << "col " << p.column;
    *out << " \"" << p.text << "\" ";
  }
  *out << (line.bold ? "bold " : "") << (line.centred ? "centred" : "") << "}";
}
}  // namespace pv

namespace pv::test {
namespace {

Money Dollars(std::int64_t d) { return Money::FromCents(d * 100); }

// Only three categories are named here, and the page uses the word after the number, for example
// "LATE FEE".
CategoryNameLines Names() {
  CategoryNameLines names;
  for (int c = 1; c <= kLastCategory; ++c) names[c] = "-- unused   ";
  names[1] = "01 TUITION  ";
  names[2] = "02 COSTUMES ";
  names[3] = "03 LATE FEE ";
  return names;
}

// A line of column-placed pieces with no y position, neither centred nor, unless asked, bold.
StatementLine At(std::vector<StatementPiece> pieces, bool bold = false) { return {std::move(pieces), bold, false, {}}; }
// A single piece holding the text, with the line's centred flag set.
StatementLine Centred(const std::string& text) { return {{{0, {}, text}}, false, true, {}}; }
// A piece placed by text column, with no x position.
StatementPiece Col(int column, std::string text) { return {column, {}, std::move(text)}; }

struct StatementPageTest : ::testing::Test {
  SmallSchool school;
  // A reference into school, which is declared first and so already built when this is bound.
  // Changes made through baker show up in school.families[0].
  FamilyRecord& baker = school.families[0];
  StatementRun run;

  StatementPageTest() {
    // The family's tuition is due, its costume paid to zero, and a credit in category 3.
    baker.CategoryBalance[3] = Money{-125000};
    baker.CategoryStatus[3] = '-';
    baker.MailingName = "Mr. and Mrs. Baker";
    baker.Address = "7 Elm St";
    baker.City = "Springfield";
    baker.State = "IL";
    baker.PostalCode = "62701";
    // Only categories 1 to 3 are checked, so Baker's other balances stay off the page.
    run.checked[1] = run.checked[2] = run.checked[3] = true;
    run.lateFee = Dollars(5);
    run.statementDate = DayFromCivil({2024, 11, 4});
    run.dueDate = DayFromCivil({2024, 11, 15});
    run.previousLine = true;
    run.pleaseReturn = true;
    run.returnAddress = {"Dance Studio", "12 Main St"};
    run.locationName = "Downtown";
    run.message = {"See you at the recital!", ""};
    run.topAdjustment = 1;
    run.leftAdjustment = -6;  // raised to -4
  }
  // Bob and Cy fill the first two member slots, and the rest are empty.
  std::array<FoundMember, kMostMembers> Members() const {
    return {school.students[1], school.students[2], std::nullopt, std::nullopt, std::nullopt};
  }
};

TEST_F(StatementPageTest, FamilyPageWithABalanceDueACreditAndALateFee) {
  // The balance is 50.00 tuition + 0 costumes - 12.50 = 37.50. The amount due adds the 5.00 late
  // fee, for 42.50. The heading line sits at y 770 and the mailing name at y 3390.
  const StatementPage page = MakeFamilyStatement(baker, Members(), run, Names());
  std::vector<StatementLine> expected = {
      {{Col(4, "Dance Studio"), {0, 5720, "S T A T E M E N T - Nov 04 2024"}}, true, false, 770},
      At({Col(4, "12 Main St")}, true),
      At({Col(53, "Downtown")}, true),
      {{Col(2, "Mr. and Mrs. Baker                 "), Col(42, "          Family 00007")}, false, false, 3390},
      At({Col(2, "7 Elm St                      ")}),
      At({Col(2, "Springfield  IL  62701     "), Col(44, "Balance   $37.50 + Late Fee")}),
  };
  // Six blank lines separate the address block from the member lines.
  for (int i = 0; i < 6; ++i) expected.push_back({});
  const std::vector<StatementLine> rest = {
      At({Col(19, "00102 Baker, Bob 1 Class(es)")}),
      At({Col(19, "00103 Baker, Cy 1 Class(es)")}),
      {},  // a first statement has no previous statement line
      At({Col(12, "TUITION"), Col(49, "   $50.00")}),
      At({Col(12, "LATE FEE"), Col(49, " ($12.50)")}),  // category 2 is at zero: no line
      At({Col(12, "Late Fee"), Col(49, "    $5.00")}),
      At({Col(12, "Current Amount Due by Nov 15 2024"), Col(49, "   $42.50")}, true),
  };
  expected.insert(expected.end(), rest.begin(), rest.end());
  // Eight blank lines come before the message. Its second line is empty, so a blank line follows,
  // then three more blanks before the please-return line.
  for (int i = 0; i < 8; ++i) expected.push_back({});
  expected.push_back(Centred("See you at the recital!"));
  expected.push_back({});
  for (int i = 0; i < 3; ++i) expected.push_back({});
  expected.push_back(Centred("(Please return the top part of the statement with your payment.  Thank you!)"));

  EXPECT_EQ(page.lines, expected);
  EXPECT_EQ(page.balance, Money{375000});
  EXPECT_EQ(page.missingMember, 0);
  EXPECT_EQ(page.newPrevStatementDate, run.statementDate);
  EXPECT_EQ(page.newPrevStatementBalance, Money{375000});
}

TEST_F(StatementPageTest, PreviousStatementLineOnlyOnAnotherDate) {
  const StatementPage first = MakeFamilyStatement(baker, Members(), run, Names());
  // The date and balance the first page leaves behind are stored on the family, as if they had
  // been written back.
  baker.PrevStatementDate = first.newPrevStatementDate;
  baker.PrevStatementBalance = first.newPrevStatementBalance;
  const StatementLine previous = At({Col(12, "(Previous Statement Nov 04 2024, Balance $37.50)")});

  // The same statement date again gives no previous statement line, and the page is identical.
  const StatementPage again = MakeFamilyStatement(baker, Members(), run, Names());
  EXPECT_EQ(std::count(again.lines.begin(), again.lines.end(), previous), 0);
  EXPECT_EQ(again.lines, first.lines);

  run.statementDate = DayFromCivil({2024, 12, 2});
  const StatementPage later = MakeFamilyStatement(baker, Members(), run, Names());
  // On a new date the previous line takes index 14, the slot that was blank on the first page, and
  // a blank line follows it.
  EXPECT_EQ(later.lines[14], previous);
  EXPECT_EQ(later.lines[15], StatementLine{});
  EXPECT_EQ(later.newPrevStatementDate, run.statementDate);

  run.previousLine = false;
  const StatementPage off = MakeFamilyStatement(baker, Members(), run, Names());
  // With the previous line switched off, the later date gives as many lines as the first page.
  EXPECT_EQ(off.lines.size(), first.lines.size());
}

TEST_F(StatementPageTest, StudentPageWithACreditOnly) {
  StudentRecord ann = school.students[0];  // tuition 40.00 due
  ann.CategoryBalance[3] = Dollars(-60);
  ann.CategoryStatus[3] = '-';
  ann.Codes = "ab  ";
  ann.Guardian = "Mary Adams";
  // Ann's balance is 40.00 - 60.00 = -20.00, a credit, and the page is built with balanceDue off.
  run.balanceDue = false;
  const StatementPage page = MakeStudentStatement(ann, run, Names());
  EXPECT_EQ(page.balance, Dollars(-20));
  // The classes and codes line is placed by x and y, with the codes in parentheses.
  EXPECT_EQ(page.lines[3], (StatementLine{{{0, 5520, "Class 1 2 (ab)"}}, false, false, 2190}));
  EXPECT_EQ(page.lines[4].pieces[1], Col(42, "00101 Adams, Ann"));
  EXPECT_EQ(page.lines[6].pieces[1], Col(44, "Balance ($20.00) (Credit)"));
  // The month and day, 11-04, sit at column -2, ahead of the padded name.
  EXPECT_EQ(page.lines[13], At({Col(-2, "11-04"), Col(10, "Adams, Ann                    ")}));
  // Only the credit is listed, no late fee on a credit, and the amount due is the balance.
  EXPECT_EQ(page.lines[15], At({Col(12, "LATE FEE"), Col(49, " ($60.00)")}));
  EXPECT_EQ(page.lines[16], At({Col(12, "Current Amount Due by Nov 15 2024"), Col(49, " ($20.00)")}, true));
}

TEST_F(StatementPageTest, AMemberNotFoundEndsThePageAtHisLine) {
  std::array<FoundMember, kMostMembers> members = Members();
  // Cy's slot is emptied, so the page stops after Bob's line and reports 103 as the missing
  // member.
  members[1].reset();
  const StatementPage page = MakeFamilyStatement(baker, members, run, Names());
  EXPECT_EQ(page.missingMember, 103);
  ASSERT_FALSE(page.lines.empty());
  EXPECT_EQ(page.lines.back(), At({Col(19, "00102 Baker, Bob 1 Class(es)")}));
}

TEST(StatementMessageTest, SplitAtTheLastBlankWithinSixtyFiveCharacters) {
  const std::string sixtyFive(65, 'a');
  // Exactly 65 characters fit on the first line, and the second stays empty.
  EXPECT_EQ(SplitStatementMessage(sixtyFive), (std::array<std::string, 2>{sixtyFive, ""}));
  const std::string seventy = std::string(59, 'b') + " " + std::string(10, 'c');
  // The only blank is at index 59, so the split falls there. The first part keeps the blank and
  // the second part starts with one too.
  EXPECT_EQ(SplitStatementMessage(seventy),
            (std::array<std::string, 2>{std::string(59, 'b') + " ", " " + std::string(10, 'c')}));
  // Seventy characters with no blank cannot be split, so no lines come back.
  EXPECT_EQ(SplitStatementMessage(std::string(70, 'd')), std::nullopt);
}

}  // namespace
}  // namespace pv::test
