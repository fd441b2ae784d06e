/*
 * Pins down the 600-byte on-disk form of a student record. Each field sits at a fixed offset, and
 * text is padded with spaces or cut to its width. Integers are little-endian, money is 64-bit
 * ten-thousandths and dates are IEEE doubles. A round trip keeps every field, including the 50
 * reserved bytes, and a short final record reads as zero-filled. Further tests cover the defaults
 * of a newly registered student and the helpers for codes, status letters, age text and class
 * slots.
 */
#include "students/StudentRecord.h"

#include <gtest/gtest.h>

#include "HexBytes.h"

namespace pv::test {
namespace {

// Each field gets a value that shows its encoding: a name longer than its slot, an age of three
// characters, negative numbers, and class slot 25 at 258 so both of its bytes are nonzero.
StudentRecord FilledStudent() {
  StudentRecord s;
  s.StudentNumber = 513;
  s.StudentName = "Abercrombie-Fitzgerald, Marianne Louise";  // 39 characters
  s.Address = "12 Elm St";
  s.City = "Springfield";
  s.State = "IL";
  s.PostalCode = "62701";
  s.Guardian = "Mrs. Abercrombie";
  s.Phone1 = "555-0101";
  s.Phone2 = "555-0102";
  s.Phone3 = "555-0103";
  s.BirthDate = DayFromCivil({2009, 6, 15});
  s.Age = "100";
  s.Grade = "K";
  s.StudentTuition = Money::FromCents(1234);
  s.FamilyNumber = -1;
  s.Codes = "AZ";
  s.YearEnrolled = "2009";
  s.Miscellaneous = "likes tap";
  s.PrevStatementDate = DayFromCivil({2009, 6, 15});
  s.PrevStatementBalance = Money{-5};
  s.classSlots[0] = 2;
  s.classSlots[1] = 7;
  s.classSlots[25] = 258;
  s.Bust = "30";
  s.MeasureMisc = "XL";
  s.CategoryBalance[1] = Money::FromCents(1234);
  s.CategoryBalance[20] = Money{1};
  s.CategoryStatus.fill('V');
  s.CategoryStatus[0] = '\0';
  s.CategoryStatus[20] = '+';
  s.CreditCardStatus = "1";
  s.weeklyMinutes = 90;
  s.reserved = std::string(50, '\0');
  s.reserved[0] = 'r';
  s.reserved[49] = '\x7f';
  return s;
}

TEST(StudentRecordBytes, FieldsLieAtTheirOffsetsInTheirEncodings) {
  const std::string bytes = EncodeStudentRecord(FilledStudent());
  ASSERT_EQ(bytes.size(), 600u);
  // Offsets follow from the widths. The number 513 at offset 0 is 01 02 little-endian, and
  // FamilyNumber -1 fills offsets 177 and 178 with ff. The class slots start at 267 with two bytes
  // each, so slot 25 lands at 317 as 02 01 for 258.
  struct Field {
    std::size_t offset;
    std::string expected;
  } fields[] = {
      {0, "\x01\x02"},
      {2, "Abercrombie-Fitzgerald, Marian"},  // cut at 30
      {32, "12 Elm St" + std::string(21, ' ')},
      {62, "Springfield    IL  62701     "},
      {121, "555-0101    555-0102    555-0103    "},
      {165, "10"},  // 100 keeps its first two characters
      {167, "K "},
      {177, "\xff\xff"},
      {179, "AZ  2009likes tap"},
      {267, std::string("\x02\x00\x07\x00", 4)},
      {317, std::string("\x02\x01", 2)},
      {319, "30  "},
      {351, "XL  "},
      {523, std::string(1, '\0') + std::string(19, 'V') + "+1   "},
      {548, std::string("\x5a\x00", 2)},
      {550, "r" + std::string(48, '\0') + "\x7f"},
  };
  for (const Field& f : fields)
    EXPECT_EQ(Hex(bytes.substr(f.offset, f.expected.size())), Hex(f.expected)) << "offset " << f.offset;

  // 12.34 is 123400 ten-thousandths, a little-endian 64-bit integer.
  EXPECT_EQ(Hex(bytes.substr(169, 8)), "08 e2 01 00 00 00 00 00");
  // CategoryBalance starts at 355 with eight bytes per entry, so entry 1 is at 363. Its 21 entries
  // end at 523, where the status letters begin.
  EXPECT_EQ(Hex(bytes.substr(355 + 8, 8)), "08 e2 01 00 00 00 00 00");
  // Money{-5} is five raw ten-thousandths, stored in two's complement.
  EXPECT_EQ(Hex(bytes.substr(259, 8)), "fb ff ff ff ff ff ff ff");
  // 15 June 2009 is day 39979, the IEEE double 0x40E3856000000000.
  EXPECT_EQ(DayFromCivil({2009, 6, 15}), 39979);
  EXPECT_EQ(Hex(bytes.substr(157, 8)), "00 00 00 00 60 85 e3 40");
  EXPECT_EQ(Hex(bytes.substr(251, 8)), "00 00 00 00 60 85 e3 40");
}

TEST(StudentRecordBytes, ReadingAndWritingBackKeepsEveryFieldAndTheReservedBytes) {
  StudentRecord student = FilledStudent();
  // The name and age are first cut to what their slots hold, since decoding can only give back
  // what was written.
  student.StudentName.resize(30);
  student.Age = "10";
  EXPECT_EQ(DecodeStudentRecord(EncodeStudentRecord(student)), student);

  // A record as found on disk comes back byte for byte.
  const std::string onDisk = EncodeStudentRecord(student);
  EXPECT_EQ(EncodeStudentRecord(DecodeStudentRecord(onDisk)), onDisk);

  // A last record cut short reads as completed with zero bytes.
  StudentRecord shortRecord = DecodeStudentRecord(onDisk.substr(0, 40));
  EXPECT_EQ(shortRecord.StudentNumber, 513);
  EXPECT_EQ(shortRecord.reserved, std::string(50, '\0'));
}

TEST(StudentRecordBytes, ANewStudentHasTheRegistrationDefaults) {
  Settings settings;
  settings.defaultCity = "Springfield";
  settings.defaultState = "IL";
  settings.defaultZipCode = "62701";
  const DayNumber today = DayFromCivil({2026, 12, 12});
  const StudentRecord s = NewStudentRecord("Jones, Ann", settings, today);

  EXPECT_EQ(s.StudentNumber, 0);
  EXPECT_EQ(s.StudentName, "Jones, Ann");
  for (const std::string* text : {&s.Address, &s.Guardian, &s.Phone1, &s.Phone2, &s.Phone3, &s.Grade,
                                  &s.Miscellaneous, &s.Bust, &s.Waist, &s.Hips, &s.Inseam, &s.Outseam,
                                  &s.Girth, &s.Height, &s.Size, &s.MeasureMisc})
    EXPECT_EQ(*text, "--");
  EXPECT_EQ(s.City, "Springfield");
  EXPECT_EQ(s.State, "IL");
  EXPECT_EQ(s.PostalCode, "62701");
  EXPECT_EQ(s.BirthDate, today);
  EXPECT_EQ(s.Age, "0");
  EXPECT_EQ(s.Codes, "%");
  EXPECT_EQ(s.YearEnrolled, "2026");
  EXPECT_EQ(s.StudentTuition, Money{});
  EXPECT_EQ(s.FamilyNumber, 0);
  EXPECT_EQ(s.PrevStatementDate, 0);
  EXPECT_EQ(s.classSlots, (std::array<std::int16_t, 26>{}));
  EXPECT_EQ(s.CategoryBalance, (std::array<Money, 21>{}));
  EXPECT_EQ(s.weeklyMinutes, 0);
  // A new student owes nothing, because none of the status letters is '+'.
  EXPECT_FALSE(OwesMoney(s));

  const std::string bytes = EncodeStudentRecord(s);
  EXPECT_EQ(bytes.substr(523, 25), std::string(1, '\0') + std::string(20, 'V') + "    ")
      << "entry 0 a zero byte, the others V, then a blank credit card status";
  EXPECT_EQ(bytes.substr(550), std::string(50, '\0'));
}

// Only a leading lowercase t marks a temporary delete: "tZ" counts but "AtZ" does not, and an
// uppercase T never counts. A Z in second or third place makes the student tuition exempt.
TEST(StudentCodes, FixedMeaningsOfTheCodesAndTheStatusLetters) {
  struct Case {
    const char* codes;
    bool temporarilyDeleted;
    bool tuitionExempt;
  } cases[] = {
      {"%", false, false}, {"t", true, false},   {"tZ", true, true},
      {"AtZ", false, true}, {"T", false, false}, {"", false, false},
  };
  for (const Case& c : cases) {
    StudentRecord s;
    s.Codes = c.codes;
    EXPECT_EQ(IsTemporarilyDeleted(s), c.temporarilyDeleted) << c.codes;
    EXPECT_EQ(IsTuitionExempt(s), c.tuitionExempt) << c.codes;
  }
  // An empty code string stands for every student, written as %.
  EXPECT_EQ(CodesOrAllStudents(""), "%");
  EXPECT_EQ(CodesOrAllStudents("AB"), "AB");

  StudentRecord s;
  s.CategoryStatus.fill('V');
  EXPECT_FALSE(OwesMoney(s));
  // A single '+' among the category status letters is enough to owe money.
  s.CategoryStatus[13] = '+';
  EXPECT_TRUE(OwesMoney(s));

  EXPECT_EQ(AgeText(7), "7");
  EXPECT_EQ(AgeText(100), "10");
}

// RecountClasses stores in slot 0 how many of slots 1 to 25 are nonzero; slots 1, 3 and 25 give 3.
// ClearClasses zeroes every slot, the last included.
TEST(StudentClasses, SlotZeroCountsTheFilledSlots) {
  StudentRecord s;
  s.classSlots[1] = 4;
  s.classSlots[3] = 9;
  s.classSlots[25] = 1;
  RecountClasses(s);
  EXPECT_EQ(ClassCount(s), 3);
  ClearClasses(s);
  EXPECT_EQ(ClassCount(s), 0);
  EXPECT_EQ(s.classSlots[25], 0);
}

}  // namespace
}  // namespace pv::test
