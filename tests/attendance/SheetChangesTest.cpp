// The attendance window's changes to a sheet, checked in ATTEND.DAT's bytes.
#include <gtest/gtest.h>

#include "AttendanceSchool.h"
#include "attendance/AttendanceCommands.h"
#include "attendance/SheetChanges.h"
#include "records/RecordFields.h"
#include "records/StudentLookup.h"

namespace pv::test {
namespace {

// Gives each (student slot, date) a mark of its own, letter by slot then letter by date mod 26 (s
// = 1, d = 27 gives "BB"), so a moved row can be traced by its marks.
std::string MarkOf(int s, int d) { return std::string(1, static_cast<char>('A' + s)) + static_cast<char>('A' + d % 26); }

// The attendance files stay open through each test. Class 1's loaded sheet is kept in `shown`,
// which the commands change along with ATTEND.DAT.
struct SheetChangesTest : AttendanceSchool {
  ShownClass shown;

  // Class 1 with students 7 (Cole), 12 (Abel) and 15 (Baker) in that order,
  // each with marks of its own under all 55 dates.
  void SetUp() override {
    // Adams is in no class, so he is the student the add tests can take in.
    WriteStudentFile({Student(7, "Cole, Cy", {1}), Student(12, "Abel, Ann", {1}), Student(15, "Baker, Bo", {1}),
                      Student(20, "Adams, Al")});
    // Class 2 has no students so far; the initialize test fills it.
    WriteClasses({Class(1, "Mon", 3), Class(2, "Tue", 0)});
    AttendanceSheet sheet = SheetOf({7, 12, 15}, 55);
    for (int d = 0; d < kSheetDates; ++d)
      for (int s = 0; s < 3; ++s) sheet.Marks[d][s] = MarkOf(s, d);
    WriteSheets({sheet});
    ASSERT_TRUE(OpenAttendanceFiles(session, files));
    std::optional<ShownClass> loaded = LoadShownClass(session, files, 1);
    ASSERT_TRUE(loaded);
    shown = *loaded;
  }
  // Every scripted box and input must have been used by the end of each test.
  void TearDown() override { EXPECT_TRUE(dialogs.done()); }

  // These read from ATTEND.DAT itself rather than from `shown`, so the checks see what was saved.
  std::int16_t NumberAt(int slot) const { return GetInt16(SheetAt(1), 275 + 2 * static_cast<std::size_t>(slot)); }
  std::string MarkAt(int slot, int date) const { return SheetAt(1).substr(MarkOffset(slot, date), 2); }
};

TEST_F(SheetChangesTest, AddStudentSortsTheRowsAndEachTakesItsMarks) {
  // The scripted input supplies the student number, and the Yes confirms the add.
  dialogs.expectInput("20");
  dialogs.expect("Add A Student", Answer::Yes);
  ASSERT_TRUE(AddAttendanceStudent(session, files, shown));
  EXPECT_EQ(dialogs.inputsShown.back().prompt,
            "Enter the number of the student you wish to add to this Class Attendance Report.\r\n\r\n"
            "(There are 3 students in this file.  The max is 55.)");
  EXPECT_EQ(dialogs.shown.back().text(), "Add Al Adams to this file?");
  // Abel 12, Adams 20, Baker 15, Cole 7 by their 20-character names.
  const std::int16_t order[] = {12, 20, 15, 7};
  const int from[] = {1, -1, 2, 0};  // the slot each row's marks came from
  // A from value of -1 marks the new row, whose marks must all be blank ("  ").
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(NumberAt(slot), order[slot]) << slot;
    for (int d = 0; d < kSheetDates; ++d)
      ASSERT_EQ(MarkAt(slot, d), from[slot] < 0 ? "  " : MarkOf(from[slot], d)) << slot << " " << d;
  }
  // Only four students are present, so slot 4 stays 0.
  EXPECT_EQ(NumberAt(4), 0);
}

TEST_F(SheetChangesTest, AddStudentRefusals) {
  dialogs.expectInput("12");
  dialogs.expect("Data Entry Problem");
  EXPECT_FALSE(AddAttendanceStudent(session, files, shown));
  EXPECT_NE(dialogs.shown.back().text().find("The student is already in the file."), std::string::npos);
  dialogs.expectInput("99");
  dialogs.expect("Data Entry Problem");
  EXPECT_FALSE(AddAttendanceStudent(session, files, shown));
  EXPECT_NE(dialogs.shown.back().text().find("can't find Student 99."), std::string::npos);
  // Empty, zero or out-of-range input returns false with no box at all, since none is queued.
  for (const char* answer : {"", "0", "32001"}) {
    dialogs.expectInput(answer);
    EXPECT_FALSE(AddAttendanceStudent(session, files, shown));
  }
  dialogs.expectInput("20");
  dialogs.expect("Add A Student", Answer::No);
  EXPECT_FALSE(AddAttendanceStudent(session, files, shown));
  // Answering No leaves the file unchanged, so slot 3 is still free.
  EXPECT_EQ(NumberAt(3), 0);

  // With 55 students the box comes before any question.
  for (int s = 0; s < kSheetStudents; ++s) shown.sheet.StudentNumbers[s] = static_cast<std::int16_t>(100 + s);
  dialogs.expect("Data Entry Problem");
  EXPECT_FALSE(AddAttendanceStudent(session, files, shown));
  EXPECT_NE(dialogs.shown.back().text().find("The 55 maximum has been reached."), std::string::npos);
}

// Slots 3–54 are filled with students 103–154 marked P. Deleting 12 from slot 1 moves every later
// row up one with its marks, so 15 goes to slot 1 and 154 to slot 53. Slot 54 becomes 0 with blank
// marks, which leaves 54 filled.
TEST_F(SheetChangesTest, DeleteFromAFullSheetFreesSlot55) {
  AttendanceSheet full = shown.sheet;
  for (int s = 3; s < kSheetStudents; ++s) {
    full.StudentNumbers[s] = static_cast<std::int16_t>(100 + s);
    for (int d = 0; d < kSheetDates; ++d) full.Marks[d][s] = "P ";
  }
  WriteSheets({full});
  shown.sheet = full;
  dialogs.expectInput("12");
  dialogs.expect("Delete A Student", Answer::Yes);
  ASSERT_TRUE(DeleteAttendanceStudent(session, files, shown));
  EXPECT_EQ(dialogs.shown.back().text(), "Remove Abel, Ann from this file?");
  EXPECT_EQ(NumberAt(0), 7);
  EXPECT_EQ(NumberAt(1), 15);
  EXPECT_EQ(MarkAt(1, 4), MarkOf(2, 4));
  EXPECT_EQ(NumberAt(53), 154);
  EXPECT_EQ(NumberAt(54), 0);
  for (int d = 0; d < kSheetDates; ++d) ASSERT_EQ(MarkAt(54, d), "  ");
  EXPECT_EQ(FilledCount(Sheet(1)), 54);

  // A number no current student has goes without a question.
  dialogs.expectInput("154");
  ASSERT_TRUE(DeleteAttendanceStudent(session, files, shown));
  // Student 12 was removed above, so it is no longer found.
  dialogs.expectInput("12");
  dialogs.expect("Data Entry Problem");
  EXPECT_FALSE(DeleteAttendanceStudent(session, files, shown));
  EXPECT_NE(dialogs.shown.back().text().find("Can't find that student in this file."), std::string::npos);
}

// Ten dates leave slot 10 (bytes 50–54) as the first free slot, and the added date goes there.
TEST_F(SheetChangesTest, ClassDatesAddedAndChangedAtTheirSlots) {
  AttendanceSheet sheet = SheetOf({7, 12, 15}, 10);
  WriteSheets({sheet});
  shown.sheet = sheet;
  dialogs.expectInput("10/24");
  ASSERT_TRUE(AddAttendanceDate(session, files, shown));
  EXPECT_EQ(SheetAt(1).substr(5 * 10, 5), "10/24");
  EXPECT_EQ(SheetAt(1).substr(5 * 11, 5), "00/00");

  dialogs.expectInput("12:9/1");
  ASSERT_TRUE(ChangeAttendanceDate(session, files, shown));
  EXPECT_EQ(SheetAt(1).substr(5 * 11, 5), "2:9/1");

  const struct {
    const char* typed;
    const char* sentence;
  } refused[] = {{"13/01", "Incorrect Attendance Date Format."}, {"1/1", "Incorrect Attendance Date Format."},
                 {"00/10", "Incorrect Attendance Date Format."}, {"10-24", "Incorrect Attendance Date Format."}};
  // The snapshot is taken after the accepted edits, so each refusal below must leave the bytes
  // unchanged.
  const std::string before = SheetAt(1);
  for (const auto& c : refused) {
    dialogs.expectInput(c.typed);
    dialogs.expect("Data Entry Problem");
    EXPECT_FALSE(AddAttendanceDate(session, files, shown)) << c.typed;
  }
  dialogs.expectInput("3:0901");
  dialogs.expect("Data Entry Problem");
  EXPECT_FALSE(ChangeAttendanceDate(session, files, shown));
  EXPECT_NE(dialogs.shown.back().text().find("Incorrect Attendance Date Format\r\n"), std::string::npos);
  // An empty answer and slots outside 1..55 return false without a box.
  for (const char* nothing : {"", "0:09/01", "56:09/01"}) {
    dialogs.expectInput(nothing);
    EXPECT_FALSE(ChangeAttendanceDate(session, files, shown)) << nothing;
  }
  EXPECT_EQ(SheetAt(1), before);
}

// The names run in reverse file order, so Name00 is student 159, and the first 55 by name are 159
// down to 105. Aaron would sort first but holds class 2 only in slot 16, so slot 0 holding 159
// shows that slot is not read. Student 301 lists class 1 twice and so fills two rows.
TEST_F(SheetChangesTest, InitializeFillsNameOrderFromSlotsOneToFifteenAndStopsAt55) {
  std::vector<StudentRecord> students;
  // 60 students of class 2 (names in reverse file order), one more holding it in slot 16 only.
  for (int i = 0; i < 60; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "Name%02d, X", 59 - i);
    students.push_back(Student(static_cast<std::int16_t>(100 + i), name, {2}));
  }
  StudentRecord late = Student(300, "Aaron, A");
  late.classSlots[16] = 2;
  students.push_back(late);
  StudentRecord twice = Student(301, "Aaa, A", {1, 1});
  students.push_back(twice);
  // The files are closed before the student and class files are rewritten, then opened again.
  CloseAttendanceFiles(session, files);
  WriteStudentFile(students);
  WriteClasses({Class(1, "Mon", 1), Class(2, "Tue", 60)});
  ASSERT_TRUE(OpenAttendanceFiles(session, files));

  dialogs.expect("Attendance WARNING!", Answer::Yes);
  dialogs.expect("Done . . .");
  // Class 0 initializes every class, behind a warning box whose default answer is No.
  ASSERT_TRUE(InitializeAttendance(session, files, 0));
  EXPECT_EQ(dialogs.shown.back().text(), "All classes have been initialized.");
  const MessageBox& warning = dialogs.shown[dialogs.shown.size() - 2];
  EXPECT_EQ(warning.defaultButton, Answer::No);
  EXPECT_EQ(warning.icon, Icon::Warning);
  // There is one sheet for each of the two classes.
  ASSERT_EQ(AttendBytes().size(), 2 * kAttendanceSheetLength);
  const std::string two = SheetAt(2);
  for (int s = 0; s < kSheetStudents; ++s)  // Name00 is student 159, Name01 158, ...
    ASSERT_EQ(GetInt16(two, 275 + 2 * static_cast<std::size_t>(s)), 159 - s) << s;
  // Dates are reset to free as well.
  EXPECT_EQ(two.substr(0, 5), "00/00");
  // Placed once for each slot that holds the class; the old marks are gone.
  EXPECT_EQ(GetInt16(SheetAt(1), 275), 301);
  EXPECT_EQ(GetInt16(SheetAt(1), 277), 301);
  EXPECT_EQ(GetInt16(SheetAt(1), 279), 0);
  EXPECT_EQ(SheetAt(1).substr(MarkOffset(0, 0), 2), "  ");

  dialogs.expect("Attendance WARNING!", Answer::Yes);
  dialogs.expect("Done . . .");
  // Class number 1 initializes only that class.
  ASSERT_TRUE(InitializeAttendance(session, files, 1));
  EXPECT_EQ(dialogs.shown.back().text(), " initialized.");
  dialogs.expect("Attendance WARNING!", Answer::No);
  // Answering No at the warning does nothing and returns false.
  EXPECT_FALSE(InitializeAttendance(session, files, 1));
}

TEST_F(SheetChangesTest, NamesComeFromTheStudentFileAsItIsNow) {
  // The tables were built before another workstation's permanent delete moved
  // the records: record 2 now holds another student.
  CloseAttendanceFiles(session, files);
  // The tables are built from the four-student file; the rewrite then leaves student 12 out, so
  // record 2 holds 15.
  LoadStudentTables(session);
  WriteStudentFile({Student(7, "Cole, Cy", {1}), Student(15, "Baker, Bo", {1}), Student(20, "Adams, Al")});
  ASSERT_TRUE(OpenAttendanceFiles(session, files));
  dialogs.expect("Data Entry Problem");
  dialogs.expect("Data Entry Problem");
  dialogs.expect("Class 1 Attendance");
  // The two Data Entry Problem boxes come before the class box, in the order queued above.
  std::optional<ShownClass> loaded = LoadShownClass(session, files, 1);
  ASSERT_TRUE(loaded);
  // The name and number fill one width with the number right-aligned, so 7 and 15 end in the same
  // column.
  EXPECT_EQ(RowLabel(loaded->students[0]), "Cole, Cy                7");
  // A number the student file no longer holds is labeled as missing rather than being given
  // another student's name.
  EXPECT_EQ(RowLabel(loaded->students[1]), "* No Such Student 12");
  EXPECT_EQ(RowLabel(loaded->students[2]), "Baker, Bo              15");
}

// The cases read as present first, absent second: (2, 1) gives 2/3 = 66.7 and (5, 0) gives 100.0.
// With both zero the result is "0" without a decimal.
TEST(AttendancePercentage, OneDecimalOrZero) {
  EXPECT_EQ(AttendancePercentage(2, 1), "66.7");
  EXPECT_EQ(AttendancePercentage(0, 4), "0.0");
  EXPECT_EQ(AttendancePercentage(0, 0), "0");
  EXPECT_EQ(AttendancePercentage(5, 0), "100.0");
}

}  // namespace
}  // namespace pv::test
