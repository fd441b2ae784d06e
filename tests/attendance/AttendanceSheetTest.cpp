// The attendance sheet record byte for byte, and ATTEND.DAT read past its end.
#include <gtest/gtest.h>

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "attendance/AttendanceSheet.h"
#include "records/FileNames.h"

namespace pv::test {
namespace {

// Builds a raw byte string so binary fields compare exactly; {0x34, 0x12} is 0x1234 stored low
// byte first.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

// The record is 55 five-character dates (bytes 0–274), then 55 little-endian int16 student numbers
// (275–384), then 55 × 55 two-character marks (385–6434), 6435 bytes in all. Marks are indexed
// [date][student], and the offset is 385 + 2 × (date × 55 + student).
TEST(AttendanceSheetTest, FieldsLieAtTheirOffsets) {
  AttendanceSheet sheet = BlankSheet();
  sheet.ClassDates[0] = "09/01";
  sheet.ClassDates[1] = "09/08";
  sheet.ClassDates[54] = "12/29";
  sheet.StudentNumbers[0] = 0x1234;
  sheet.StudentNumbers[1] = -2;
  sheet.StudentNumbers[54] = 300;
  sheet.Marks[0][0] = "P ";
  sheet.Marks[0][1] = "AB";
  sheet.Marks[2][3] = "T ";   // student slot 3, date slot 2
  sheet.Marks[1][0] = "X ";   // student slot 0, date slot 1: right after date slot 0's 55 marks
  sheet.Marks[54][54] = "ZZ";

  const std::string bytes = EncodeAttendanceSheet(sheet);
  ASSERT_EQ(bytes.size(), 6435u);
  EXPECT_EQ(bytes.substr(0, 10), "09/0109/08");
  EXPECT_EQ(bytes.substr(10, 5), "00/00");
  EXPECT_EQ(bytes.substr(270, 5), "12/29");
  // -2 is stored as its two's complement, FE FF.
  EXPECT_EQ(bytes.substr(275, 4), Bytes({0x34, 0x12, 0xFE, 0xFF}));
  EXPECT_EQ(bytes.substr(279, 2), Bytes({0, 0}));
  // Student slot 54 sits at 275 + 2 × 54 = 383, and 300 is 0x012C.
  EXPECT_EQ(bytes.substr(383, 2), Bytes({0x2C, 0x01}));
  EXPECT_EQ(bytes.substr(385, 4), "P AB");
  EXPECT_EQ(bytes.substr(389, 2), "  ");
  EXPECT_EQ(bytes.substr(611, 2), "T ");   // 385 + 2 x (3 + 55 x 2)
  EXPECT_EQ(bytes.substr(495, 2), "X ");   // 385 + 2 x 55
  EXPECT_EQ(bytes.substr(6433, 2), "ZZ");  // the record's last two bytes
  EXPECT_EQ(MarkOffset(3, 2), 611u);
  EXPECT_EQ(MarkOffset(54, 54), 6433u);

  // Decoding the encoded bytes gives back the same sheet, so no field is lost in the round trip.
  EXPECT_EQ(DecodeAttendanceSheet(bytes), sheet);
}

// A blank sheet has every date "00/00", every student number 0 as zero bytes, and every mark as
// spaces.
TEST(AttendanceSheetTest, BlankSheetIsFreeDatesNoStudentsAndBlankMarks) {
  const std::string bytes = EncodeAttendanceSheet(BlankSheet());
  std::string expected;
  for (int d = 0; d < 55; ++d) expected += "00/00";
  expected += std::string(110, '\0');
  expected += std::string(6050, ' ');
  EXPECT_EQ(bytes, expected);
}

TEST(AttendanceSheetTest, FreeDateSlots) {
  // Free covers more than "00/00": an all-space slot, an empty string and "0000 " count as free
  // too, while a short date like "1/2  " counts as set.
  for (const char* date : {"00/00", "     ", "", "0000 "}) EXPECT_TRUE(IsFreeDate(date)) << '"' << date << '"';
  for (const char* date : {"09/08", "12/31", "1/2  "}) EXPECT_FALSE(IsFreeDate(date)) << '"' << date << '"';
}

struct AttendanceFileTest : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  TempFolder folder;

  // Each test gets its own empty TempFolder as the data folder.
  void SetUp() override { session.dataFolder = folder.path(); }
};

// Writing sheet 3 into an empty file leaves the file three records long. Records 1 and 2, and any
// record past the end, read as BlankSheet.
TEST_F(AttendanceFileTest, SheetsPastTheEndAndInGapsReadBlank) {
  AttendanceSheet sheet = BlankSheet();
  sheet.ClassDates[0] = "10/06";
  sheet.StudentNumbers[0] = 17;
  sheet.Marks[0][0] = "P ";
  {
    RecordFile attend;
    OpenAttendanceFile(session, attend);  // created empty
    EXPECT_EQ(attend.count(), 0);
    EXPECT_EQ(ReadSheet(attend, 1), BlankSheet());
    WriteSheet(attend, 3, sheet);
    attend.close();
  }
  // 3 × 6435 = 19305 bytes: the gap records are written out, not left missing.
  EXPECT_EQ(ReadBytes(folder / kAttendFile.name).size(), 3u * 6435u);

  RecordFile attend;
  OpenAttendanceFile(session, attend);
  EXPECT_EQ(attend.count(), 3);
  EXPECT_EQ(ReadSheet(attend, 3), sheet);
  EXPECT_EQ(ReadSheet(attend, 1), BlankSheet());  // the gap the write left
  EXPECT_EQ(ReadSheet(attend, 4), BlankSheet());  // past the end
  EXPECT_EQ(ReadSheet(attend, 40), BlankSheet());
  // None of these reads or writes shows a box.
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace pv::test
