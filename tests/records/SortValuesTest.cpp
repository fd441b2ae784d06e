/*
 * Pins down how SortValues orders a list of strings. It runs fixed cases, compares random lists
 * against a plain exchange sort written here, tests the rule for what counts as a number, and
 * checks the name reordering of NameInDisplayOrder.
 */
#include "records/SortValues.h"

#include <gtest/gtest.h>

#include "records/DisplayNames.h"

namespace pv::test {
namespace {

// Keys like "5*190" are not numbers, so they sort by character: the day digit first, then the hour
// after the asterisk.
TEST(SortValues, ChronologicalKeysComeInDayThenHourOrder) {
  // Two classes on day 5 (at 19 and at 10 hours) and one on day 1.
  std::vector<std::string> lines = {"5*190   3 Fri 7:00P-8:00   Jazz II", "5*100   4 Fri 10:00A-11:00 Ballet I",
                                    "1*093   9 Mon 9:30A-10:15  Tap Tots"};
  SortValues(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"1*093   9 Mon 9:30A-10:15  Tap Tots",
                                             "5*100   4 Fri 10:00A-11:00 Ballet I",
                                             "5*190   3 Fri 7:00P-8:00   Jazz II"}));
}

// Equal numeric values keep their input order: " 5", "5.0" and "5" all equal 5 and stay as given.
// Texts compare by character code, so "10a" comes before "9a" and capitals come before small
// letters.
TEST(SortValues, NumbersByValueTextsByCharacterCodeEqualValuesInTheirOrder) {
  struct Case {
    std::vector<std::string> values, sorted;
  } cases[] = {
      {{"10", "9", "-2.5", "1e1"}, {"-2.5", "9", "10", "1e1"}},  // 10 and 1e1 are equal: kept in order
      {{" 5", "5.0", "5", "4"}, {"4", " 5", "5.0", "5"}},
      {{"b", "B", "a", "10a", "9a"}, {"10a", "9a", "B", "a", "b"}},
      {{"\xe9t\xe9", "zoo"}, {"zoo", "\xe9t\xe9"}},  // character codes above 127 sort last
      {{}, {}},
      {{"only"}, {"only"}},
  };
  for (Case& c : cases) {
    SortValues(c.values);
    EXPECT_EQ(c.values, c.sorted);
  }
}

// The exchange sort itself: what SortValues must give for any list.
std::vector<std::string> ExchangeSorted(std::vector<std::string> values) {
  auto smaller = [](const std::string& a, const std::string& b) {
    // When both texts are numeric they compare by value, so "5" and "5.0" are equal and neither
    // counts as smaller.
    if (IsNumeric(a) && IsNumeric(b)) return std::strtod(a.c_str(), nullptr) < std::strtod(b.c_str(), nullptr);
    // Otherwise the bytes compare as unsigned values, so character codes above 127 come after
    // every ASCII character.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
      if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    // When the leading characters are equal, the shorter text comes first: "Tap" before "Tap ".
    return a.size() < b.size();
  };
  // Each pass carries the smallest remaining value down to position i. Only strictly smaller
  // neighbours are swapped, so equal values never pass each other.
  for (std::size_t i = 0; i + 1 < values.size(); ++i)
    for (std::size_t j = values.size() - 1; j > i; --j)
      if (smaller(values[j], values[j - 1])) std::swap(values[j], values[j - 1]);
  return values;
}

TEST(SortValues, GivesWhatTheExchangeSortGives) {
  // A fixed seed brings any failing list back on a rerun.
  std::srand(7);
  // Pairs of these pieces make keys, blanks, empty strings, signs and a high character code.
  const char* pieces[] = {"1*09", "1*16", "6*12", " 12", "5", "5.0", "-3", "Tap", "tap", "\xe9", "", " "};
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> values;
    // Every third round draws only "0" to "6", half of them with ".0" added, so equal values in
    // different spellings test the order kept for ties.
    const bool numbersOnly = round % 3 == 0;
    for (int n = std::rand() % 12; n > 0; --n) {
      values.push_back(numbersOnly ? std::to_string(std::rand() % 7) + (std::rand() % 2 ? ".0" : "")
                                   : std::string(pieces[std::rand() % 12]) + pieces[std::rand() % 12]);
    }
    std::vector<std::string> sorted = values;
    SortValues(sorted);
    EXPECT_EQ(sorted, ExchangeSorted(values));
  }
}

TEST(SortValues, WhatCountsAsANumber) {
  // Surrounding blanks, a sign, a bare leading or trailing point and an exponent all pass. A lone
  // point, an exponent missing its digits on either side, an inner blank, hex and "inf" do not.
  for (const char* text : {"5", " -5 ", "+.5", "2.", "1e3", "1E-3"}) EXPECT_TRUE(IsNumeric(text)) << text;
  for (const char* text : {"", " ", ".", "5*190", "1e", "e3", "1 2", "0x10", "inf"})
    EXPECT_FALSE(IsNumeric(text)) << text;
}

// Stored names read "last, first". The part after the comma comes first and trailing blanks are
// dropped.
TEST(NameInDisplayOrder, FirstNamesThenTheLastName) {
  struct Case {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"Smith, Mary Ann", "Mary Ann Smith"},
      {"Smith, Mary                   ", "Mary Smith"},
      {"Van Dyke, Dick", "Dick Van Dyke"},
      {"Cher", "Cher"},  // no comma: as it is
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NameInDisplayOrder(c.stored), c.shown) << c.stored;
}

}  // namespace
}  // namespace pv::test
