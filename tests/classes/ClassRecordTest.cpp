/*
 * Checks the 80-byte class record, whose encoding puts each field at a fixed offset and whose
 * decoding reverses it, and the helpers that derive the closed flag, length, price, room, day and
 * number from those fields. It also checks chrono sort keys and the list lines and numbered table
 * built from a vector of records, where a class's number is its position in the vector.
 */
#include "classes/ClassRecord.h"

#include <gtest/gtest.h>

#include "classes/ClassLines.h"
#include "records/MoneyText.h"

namespace pv {
namespace {

// The teacher's name overflows its 18-byte field, and 'X' marks the class closed.
ClassRecord TapOnMonday() {
  ClassRecord record;
  record.ClassNumber = ClassNumberText(5);
  record.Day = "Mon";
  record.Time = StoredClassTime("4:30P-5:30");
  record.Description = "Tap";
  record.Teacher = "Marguerite Okonkwo-Lindqvist";
  record.Studio = "Studio 1";
  record.ChronoKey = MakeChronoKey(1, "4:30P-5:30");
  record.EnrolledCount = 7;
  record.Extras = MakeExtras('X', 45, ParseMoney("150"));
  return record;
}

TEST(ClassRecord, FieldsSitAtTheirOffsets) {
  const std::string bytes = EncodeClassRecord(TapOnMonday());
  ASSERT_EQ(bytes.size(), 80u);
  EXPECT_EQ(bytes.substr(0, 4), "  5 ");
  EXPECT_EQ(bytes.substr(4, 4), "Mon ");
  EXPECT_EQ(bytes.substr(8, 14), " 4:30P-5:30   ");
  EXPECT_EQ(bytes.substr(22, 14), "Tap           ");
  EXPECT_EQ(bytes.substr(36, 18), "Marguerite Okonkwo");  // cut to 18
  EXPECT_EQ(bytes.substr(54, 9), "Studio 1 ");
  EXPECT_EQ(bytes.substr(63, 5), "1*163");
  // The enrolled count takes two bytes, low byte first: 7, then 0.
  EXPECT_EQ(bytes[68], 7);
  EXPECT_EQ(bytes[69], 0);
  // Extras hold the closed flag, the length as three digits, the price in five characters and a
  // trailing NUL.
  EXPECT_EQ(bytes.substr(70, 10), std::string("X045150.0") + '\0');
  EXPECT_EQ(DecodeClassRecord(bytes), [] {
    ClassRecord r = TapOnMonday();
    r.Teacher = "Marguerite Okonkwo";
    return r;
  }());
}

TEST(ClassRecord, DerivedValues) {
  const ClassRecord record = DecodeClassRecord(EncodeClassRecord(TapOnMonday()));
  EXPECT_TRUE(IsClosedClass(record));
  EXPECT_EQ(ClassLength(record), 45);
  EXPECT_EQ(ClassPrice(record), ParseMoney("150"));
  EXPECT_EQ(ClassRoom(record), "1 ");
  EXPECT_EQ(ClassDayNumber(record), 1);
  EXPECT_EQ(StoredClassNumber(record), 5);

  ClassRecord open = record;
  // Toggling rewrites only the first extras byte, from 'X' to NUL, so length and price survive.
  ToggleClosed(open);
  EXPECT_FALSE(IsClosedClass(open));
  EXPECT_EQ(open.Extras.substr(1), record.Extras.substr(1));
  EXPECT_EQ(open.Extras[0], '\0');
}

TEST(ClassRecord, ExtrasKeepPriceAndLength) {
  EXPECT_EQ(MakeExtras('\0', 0, {}), std::string("\0" "0000.00 ", 9) + '\0');
  ClassRecord priced;
  priced.Extras = MakeExtras('\0', 60, ParseMoney("65"));
  EXPECT_EQ(ClassPrice(DecodeClassRecord(EncodeClassRecord(priced))), ParseMoney("65"));
}

TEST(ClassRecord, ChronoKeys) {
  const struct {
    int day;
    const char* time;
    const char* key;
  } cases[] = {
      {1, "9:00A-10:15", "1*090"}, {1, "4:30P-5:30", "1*163"}, {6, "12:15P-1:00", "6*121"},
      {2, "12:00A-1:00", "2*120"}, {3, "10:30A-11:30", "3*103"},
  };
  // Worked: "4:30P" becomes hour 16 followed by the tens digit of the minutes, giving "163";
  // "12:15P" stays at 12 ("121"), "12:00A" also keeps 12 ("120"), and "9:00A" gives "090".
  for (const auto& c : cases) EXPECT_EQ(MakeChronoKey(c.day, c.time), c.key) << c.time;
  EXPECT_EQ(StoredClassTime("9:00A-10:15"), " 9:00A-10:15");
  EXPECT_EQ(StoredClassTime("10:30A-11:30"), "10:30A-11:30");
}

TEST(ClassRecord, PastTheEndIsNoClass) {
  // Empty bytes, as from a read past the end of the file, decode to a record whose derived values
  // are all zero.
  const ClassRecord none = DecodeClassRecord("");
  EXPECT_EQ(StoredClassNumber(none), 0);
  EXPECT_EQ(ClassLength(none), 0);
  EXPECT_EQ(ClassPrice(none), Money{});
}

TEST(ClassLines, LineAndTable) {
  ClassRecord tap = TapOnMonday();
  ClassRecord deleted = tap;
  MarkClassDeleted(deleted);
  ClassRecord ballet = tap;
  ballet.ClassNumber = ClassNumberText(3);
  ballet.Day = "Mon";
  ballet.Time = StoredClassTime("9:00A-10:15");
  ballet.Description = "Ballet I";
  ballet.Teacher = "Ana";
  ballet.Studio = "Studio 12";
  ballet.ChronoKey = MakeChronoKey(1, "9:00A-10:15");
  ballet.EnrolledCount = 12;
  ballet.Extras = MakeExtras('\0', 75, ParseMoney("40"));

  // The line is the chrono key, the given number, day, time, description, the teacher cut to 15
  // characters, a two-digit count, the room, and "*" for a closed class.
  EXPECT_EQ(ClassListLine(tap, 5), "1*163   5 Mon  4:30P-5:30   Tap           Marguerite Okon07 1 *");
  const std::vector<ClassRecord> classes{deleted, tap, ballet};
  // The deleted record gives no line. With false the rest keep file order, so class 2 leads; with
  // true they sort by chrono key and the 9:00A class 3 comes first.
  EXPECT_EQ(ClassListLines(classes, false).size(), 2u);
  EXPECT_EQ(ClassNumberOfLine(ClassListLines(classes, false)[0], true), 2);
  EXPECT_EQ(ClassNumberOfLine(ClassListLines(classes, true)[0], true), 3);

  const ClassLineTable table = BuildClassLineTable(classes, true);
  // Entries are indexed by position. A deleted class has an empty line, table lines drop the
  // chrono key and the closed marker, and a number past the end gives zero minutes and price.
  EXPECT_EQ(table.entry(1).line, "");
  EXPECT_EQ(table.entry(2).line, "  2 Mon  4:30P-5:30   Tap           Marguerite Okon07 1 ");
  EXPECT_EQ(table.entry(3).minutes, 75);
  EXPECT_EQ(table.entry(3).price, ParseMoney("40"));
  EXPECT_EQ(table.entry(99).minutes, 0);
  ASSERT_EQ(table.pickList.size(), 2u);
  EXPECT_EQ(ClassNumberOfLine(table.pickList[0], false), 3);
}

}  // namespace
}  // namespace pv
