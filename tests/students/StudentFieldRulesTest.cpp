#include "students/StudentFieldRules.h"

#include <gtest/gtest.h>

namespace pv::test {
namespace {

TEST(StudentFieldRules, TuitionOnLeavingTheField) {
  struct Case {
    const char* typed;
    const char* shown;
    bool beep;
  };
  const std::vector<Case> cases = {
      {"", "0.00", false},       {"45", "45.00", false},    {"45.5", "45.50", false},
      {"1,250.125", "1250.13", false},                       {"-12", "-12.00", false},
      {"/", "0.00", true},       {"4/5", "0.00", true},     {"45a", "0.00", true},
      {"$45", "0.00", true},     {" 45", "0.00", true},     {"-", "0.00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const FieldExit exit = TuitionFieldExit(c.typed);
    EXPECT_EQ(exit.text, c.shown);
    EXPECT_EQ(exit.beep, c.beep);
  }
}

TEST(StudentFieldRules, BirthDateOnLeavingTheField) {
  const DayNumber today = DayFromCivil({2026, 12, 12});
  struct Case {
    const char* typed;
    const char* shown;
    bool refused;  // beep and the box
    int age;
  };
  const std::vector<Case> cases = {
      {"06/15/2009", "Jun 15 2009", false, 17},
      {"Jun 15 2009", "Jun 15 2009", false, 17},
      {"12/13/2009", "Dec 13 2009", false, 16},  // the birthday is tomorrow
      {"6/5/2009", "Dec 12 2026", true, 0},      // a valid date, but in 8 characters
      {"13/45/2009", "Dec 12 2026", true, 0},
      {"", "Dec 12 2026", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const BirthDateExit exit = BirthDateFieldExit(c.typed, today);
    EXPECT_EQ(exit.text, c.shown);
    EXPECT_EQ(exit.beep, c.refused);
    EXPECT_EQ(exit.showBox, c.refused);
    EXPECT_EQ(exit.age, c.age);
  }
  EXPECT_EQ(EnteringABirthDateBox().title, "Entering A Birth Date");
}

TEST(StudentFieldRules, PlaceholdersAreEmptiedOnEntryAndPutBackOnExit) {
  const std::string today = "Dec 12 2026";
  struct Case {
    int entry;
    const char* text;
    const char* onEntry;
  };
  const std::vector<Case> entering = {
      {kBirthDateEntry, "Dec 12 2026", ""}, {kBirthDateEntry, "Jun 15 2009", "Jun 15 2009"},
      {kTuitionEntry, "0.00", ""},          {kTuitionEntry, "45.00", "45.00"},
      {0, "--", ""},                        {13, "-- see memo", ""},
      {kPostalCodeEntry, "0", ""},          {kPostalCodeEntry, "62701", "62701"},
      {0, "0", "0"},                        {kTuitionEntry, "Dec 12 2026", "Dec 12 2026"},
  };
  for (const Case& c : entering) {
    SCOPED_TRACE(std::to_string(c.entry) + " " + c.text);
    EXPECT_EQ(TextOnEntry(c.entry, c.text, today), c.onEntry);
  }
  EXPECT_EQ(TextOnExit(0, ""), "--");
  EXPECT_EQ(TextOnExit(22, ""), "--");
  EXPECT_EQ(TextOnExit(kCodesEntry, ""), "%");
  EXPECT_EQ(TextOnExit(kTuitionEntry, ""), "");
  EXPECT_EQ(TextOnExit(kBirthDateEntry, ""), "");
  EXPECT_EQ(TextOnExit(4, "Ann"), "Ann");
}

TEST(StudentFieldRules, TheCodesFieldTakesBackspaceEnterAndTheCodeCharacters) {
  for (char key : {'\b', '\r', '&', 'A', 'Z', '0', '+'}) EXPECT_TRUE(CodesKeyAccepted(key)) << int(key);
  for (char key : {'%', ' ', 'a', 't', '[', '\t'}) EXPECT_FALSE(CodesKeyAccepted(key)) << int(key);
}

}  // namespace
}  // namespace pv::test
