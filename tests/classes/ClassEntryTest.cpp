/*
 * These tests check the rules for entering a class, all without a window. They cover when a typed
 * time is valid, which Length and Amount boxes are accepted, how a class is shown again after a
 * refused box, and how a time conflict is found. They also pin the byte layout that
 * EncodeClassRecord writes and check that decoding it gives back what was typed. The last test
 * covers the day keys, the date line and the boxes about a high amount or missing fields.
 */
#include "classes/ClassEntry.h"

#include <gtest/gtest.h>

#include "classes/ClassMessages.h"

namespace pv {
namespace {

// Only day, time and room vary; style, teacher, length and amount are fixed, with a count of 0 and
// no closed mark.
ClassRecord Class(int number, const char* day, const char* time, const char* room) {
  return BuildClassRecord(number, {day, time, "Tap", "Ann", room, "45", "65"}, 0, '\0');
}

TEST(ClassTime, IsRefusedByItsLastCharacterLengthDashAndStartingHour) {
  const struct {
    const char* time;
    bool valid;
  } cases[] = {
      {"4:00P-5:07", false},   {"4:00P-5:03", true},    {"4:00P-5:45", true},  {"4:00P-500", false},
      {"13:00P-2:00", false},  {"0:30A-1:00", false},   {"9:00A-10:15", true}, {"11:30A-1:00", true},
      {"12:00P-12:45", true},  {"4:00-5:00pm", false},  {"4:00P 5:00", false}, {"6:15P-7:45", true},
      // Of the right length and ending, but no time of the clock.
      {"4:0xP-5:00", false},   {"4:70P-5:00", false},   {"4:00P-5:x0", false}, {"4:00P-13:00", false},
      {"4:00P-5:00A-", false}, {"4x00P-5:00", false},   {"4:00PP-5:00", false},
  };
  // The time is printed with each failure, so a wrong case can be told from the others.
  for (const auto& c : cases) EXPECT_EQ(IsValidClassTime(c.time), c.valid) << c.time;
}

// Length takes whole digits only and may be blank. Amount also takes a decimal point and a comma,
// but no sign, currency mark or second point.
TEST(ClassEntryBoxes, LengthAndAmountAreNumbersOrEmpty) {
  for (const char* length : {"", " ", "0", "45", "999"}) EXPECT_TRUE(IsValidClassLength(length)) << length;
  for (const char* length : {"abc", "4x", "1.5", "-5", "1e2"}) EXPECT_FALSE(IsValidClassLength(length)) << length;
  for (const char* amount : {"", "0", "65", "65.5", "1,000", ".50"}) EXPECT_TRUE(IsValidClassAmount(amount)) << amount;
  for (const char* amount : {"abc", "6x", "-5", "1.2.3", "4/5", "$65"})
    EXPECT_FALSE(IsValidClassAmount(amount)) << amount;
}

// The stored form pads Length to three digits ("45" becomes "045") and gives Amount two decimals
// ("65" becomes "65.00").
TEST(ClassEntryBoxes, ARefusedBoxGoesBackToTheClassAsStored) {
  const ClassRecord shown = BuildClassRecord(3, {"Thu", "4:30P-5:30", "Tap", "Ann", "1", "45", "65"}, 2, '\0');
  const ClassEntry stored = StoredEntry(shown, false);
  EXPECT_EQ(stored, (ClassEntry{"Thu", "4:30P-5:30", "Tap", "Ann", "1", "045", "65.00"}));
  // New empties the five boxes and leaves Length and Amount as shown.
  EXPECT_EQ(StoredEntry(shown, true), (ClassEntry{"", "", "", "", "", "045", "65.00"}));
}

// Two classes conflict when the day matches and the first nine characters of the time match,
// whatever the room. The current class is never counted, so "4:00P-5:05" conflicts through
// "4:00P-5:0", while "4:00P-5:30" does not.
TEST(ClassTime, ConflictsOnTheSameDayAndFirstNineCharactersWhateverTheRoom) {
  const std::vector<ClassRecord> classes{Class(1, "Mon", "4:00P-5:00", "1"), Class(2, "Tue", "4:00P-5:00", "2"),
                                         Class(3, "Mon", "10:30A-11:30", "12")};
  const struct {
    int current;
    const char* day;
    const char* time;
    std::optional<int> conflict;
  } cases[] = {
      {1, "Mon", "4:00P-5:00", std::nullopt},  // the class itself
      {4, "Mon", "4:00P-5:00", 1},
      {4, "Mon", "4:00P-5:05", 1},  // "4:00P-5:0" agrees
      {4, "Mon", "4:00P-5:30", std::nullopt},
      {4, "Tue", "4:00P-5:00", 2},  // in another room
      {4, "Wed", "4:00P-5:00", std::nullopt},
      {4, "Mon", "10:30A-11:30", 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindTimeConflict(classes, c.current, c.day, c.time), c.conflict) << c.day << " " << c.time;
  EXPECT_EQ(TimeConflictBox(1, classes[0].Studio).text(),
            "You already have Class 1 on that Day\r\nat that Time in Studio 1 .");
  EXPECT_EQ(TimeConflictBox(1, classes[0].Studio).buttons, Buttons::OkCancel);
  EXPECT_EQ(TimeConflictBox(1, classes[0].Studio).icon, Icon::Warning);
}

// In the bytes, the count is a raw byte at 68 and the closed mark sits at 70. An empty length
// becomes "000" and 150.00 is cut to five characters, "150.0".
TEST(ClassRecordToSave, TakesTheBoxesTheCountAndTheClosedMark) {
  const ClassRecord record = BuildClassRecord(5, {"Mon", "9:00A-10:15", "Ballet I", "Ann", "1", "", "150"}, 7, 'X');
  const std::string bytes = EncodeClassRecord(record);
  EXPECT_EQ(bytes.substr(0, 22), "  5 Mon  9:00A-10:15  ");
  EXPECT_EQ(bytes.substr(54, 14), "Studio 1 1*090");
  EXPECT_EQ(bytes[68], 7);
  EXPECT_EQ(bytes.substr(70), std::string("X000150.0") + '\0') << "no length is 000; 150.00 cut to five";

  // The day digit at the start of ChronoKey follows the same numbering as DayOfKey, with 6 for
  // Sat. Room "12" becomes "Studio 12".
  const ClassRecord afternoon = BuildClassRecord(12, {"Sat", "12:15P-1:00", "Jazz", "Bo", "12", "45", ""}, 0, '\0');
  EXPECT_EQ(afternoon.ChronoKey, "6*121");
  EXPECT_EQ(afternoon.Studio, "Studio 12");
  EXPECT_EQ(afternoon.Time, "12:15P-1:00");
  EXPECT_EQ(afternoon.Extras, std::string("\0" "0450.00 ", 9) + '\0');
}

TEST(ClassRecordToSave, ShowsAgainAsItWasTyped) {
  const ClassEntry typed{"Thu", "4:30P-5:30", "Tap", "Ann Marie", "1", "060", "65.00"};
  ClassRecord record = BuildClassRecord(3, typed, 4, 'X');
  EXPECT_EQ(EntryOfClass(DecodeClassRecord(EncodeClassRecord(record))), typed);
  // A closed class has "*" after its student count.
  EXPECT_EQ(StudentsText(4, IsClosedClass(record)), "4*");
  EXPECT_EQ(StudentsText(0, false), "0");
  // A record past the end of the file shows nothing but a price of 0.00.
  EXPECT_EQ(EntryOfClass(DecodeClassRecord("")), (ClassEntry{"", "", "", "", "", "", "0.00"}));
}

TEST(ClassWindowText, DayKeysDateLineAndTheBoxesAboutAmountAndFields) {
  EXPECT_EQ(DayOfKey('1'), "Mon");
  EXPECT_EQ(DayOfKey('7'), "Sun");
  EXPECT_EQ(DayOfKey('8'), std::nullopt);
  EXPECT_EQ(DayOfKey('m'), std::nullopt);
  EXPECT_EQ(ClassDayBox().text(),
            "Press:  1 for Mon   2 for Tue   3 for Wed   4 for Thu\r\n"
            "              5 for Fri     6 for Sat    7 for Sun");
  EXPECT_EQ(ClassDateTimeLine({{2009, 6, 15}, 15, 5, 0}), "3:05p | Jun 15 2009");
  // Only amounts above 200 seem too high: 200.01 does and 200 does not, and an empty amount never
  // does.
  EXPECT_TRUE(AmountSeemsTooHigh("250"));
  EXPECT_TRUE(AmountSeemsTooHigh("200.01"));
  EXPECT_FALSE(AmountSeemsTooHigh("200"));
  EXPECT_FALSE(AmountSeemsTooHigh(""));
  EXPECT_EQ(TuitionTooHighBox("250").text(),
            "The amount seems too high.  Are you certain that the tuition\r\nfor the class is 250?");
  // The first five boxes must be non-blank: a room of only a space fails, even though Length and
  // Amount are filled.
  EXPECT_TRUE(HasFiveFields({"Mon", "4:00P-5:00", "Tap", "Ann", "1", "", ""}));
  EXPECT_FALSE(HasFiveFields({"Mon", "4:00P-5:00", "Tap", "Ann", " ", "45", "65"}));
}

}  // namespace
}  // namespace pv
