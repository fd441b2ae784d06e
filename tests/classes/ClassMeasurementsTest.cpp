// The measurements grid's rows, read whole or a megabyte at a time.
#include "classes/ClassMeasurements.h"

#include <gtest/gtest.h>

#include "StudentFileBytes.h"
#include "TempFolder.h"
#include "records/SharedFile.h"

namespace pv::test {
namespace {

TEST(ClassMeasurements, RowsAreTheSameReadWholeOrInChunksAcrossTheirBoundaries) {
  // 2,000 students: more than three megabyte chunks; every seventh in class 4,
  // some in it twice.
  std::string bytes;
  for (int n = 1; n <= 2000; ++n) {
    StudentRecord s;
    s.StudentNumber = static_cast<std::int16_t>(n);
    s.StudentName = "Student " + std::to_string(3000 - n);
    if (n % 7 == 0) s.classSlots = {1, 4};
    if (n % 49 == 0) s.classSlots = {2, 4, 4};
    if (n % 5 == 0) s.classSlots[25] = 4;  // the last slot counts too
    s.Bust = std::to_string(n % 100);
    bytes += EncodeStudentRecord(s);
  }
  const std::vector<MeasureRow> whole = BuildMeasureGrid(bytes, 4);
  TempFolder folder;
  WriteBytes(folder / "STUDENTS.DAT", bytes + "short");  // a short last record holds no slots
  RecordFile file(folder / "STUDENTS.DAT", kStudentRecordLength);
  const std::vector<MeasureRow> read = ReadMeasureGrid(file, 4);
  ASSERT_EQ(read.size(), whole.size());
  ASSERT_EQ(whole.size(), 2000u / 7 + 2000 / 5 - 2000 / 35);
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].student, whole[i].student);
    EXPECT_EQ(read[i].recordNum, read[i].studentNumber);  // record n holds student n
    EXPECT_EQ(read[i].values, whole[i].values);
  }
  EXPECT_EQ(whole.front().student, "Student 1000             2000");  // ordered by the row's text
  EXPECT_EQ(whole.front().values[0], "0   ");
}

}  // namespace
}  // namespace pv::test
