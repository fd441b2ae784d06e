/*
 * Tests reading, writing and checking the income category file and the non-student category file.
 * Tax rates are held as whole millionths and written in a plain decimal form. OfficeMonths builds
 * the office's file text, and ParseIncomeCategories and FormatIncomeCategories must turn it back
 * into the same bytes. CheckTypedCategory and TypedIncomeCategory judge and shape what is typed in
 * a category window. The MonthsFileTest fixture writes the file into a temporary program folder,
 * and its tests show that a save re-reads the file and rewrites only the chosen category's bytes.
 */
#include "billing/IncomeCategories.h"

#include <gtest/gtest.h>

#include "ProgramFolderTest.h"
#include "billing/IncomeCategoryHelp.h"
#include "dataset/SchoolCategories.h"
#include "records/FileNames.h"
#include "tools/HelpText.h"

namespace pv::test {
namespace {

// MONTHS.DAT as an office keeps it: tuition, a taxed category at 8.375 %, a
// fixed fee, a LATE FEE of 10, an unused rest.
std::string OfficeMonths() {
  // Table slots are 0-based while the category numbers are 1-based, so slot 6 holds "07". The type
  // text is "T" for tuition, "V" for variable, or digits for a fixed amount.
  IncomeCategoryTable table = UnusedIncomeCategoryTable();
  table[0] = {CategoryLine("01 ", "TUITION"), {}, "T"};
  // 83750 millionths is 8.375 %; an empty rate, `{}`, formats as 0.000 %.
  table[1] = {CategoryLine("02 ", "COSTUMES"), {83750}, "V"};
  table[2] = {CategoryLine("R3 ", "REGISTER"), {}, "35"};
  table[6] = {CategoryLine("07 ", "LATE FEE"), {}, "10"};
  return FormatIncomeCategories(table);
}

// Rates are read into whole millionths. A leading or trailing space and an exponent are accepted.
// Beyond six places, halves go to the even millionth: 0.0000005 gives 0 and 0.0000015 gives 2.
// Letters, a percent sign, empty text and 1e30 give no rate. The written form drops trailing zeros
// and adds a leading zero.
TEST(TaxRates, ReadExactlyAndWrittenPlain) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> millionths;
    const char* written;
  } cases[] = {
      {"0.08375", 83750, "0.08375"}, {".0825", 82500, "0.0825"},   {"0", 0, "0"},
      {" 8.25E-02 ", 82500, "0.0825"}, {"99", 99'000'000, "99"},   {"-0.5", -500'000, "-0.5"},
      {"0.0000005", 0, "0"},         {"0.0000015", 2, "0.000002"}, {"0.083755", 83755, "0.083755"},
      {"abc", {}, ""},               {"8.25%", {}, ""},            {"", {}, ""},
      {"1e30", {}, ""},
  };
  for (const Case& c : cases) {
    const std::optional<TaxRate> rate = ParseTaxRate(c.text);
    ASSERT_EQ(rate.has_value(), c.millionths.has_value()) << c.text;
    if (!rate) continue;
    EXPECT_EQ(rate->millionths, *c.millionths) << c.text;
    EXPECT_EQ(FormatTaxRate(*rate), c.written) << c.text;
  }
  EXPECT_EQ(FormatTaxPercent({83750}), "8.375%");
  // 83755 millionths is 8.3755 %, shown to three places as 8.376 %.
  EXPECT_EQ(FormatTaxPercent({83755}), "8.376%");
  EXPECT_EQ(FormatTaxPercent({}), "0.000%");
}

TEST(IncomeCategoryFile, ReadAndWrittenBackByteForByte) {
  const std::string months = OfficeMonths();
  const std::optional<IncomeCategoryTable> table = ParseIncomeCategories(months);
  ASSERT_TRUE(table);
  EXPECT_EQ(FormatIncomeCategories(*table), months);
  // Each line is its 12-character text in double quotes, followed by CR LF.
  EXPECT_EQ(months.substr(0, 16), "\"01 TUITION  \"\r\n");
  const IncomeCategory& costumes = (*table)[1];
  // name() drops the 3-character prefix and keeps the trailing padding.
  EXPECT_EQ(costumes.name(), "COSTUMES ");
  EXPECT_EQ(costumes.taxRate, TaxRate{83750});
  EXPECT_TRUE(costumes.active());
  EXPECT_FALSE((*table)[3].active());
  EXPECT_EQ((*table)[2].kind(), CategoryKind::Fixed);
  EXPECT_EQ((*table)[2].amount(), Money::FromCents(3500));
  EXPECT_TRUE((*table)[6].lateFee());
  EXPECT_FALSE((*table)[6].lateFeePercent());

  const NonStudentCategoryTable nonStudent = UnusedNonStudentCategoryTable();
  const std::string nsic = FormatNonStudentCategories(nonStudent);
  EXPECT_EQ(ParseNonStudentCategories(nsic), nonStudent);
  // A file cut short by 5 bytes does not parse at all.
  EXPECT_FALSE(ParseIncomeCategories(months.substr(0, months.size() - 5)));
}

TEST(IncomeCategoryFile, ListLines) {
  const IncomeCategoryTable table = *ParseIncomeCategories(OfficeMonths());
  // The list line is the category's 12-character line, the percent, and then a word for the type;
  // a fixed type shows its dollars.
  EXPECT_EQ(IncomeCategoryListLine(table[0]), "01 TUITION    0.000%  Tuition");
  EXPECT_EQ(IncomeCategoryListLine(table[1]), "02 COSTUMES   8.375%  Variable");
  EXPECT_EQ(IncomeCategoryListLine(table[2]), "R3 REGISTER   0.000%  $35.00 - Fixed");
  // A name ending in "%" makes the type read as a percent, so "5" lists as 5%.
  EXPECT_EQ(IncomeCategoryListLine(IncomeCategory{CategoryLine("07 ", "LATE FEE%"), {}, "5"}),
            "07 LATE FEE%  0.000%  5%");
}

// Refusals include number 0, an empty name, a rate of 100, a negative rate, a rate with "%", and a
// fixed amount that is 9001, not whole, or has trailing text. The dashes name passes even with an
// empty rate and type. The LATE FEE cases refuse a tax rate, an amount that is zero, negative or
// variable, and 100.
TEST(TypedCategories, RefusedAsTheOfficeTypesThem) {
  struct Case {
    TypedCategory typed;
    CategoryRefusal refusal;
  } cases[] = {
      {{3, "REGISTER", "0", "35"}, CategoryRefusal::None},
      {{3, "DANCEWEAR", "0.08375", "v"}, CategoryRefusal::None},
      {{3, "---------", "", ""}, CategoryRefusal::None},
      {{0, "REGISTER", "0", "35"}, CategoryRefusal::NotACategory},
      {{3, "", "0", "V"}, CategoryRefusal::NotACategory},
      {{3, "COSTUMES", "100", "V"}, CategoryRefusal::NotACategory},
      {{3, "COSTUMES", "-0.01", "V"}, CategoryRefusal::NotACategory},
      {{3, "COSTUMES", "8.25%", "V"}, CategoryRefusal::NotACategory},
      {{3, "REGISTER", "0", "9001"}, CategoryRefusal::NotACategory},
      {{3, "REGISTER", "0", "35x"}, CategoryRefusal::NotACategory},
      {{3, "REGISTER", "0", "0.5"}, CategoryRefusal::NotACategory},
      {{7, "LATE FEE", "0.05", "10"}, CategoryRefusal::LateFeeTaxable},
      {{7, "LATE FEE", "0", "0"}, CategoryRefusal::LateFeeNoAmount},
      {{7, "LATE FEE", "0", "-5"}, CategoryRefusal::LateFeeNoAmount},
      {{7, "LATE FEE", "0", "V"}, CategoryRefusal::LateFeeNoAmount},
      {{7, "LATE FEE", "0", "100"}, CategoryRefusal::LateFeeUnreasonable},
      {{0, "LATE FEE", "0", "10"}, CategoryRefusal::NotACategory},
      {{7, "LATE FEE%", "", "5"}, CategoryRefusal::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckTypedCategory(c.typed), c.refusal)
        << c.typed.number << " \"" << c.typed.name << "\" \"" << c.typed.taxRate << "\" \"" << c.typed.type << "\"";
  // Only the percent form of the late fee asks for confirmation.
  EXPECT_TRUE(NeedsLateFeeConfirmation({7, "LATE FEE%", "", "5"}));
  EXPECT_FALSE(NeedsLateFeeConfirmation({7, "LATE FEE", "", "5"}));
}

TEST(TypedCategories, KeepThePrefixAndFitTheName) {
  // The stored prefix "R3 " is kept. The double quote becomes an apostrophe, the name is cut so
  // the line stays 12 characters, and the type is upper-cased.
  const IncomeCategory renamed = TypedIncomeCategory({3, "BALLET\"SHOES", "0.05", "v"}, "R3 ");
  EXPECT_EQ(renamed.line, "R3 BALLET'SH");
  EXPECT_EQ(renamed.taxRate, TaxRate{50000});
  EXPECT_EQ(renamed.type, "V");
  // A dashes name yields the unused entry for the prefix, whatever rate and type were typed.
  const IncomeCategory unused = TypedIncomeCategory({3, "---------", "0.05", "35"}, "R3 ");
  EXPECT_EQ(unused, UnusedIncomeCategory("R3 "));
}

TEST(IncomeCategoryHelp, EachTopicReadsFromItsFirstLineToItsRulesLast) {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  for (const HelpTopic* topic : {&kCategoriesHelp, &kLateFeeHelp}) {
    SCOPED_TRACE(topic->title);
    const std::vector<std::string> lines = TopicLines(ShippedHelpText(), *topic, session);
    // A topic gives two more lines than its inclusive range from first to last.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(topic->last - topic->first + 3));
    EXPECT_FALSE(lines[1].empty()) << "the topic's first line";
  }
  const std::vector<std::string> lateFee = TopicLines(ShippedHelpText(), kLateFeeHelp, session);
  std::string all;
  for (const std::string& line : lateFee) all += line + " ";
  // The late-fee help must quote the refusal sentences.
  for (const char* sentence : {"(\"LATE FEE can't be taxable.\")", "is unreasonable.\")"})
    EXPECT_NE(all.find(sentence), std::string::npos) << sentence;
}

struct MonthsFileTest : ProgramFolderTest {
  MonthsFileTest() {
    session.dataFolder = folder.path();
    WriteBytes(folder / kMonthsFile.name, OfficeMonths());
  }
};

// The save must read the file again: bytes that another workstation wrote, including its own rate
// form, survive untouched.
TEST_F(MonthsFileTest, ASaveReplacesOnlyTheChosenCategory) {
  // Another workstation renamed category 5 since this one read the file, and
  // wrote its rate with a form of its own: both stay as they are.
  std::string stored = OfficeMonths();
  const std::string before = "\"05 ---------\"\r\n";
  stored.replace(stored.find(before), before.size(), "\"05 PRIVATES \"\r\n");
  stored.replace(stored.find("0.08375\r\n"), 9, "8.375E-02\r\n");
  WriteBytes(folder / kMonthsFile.name, stored);

  IncomeCategoryTable table{};
  ASSERT_EQ(SaveIncomeCategory(session, {3, "BALLET SHOES", "", "40"}, table, "test"), CategorySave::Saved);
  std::string expected = stored;
  // 14 bytes is a quoted 12-character line; "BALLET SHOES" is cut to "BALLET SH".
  expected.replace(expected.find("\"R3 REGISTER \""), 14, "\"R3 BALLET SH\"");
  expected.replace(expected.find("\"35\""), 4, "\"40\"");
  EXPECT_EQ(ReadBytes(folder / kMonthsFile.name), expected);
  EXPECT_EQ(table[2].line, "R3 BALLET SH");
  EXPECT_EQ(table[4].name(), "PRIVATES ");
}

// Saving the values a category already holds must leave both files byte-identical, and must return
// the school's table.
TEST_F(MonthsFileTest, TheDataToolsFilesComeBackByteForByte) {
  // A save of what a category already holds rewrites the file as it was.
  const std::string months = FormatIncomeCategories(SchoolIncomeCategories());
  const std::string nsic = FormatNonStudentCategories(SchoolNonStudentCategories());
  EXPECT_EQ(FormatIncomeCategories(*ParseIncomeCategories(months)), months);
  EXPECT_EQ(FormatNonStudentCategories(*ParseNonStudentCategories(nsic)), nsic);
  WriteBytes(folder / kMonthsFile.name, months);
  WriteBytes(folder / kNonStudentCategoriesFile.name, nsic);
  IncomeCategoryTable table{};
  ASSERT_EQ(SaveIncomeCategory(session, {2, "COSTUMES", "0.0825", "V"}, table, "test"), CategorySave::Saved);
  ASSERT_EQ(SaveNonStudentCategory(session, 2, SchoolNonStudentCategories()[1], "test"), CategorySave::Saved);
  EXPECT_EQ(ReadBytes(folder / kMonthsFile.name), months);
  EXPECT_EQ(ReadBytes(folder / kNonStudentCategoriesFile.name), nsic);
  EXPECT_EQ(table, SchoolIncomeCategories());
}

TEST_F(MonthsFileTest, ADamagedOrMissingFileIsNeverWritten) {
  IncomeCategoryTable table{};
  // 40 bytes is not a whole file, so the save must refuse and leave those bytes as they are.
  const std::string shortFile = OfficeMonths().substr(0, 40);
  WriteBytes(folder / kMonthsFile.name, shortFile);
  EXPECT_EQ(SaveIncomeCategory(session, {3, "REGISTER", "0", "35"}, table, "test"), CategorySave::NotWritten);
  EXPECT_EQ(ReadBytes(folder / kMonthsFile.name), shortFile);
  std::filesystem::remove(folder / kMonthsFile.name);
  EXPECT_EQ(SaveIncomeCategory(session, {3, "REGISTER", "0", "35"}, table, "test"), CategorySave::NotWritten);
  EXPECT_FALSE(std::filesystem::exists(folder / kMonthsFile.name)) << "the system never creates MONTHS.DAT";
  EXPECT_FALSE(LoadIncomeCategories(session, "test"));
}

TEST_F(MonthsFileTest, NonStudentCategoriesSavedOneAtATime) {
  const std::string nsic = FormatNonStudentCategories(UnusedNonStudentCategoryTable());
  WriteBytes(folder / kNonStudentCategoriesFile.name, nsic);
  // Slot 2 is table index 1. Its name becomes "CONC'ESSI": the quote is replaced and the name cut
  // to 9 characters.
  ASSERT_EQ(SaveNonStudentCategory(session, 2, {"CONC\"ESSIONS", {82500}}, "test"), CategorySave::Saved);
  const std::optional<NonStudentCategoryTable> table = LoadNonStudentCategories(session, "test");
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)[1], (NonStudentCategory{"CONC'ESSI", {82500}})) << "a quote would end the name early";
  EXPECT_EQ((*table)[0], UnusedNonStudentCategoryTable()[0]);
}

}  // namespace
}  // namespace pv::test
