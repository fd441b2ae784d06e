/*
 * Tests reading and writing comma-separated text records. It covers quoted writes and plain
 * prints, field and whole-line reads with their errors past the end of the data, and the
 * conversions LeadingNumber, WholeNumber and WholeValue, including their clamping.
 */
#include "records/TextRecords.h"

#include <gtest/gtest.h>

#include <limits>

#include "records/FileErrors.h"

namespace pv::test {
namespace {

TEST(TextRecords, QuotedWritePlainWriteAndGeneralNumbers) {
  TextRecordWriter out;
  // Texts are quoted and numbers are bare. Money counts ten-thousandths, so 123400 is written
  // 12.34 and -5000 is written -0.5, with trailing zeros dropped.
  out.write({std::string("% ALL STUDENTS"), std::int64_t{5}, 2.5, Money{123400}, Money{-5000}, std::string("")});
  out.print("[CommPort]");
  // A number printed alone gets a blank in place of a plus sign and a blank after it, as " 5 " and
  // "-5 " show.
  out.printNumber(5);
  out.printNumber(-5);
  out.printNumber(0);
  EXPECT_EQ(out.text(),
            "\"% ALL STUDENTS\",5,2.5,12.34,-0.5,\"\"\r\n"
            "[CommPort]\r\n"
            " 5 \r\n"
            "-5 \r\n"
            " 0 \r\n");
}

TEST(TextRecords, FieldReadRoundTripsWhatTheQuotedWriteWrote) {
  TextRecordWriter out;
  // Commas inside a quoted text are not separators when the text is read back.
  out.write({std::string("Smith, Jones and Co"), std::int64_t{-42}, Money{1234567}});
  out.write({std::string("  padded  "), 0.25});
  TextRecordReader in(out.text());
  EXPECT_EQ(in.field(), "Smith, Jones and Co");
  EXPECT_EQ(in.numberField(), -42);
  // Money comes back as the text 123.4567, with four decimal places.
  EXPECT_EQ(in.field(), "123.4567");
  EXPECT_EQ(in.field(), "  padded  ") << "blanks inside quotes are kept";
  EXPECT_EQ(in.numberField(), 0.25);
  EXPECT_TRUE(in.atEnd());
  // Reading past the last field throws OtherFileError.
  EXPECT_THROW(in.field(), OtherFileError);
}

// A double quote inside a text would end the value early when read back (and
// shift every later field): it is stored as a single quote.
TEST(TextRecords, ADoubleQuoteTypedIntoATextIsStoredAsASingleQuote) {
  TextRecordWriter out;
  out.write({std::string("Cole, \"Kit\" Jo"), std::string("a\"@b"), std::int64_t{7}});
  EXPECT_EQ(out.text(), "\"Cole, 'Kit' Jo\",\"a'@b\",7\r\n");
  TextRecordReader in(out.text());
  EXPECT_EQ(in.field(), "Cole, 'Kit' Jo");
  EXPECT_EQ(in.field(), "a'@b");
  EXPECT_EQ(in.numberField(), 7);
}

TEST(TextRecords, FieldReadOfHandWrittenLines) {
  // Fields split on commas and line ends; a bare "\n" ends a line just as "\r\n" does.
  TextRecordReader in("  plain text  ,,\"q\" trailing,last\r\n \" 5 \"\nnext line\r\n");
  EXPECT_EQ(in.field(), "plain text") << "leading and trailing blanks of an unquoted field go";
  EXPECT_EQ(in.field(), "") << "an empty field between commas";
  EXPECT_EQ(in.field(), "q") << "what follows the closing quote is dropped";
  EXPECT_EQ(in.field(), "last");
  // A quoted number is read with its blanks trimmed: " 5 " gives 5.
  EXPECT_EQ(in.numberField(), 5);
  EXPECT_EQ(in.line(), "next line");
  EXPECT_THROW(in.line(), OtherFileError);
}

TEST(TextRecords, LineReadKeepsCommasAndQuotes) {
  TextRecordReader in("TN=Smith, Jones and Co\r\n\r\n\"x\",1\r\nlast without end");
  EXPECT_EQ(in.line(), "TN=Smith, Jones and Co");
  EXPECT_EQ(in.line(), "");
  EXPECT_EQ(in.line(), "\"x\",1");
  // A last line with no line end is still returned.
  EXPECT_EQ(in.line(), "last without end");
  EXPECT_TRUE(in.atEnd());
}

TEST(TextRecords, LeadingNumberAndWholeNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"21", 21},   {" 5 ", 5},   {"-5 ", -5},  {"12abc", 12}, {"abc", 0},      {"", 0},
               {"1 2", 12},  {"3.75x", 3.75}, {"+.5", 0.5}, {"1e3", 1000}, {"Jun 15 2009", 0}, {"7e", 7}};
  // "1 2" gives 12 because inner blanks are skipped. "7e" gives 7 because an exponent needs
  // digits. Text starting with a letter gives 0.
  for (const Case& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
  // Halves round to the even neighbour: 2.5 to 2, 3.5 to 4, -1.5 to -2.
  EXPECT_EQ(WholeNumber(2.5), 2);
  EXPECT_EQ(WholeNumber(3.5), 4);
  EXPECT_EQ(WholeNumber(-1.5), -2);
  EXPECT_EQ(WholeNumber(1.4), 1);
}

// A damaged file may hold any number where a count stands.
TEST(TextRecords, ANumberBeyondTheWholeNumbersIsHeldAtTheNearestEnd) {
  // Values too large clamp to the int64 limits, infinity included, and NaN gives 0.
  EXPECT_EQ(WholeNumber(7.77778e71), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(WholeNumber(-1e300), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(WholeNumber(std::numeric_limits<double>::infinity()), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(WholeNumber(std::numeric_limits<double>::quiet_NaN()), 0);
  // -2^63 is exactly the lowest int64 and is kept as it is.
  EXPECT_EQ(WholeNumber(-0x1p63), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(WholeValue("1e400"), std::numeric_limits<int>::max());
  EXPECT_EQ(WholeValue("-4294967297"), std::numeric_limits<int>::min());
  // 4294967297 is 2^32 + 1; cutting it to 32 bits would leave 1, so it clamps to int's maximum
  // instead.
  EXPECT_EQ(WholeValue("4294967297"), std::numeric_limits<int>::max()) << "not wrapped round to 1";
}

TEST(TextRecords, OnlyBlanksLeftIsTheEndOfTheFields) {
  // After "5," only blanks, a tab and a line end follow.
  TextRecordReader in("5, \t \r\n  \t");
  EXPECT_EQ(in.numberField(), 5);
  EXPECT_FALSE(in.atEndOfFields());
  // The empty field before the line end is still read. After it only blank characters remain, so
  // atEnd is false while atEndOfFields is true.
  EXPECT_EQ(in.field(), "");
  EXPECT_FALSE(in.atEnd());
  EXPECT_TRUE(in.atEndOfFields());
  EXPECT_THROW(in.field(), OtherFileError);
}

}  // namespace
}  // namespace pv::test
