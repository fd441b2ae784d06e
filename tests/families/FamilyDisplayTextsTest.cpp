/*
 * Checks the text the family screen builds: a member's line, the classes, record and family-number
 * captions, the clipboard copy, the banner, and the rules that clear a placeholder when a field is
 * entered and fill or format it when the field is left. Each test feeds fixed values to a free
 * function and compares the exact string, so spacing, padding and line endings are all part of
 * what is checked. Only the banner test needs the program-folder fixture, for its session settings
 * and clock.
 */
#include "families/FamilyDisplayTexts.h"

#include <gtest/gtest.h>

#include "ProgramFolderTest.h"
#include "families/FamilyFieldRules.h"

namespace pv::test {
namespace {

// The member line is the student number padded to five digits, the "Last, First" name turned to
// "First Last", a colon and a space, then each counted class number followed by a space.
TEST(FamilyDisplayTexts, MemberLineListsTheClassesTheStudentCounts) {
  StudentRecord student;
  student.StudentNumber = 123;
  student.StudentName = "Smith, Ann";
  EXPECT_EQ(MemberLine(student), "00123 Ann Smith: ");
  // Slot 0 holds how many slots follow, so slots 1 to 3 are read: 12 is listed, the zero in slot 2
  // is skipped, and 15 is listed. The 99 in slot 4 lies past the count and is left out.
  student.classSlots[0] = 3;
  student.classSlots[1] = 12;
  student.classSlots[2] = 0;  // an emptied slot within the count
  student.classSlots[3] = 15;
  student.classSlots[4] = 99;  // past the count
  EXPECT_EQ(MemberLine(student), "00123 Ann Smith: 12 15 ");
}

TEST(FamilyDisplayTexts, Captions) {
  struct Case {
    int classes, minutes;
    const char* caption;
  };
  // Hours are minutes divided by 60, printed with no trailing zeros and at most 15 significant
  // digits: 210 gives 3.5, 100 gives 1.66666666666667 and 120 gives 2. "Classes" stays plural even
  // for 1.
  for (const Case& c : {Case{4, 210, "4 Classes - 3.5 hrs"}, Case{1, 100, "1 Classes - 1.66666666666667 hrs"},
                        Case{0, 0, "0 Classes - 0 hrs"}, Case{2, 120, "2 Classes - 2 hrs"}})
    EXPECT_EQ(FamilyClassesCaption(c.classes, c.minutes), c.caption);
  // Two spaces follow "Record", and neither number is padded.
  EXPECT_EQ(FamilyRecordCaption(3, 40), "Record  3/40");
  // The caption starts with a space, and the number is padded to five digits.
  EXPECT_EQ(FamilyNumberCaption(42), " Family Number 00042");
}

TEST(FamilyDisplayTexts, CopyPutsTheAddressAndTheMembersOnLinesOfTheirOwn) {
  FamilyRecord family = NewFamilyRecord("Smith, Ann", 42, Settings{});
  family.Address = "12 Elm Street";
  family.City = "Springfield";
  family.State = "IL";
  family.PostalCode = "62704";
  // Every line ends in CRLF, including the last member line. City, state and postal code share one
  // line, joined by single spaces.
  EXPECT_EQ(FamilyClipboardText("Smith, Ann", family, {"00123 Ann Smith: 12 ", "00124 Bo Smith: "}),
            "Smith, Ann\r\n12 Elm Street\r\nSpringfield IL 62704\r\n00123 Ann Smith: 12 \r\n00124 Bo Smith: \r\n");
}

using FamilyBannerTest = ProgramFolderTest;

TEST_F(FamilyBannerTest, YearStudioDateAndTime) {
  session.settings.yearName = "2026-27";
  session.settings.locationNumber = 2;
  // At 15:05 the banner shows "3:05p": a twelve-hour clock, no leading zero on the hour and a
  // lowercase p. The parts are joined by "  |  ".
  clock.time = {{2026, 12, 12}, 15, 5, 0};
  EXPECT_EQ(FamilyBanner(session), "2026-27  |  Studio 2  |  Dec 12 2026  |  3:05p");
}

TEST(FamilyFieldRules, EnteringAFieldEmptiesItsPlaceholder) {
  struct Case {
    int entry;
    const char* shown;
    const char* entered;
  };
  // "--" and "-- none" empty on entering fields 0, 4 and 9, while real text stays. "0" empties
  // only in the postal code field, so field 1 keeps it. In the tuition field only "0.00" empties,
  // and "--" stays.
  for (const Case& c : {Case{0, "--", ""}, Case{4, "-- none", ""}, Case{0, "12 Elm", "12 Elm"},
                        Case{kFamilyPostalCodeEntry, "0", ""}, Case{1, "0", "0"},
                        Case{kFamilyTuitionEntry, "0.00", ""}, Case{kFamilyTuitionEntry, "45.00", "45.00"},
                        Case{kFamilyTuitionEntry, "--", "--"}, Case{9, "--", ""}}) {
    SCOPED_TRACE(std::to_string(c.entry) + " " + c.shown);
    EXPECT_EQ(FamilyTextOnEntry(c.entry, c.shown), c.entered);
  }
}

TEST(FamilyFieldRules, LeavingAFieldFillsOrFormatsIt) {
  struct Case {
    int entry;
    const char* typed;
    const char* left;  // "45.10": refused, the stored tuition stays
    bool refused;
  };
  // An empty text field is filled with "--", and an empty tuition with "0.00". A plain
  // non-negative decimal is shown with two places. Slashes, letters, commas, a minus sign, two
  // points or a lone point are refused, and the stored value passed in comes back along with the
  // message.
  for (const Case& c : {Case{0, "", "--", false}, Case{9, "", "--", false}, Case{5, "555-1234", "555-1234", false},
                        Case{kFamilyTuitionEntry, "", "0.00", false}, Case{kFamilyTuitionEntry, "45", "45.00", false},
                        Case{kFamilyTuitionEntry, "45.5", "45.50", false},
                        Case{kFamilyTuitionEntry, "/", "45.10", true}, Case{kFamilyTuitionEntry, "45a", "45.10", true},
                        Case{kFamilyTuitionEntry, "1,200", "45.10", true},
                        Case{kFamilyTuitionEntry, "-5", "45.10", true},
                        Case{kFamilyTuitionEntry, "1.2.3", "45.10", true},
                        Case{kFamilyTuitionEntry, ".", "45.10", true}}) {
    SCOPED_TRACE(std::to_string(c.entry) + " " + c.typed);
    const FieldExit exit = FamilyTextOnExit(c.entry, c.typed, "45.10");
    EXPECT_EQ(exit.text, c.left);
    EXPECT_EQ(exit.problem, c.refused ? "You entered an incorrect amount." : "");
  }
  // The limits table is indexed by field entry: the tuition field takes 9 characters and field 9
  // takes 62.
  EXPECT_EQ(kFamilyFieldLimits[kFamilyTuitionEntry], 9);
  EXPECT_EQ(kFamilyFieldLimits[9], 62);
}

TEST(FamilyFieldRules, TheTuitionReminderFollowsTheSecondDigit) {
  Settings settings;
  // The reminder shows when the setting's ones digit is 1: 11 and 21 show it, while 10 and 20 do
  // not.
  for (double value : {11.0, 21.0}) {
    settings.familyShareTuitionHelp = value;
    EXPECT_TRUE(ShowsTuitionReminder(settings)) << value;
  }
  for (double value : {10.0, 20.0}) {
    settings.familyShareTuitionHelp = value;
    EXPECT_FALSE(ShowsTuitionReminder(settings)) << value;
  }
}

}  // namespace
}  // namespace pv::test
