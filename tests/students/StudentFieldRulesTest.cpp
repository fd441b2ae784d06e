/*
 * Tests the rules applied as a student display field is entered or left. The tuition and birth
 * date are parsed and either reformatted or refused, the birth date also yields an age,
 * placeholder text is cleared on entry and restored on exit, and keys are filtered for the codes
 * field. The functions take text and return what the field should show plus flags, and show no
 * dialogs themselves.
 */
#include "students/StudentFieldRules.h"

#include <gtest/gtest.h>

namespace pv::test {
namespace {

TEST(StudentFieldRules, TuitionOnLeavingTheField) {
  struct Case {
    const char* typed;
    const char* shown;  // "45.10": refused, the stored tuition stays
    bool refused;
  };
  // Empty gives 0.00. Commas grouping thousands are dropped, and 1,250.125 rounds up to 1250.13. A
  // leading sign is accepted, but a dollar sign, a leading space, a second point or a comma not
  // grouping thousands is refused.
  const std::vector<Case> cases = {
      {"", "0.00", false},          {"45", "45.00", false},       {"45.5", "45.50", false},
      {"1,250.125", "1250.13", false}, {"-12", "-12.00", false},
      {"/", "45.10", true},         {"4/5", "45.10", true},       {"45a", "45.10", true},
      {"abc", "45.10", true},       {"$45", "45.10", true},       {" 45", "45.10", true},
      {"-", "45.10", true},         {"1-2", "45.10", true},       {"1.2.3", "45.10", true},
      {"12,50", "45.10", true},     {"999999999", "999999999.00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // "45.10" is the stored value the field returns to when input is refused.
    const FieldExit exit = TuitionFieldExit(c.typed, "45.10");
    EXPECT_EQ(exit.text, c.shown);
    EXPECT_EQ(exit.refused(), c.refused);
    EXPECT_EQ(exit.problem, c.refused ? "You entered an incorrect amount." : "");
  }
}

TEST(StudentFieldRules, BirthDateOnLeavingTheField) {
  const DayNumber today = DayFromCivil({2026, 12, 12});
  const char* const stored = "Jun 15 2009";
  struct Case {
    const char* typed;
    const char* shown;
    bool refused;  // a beep and the box; the stored date and its age stay
    std::optional<int> age;
  };
  // The age counts whole years up to today, so a birthday tomorrow gives one year less and a date
  // of today gives 0. Empty text becomes today. Only two-digit month and day fields are accepted;
  // impossible dates, the year 0209 and tomorrow are refused.
  const std::vector<Case> cases = {
      {"06/15/2009", "Jun 15 2009", false, 17},
      {"Jun 15 2009", "Jun 15 2009", false, 17},
      {"12/13/2009", "Dec 13 2009", false, 16},  // the birthday is tomorrow
      {"12/12/2026", "Dec 12 2026", false, 0},   // born today
      {"", "Dec 12 2026", false, 0},
      {"6/5/2009", stored, true, std::nullopt},  // a valid date, but in 8 characters
      {"13/45/2009", stored, true, std::nullopt},
      {"31/02/2026", stored, true, std::nullopt},
      {"02/31/2026", stored, true, std::nullopt},
      {"31/02/20x6", stored, true, std::nullopt},
      {"06/15/0209", stored, true, std::nullopt},  // no year of a birth
      {"12/13/2026", stored, true, std::nullopt},  // tomorrow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const BirthDateExit exit = BirthDateFieldExit(c.typed, stored, today);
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
  // Today's date in the birth date field, 0.00 in tuition, a dash-led text in ordinary fields and
  // 0 in the postal code are placeholders cleared on entry. The same text in another field is
  // kept.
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
  // Empty ordinary fields get the dashes back and the codes field gets a percent sign, while
  // tuition and birth date stay empty.
  EXPECT_EQ(TextOnExit(0, ""), "--");
  EXPECT_EQ(TextOnExit(22, ""), "--");
  EXPECT_EQ(TextOnExit(kCodesEntry, ""), "%");
  EXPECT_EQ(TextOnExit(kTuitionEntry, ""), "");
  EXPECT_EQ(TextOnExit(kBirthDateEntry, ""), "");
  EXPECT_EQ(TextOnExit(4, "Ann"), "Ann");
}

TEST(StudentFieldRules, TheCodesFieldTakesBackspaceEnterAndTheCodeCharacters) {
  // Backspace and Enter pass along with capital letters, digits and some signs. The percent sign,
  // space, lower-case letters, bracket and tab are refused.
  for (char key : {'\b', '\r', '&', 'A', 'Z', '0', '+'}) EXPECT_TRUE(CodesKeyAccepted(key)) << int(key);
  for (char key : {'%', ' ', 'a', 't', '[', '\t'}) EXPECT_FALSE(CodesKeyAccepted(key)) << int(key);
}

}  // namespace
}  // namespace pv::test
