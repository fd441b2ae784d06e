// The folders the data tool writes must pass the folder check as they are,
// and a single changed byte must not. These run once the writer writes data.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "dataset/DataSet.h"
#include "dataset/FolderCheck.h"
#include "records/FileNames.h"
#include "students/StudentRecord.h"

namespace pv {
namespace {

const DayNumber kToday = DayFromCivil({2024, 11, 15});

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::filesystem::path StudentsFile(const std::filesystem::path& programFolder, const std::string& year) {
  return programFolder / year / "STUDIO1" / kStudentsFile.name;
}

TEST(GeneratedFoldersTest, ThePracticeYearIsConsistent) {
  test::TempFolder folder;
  WritePracticeYear(folder.path(), kToday);
  if (!std::filesystem::exists(StudentsFile(folder.path(), kPracticeYear))) GTEST_SKIP() << "no data set writer yet";
  EXPECT_EQ(Joined(CheckProgramFolder(folder.path())), "");
}

TEST(GeneratedFoldersTest, AFullSizeSchoolIsConsistent) {
  test::TempFolder folder;
  DataSetRequest request;
  request.size = {32000, 10000, 2000};
  request.today = kToday;
  WriteSchool(folder.path(), "2024-25", 1, request);
  if (!std::filesystem::exists(StudentsFile(folder.path(), "2024-25"))) GTEST_SKIP() << "no data set writer yet";
  EXPECT_EQ(Joined(CheckProgramFolder(folder.path())), "");
}

// A balance may be anything after "Change Status" and later postings, but
// never other than 0 under "V", "Z" or "P".
TEST(GeneratedFoldersTest, OneChangedByteOfABalanceAtZeroIsFound) {
  test::TempFolder folder;
  DataSetRequest request;
  request.size = {300, 100, 20};
  request.seed = 7;
  request.today = kToday;
  WriteSchool(folder.path(), "2024-25", 1, request);
  const std::filesystem::path students = StudentsFile(folder.path(), "2024-25");
  if (!std::filesystem::exists(students)) GTEST_SKIP() << "no data set writer yet";
  ASSERT_EQ(Joined(CheckProgramFolder(folder.path())), "");

  // The lowest byte of record 1's first CategoryBalance whose status is "V",
  // "Z" or "P".
  std::string bytes = test::ReadBytes(students);
  std::size_t category = 1;
  while (category <= 20 && std::string_view("VZP").find(bytes[523 + category]) == std::string_view::npos) ++category;
  ASSERT_LE(category, 20u);
  const std::size_t at = 355 + 8 * category;
  bytes[at] = static_cast<char>(bytes[at] ^ 1);
  test::WriteBytes(students, bytes);
  const std::string report = Joined(CheckProgramFolder(folder.path()));
  const std::int16_t number = DecodeStudentRecord(std::string_view(bytes).substr(0, kStudentRecordLength)).StudentNumber;
  EXPECT_NE(report.find("2024-25/STUDIO1/STUDENTS.DAT record 1 (student " + std::to_string(number) + "): "),
            std::string::npos)
      << report;
}

}  // namespace
}  // namespace pv
