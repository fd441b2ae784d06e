#include "records/SortValues.h"

#include <gtest/gtest.h>

#include "records/DisplayNames.h"

namespace pv::test {
namespace {

TEST(SortValues, ChronologicalKeysComeInDayThenHourOrder) {
  // Two classes on day 5 (at 19 and at 10 hours) and one on day 1.
  std::vector<std::string> lines = {"5*190   3 Fri 7:00P-8:00   Jazz II", "5*100   4 Fri 10:00A-11:00 Ballet I",
                                    "1*093   9 Mon 9:30A-10:15  Tap Tots"};
  SortValues(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"1*093   9 Mon 9:30A-10:15  Tap Tots",
                                             "5*100   4 Fri 10:00A-11:00 Ballet I",
                                             "5*190   3 Fri 7:00P-8:00   Jazz II"}));
}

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

TEST(SortValues, WhatCountsAsANumber) {
  for (const char* text : {"5", " -5 ", "+.5", "2.", "1e3", "1E-3"}) EXPECT_TRUE(IsNumeric(text)) << text;
  for (const char* text : {"", " ", ".", "5*190", "1e", "e3", "1 2", "0x10", "inf"})
    EXPECT_FALSE(IsNumeric(text)) << text;
}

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
