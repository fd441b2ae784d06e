/*
 * Tests the student lookup tables built from the students file: the case-blind name list, the name
 * order and number tables, duplicate-name warnings, locking around the file, rebuilding when
 * another workstation adds a student, finding a record by number and the Find A Student search. A
 * fixture writes student records into a temporary data folder, and scripted dialogs answer and
 * record every message box. Each test loads the tables before looking anything up, because the
 * lookups read session.studentTables.
 */
#include "records/StudentLookup.h"

#include <gtest/gtest.h>

#include "Processes.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/DataFiles.h"
#include "records/FileNames.h"
#include "students/StudentRecord.h"

namespace pv::test {
namespace {

// One student to write; only its number and name differ from a fresh record.
struct Student {
  std::int16_t number;
  std::string name;
};

struct StudentLookupFixture : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  TempFolder folder;
  // Points the session at a year and location under the temporary folder and creates the data
  // folder, so every file the routines open lands there.
  StudentLookupFixture() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2026-27";
    session.settings.locationNumber = 1;
    session.dataFolder = ComputeDataFolder(session.settings);
    std::filesystem::create_directories(session.dataFolder);
  }
  std::filesystem::path studentsPath() const { return session.dataFolder / kStudentsFile.name; }
  static std::string Records(const std::vector<Student>& students) {
    std::string bytes;
    for (const Student& s : students) {
      // Starts from a default new record and overrides only the number, so the records differ in
      // number and name alone.
      StudentRecord record = NewStudentRecord(s.name, Settings{}, 0);
      record.StudentNumber = s.number;
      bytes += EncodeStudentRecord(record);
    }
    return bytes;
  }
  // Replaces the whole file, so record numbers follow the vector's order starting at 1.
  void WriteStudents(const std::vector<Student>& students) { WriteBytes(studentsPath(), Records(students)); }
  std::vector<std::string> NameListTexts() const {
    std::vector<std::string> texts;
    for (const NameListItem& item : session.studentTables.nameList) texts.push_back(item.text);
    return texts;
  }
};

using StudentTablesTest = StudentLookupFixture;

TEST_F(StudentTablesTest, NamesAreInAlphabeticalOrderRegardlessOfCase) {
  WriteStudents({{10, "Smith, Sam"}, {11, "adams, amy"}, {12, " Hidden, Name"}, {13, "Baker, Bob"}});
  LoadStudentTables(session);

  const StudentTables& tables = session.studentTables;
  EXPECT_EQ(NameListTexts(), (std::vector<std::string>{"adams, amy", "Baker, Bob", "Smith, Sam"}))
      << "a name beginning with a blank is left out";
  // Record numbers count from 1 in file order: adams is record 2, Baker record 4, Smith record 1.
  EXPECT_EQ(tables.nameList[0].recordNumber, 2);
  EXPECT_EQ(tables.nameList[1].recordNumber, 4);
  EXPECT_EQ(tables.nameList[2].recordNumber, 1);
  // Index 0 holds no record. " Hidden" (3) leads because the blank sorts first, then adams (2),
  // Baker (4) and Smith (1), with letters compared without regard to case.
  EXPECT_EQ(tables.StudentNameOrder, (std::vector<std::int32_t>{0, 3, 2, 4, 1}))
      << "the full 30-character names, the blank one first";
  // The table is indexed by record number, so slot 0 is unused and slot 3 keeps the hidden
  // student's 12.
  EXPECT_EQ(tables.StudentNumberTable, (std::vector<std::int16_t>{0, 10, 11, 12, 13}));
  // The count includes the hidden student, even though the name list leaves it out.
  EXPECT_EQ(session.studentCount, 4);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(session.studentFile.isOpen()) << "the lock this routine took is let go with the file";
  EXPECT_FALSE(dialogs.busyPointer);

  // The three routines one by one give the same tables.
  const StudentTables together = tables;
  // `tables` refers to session.studentTables, so after this reset it shows what the three separate
  // routines rebuild.
  session.studentTables = {};
  LoadStudents(session);
  MakeSTRecords(session);
  MakeSTNumbers(session);
  EXPECT_EQ(NameListTexts(), (std::vector<std::string>{"adams, amy", "Baker, Bob", "Smith, Sam"}));
  EXPECT_EQ(tables.StudentNameOrder, together.StudentNameOrder);
  EXPECT_EQ(tables.StudentNumberTable, together.StudentNumberTable);
  EXPECT_FALSE(session.studentFile.isOpen());
}

TEST_F(StudentTablesTest, EveryTwoStudentsOfTheSameNameAreWarnedOfNamingTheLaterOne) {
  WriteStudents({{1, "Jones, Ann"}, {2, "Other, Xavier"}, {3, "JONES, ANN"}, {4, "jones, ann"}});
  // Records 1, 3 and 4 spell the same name in different case, which makes three pairs.
  for (int i = 0; i < 3; ++i) dialogs.expect("WARNING!  -  WARNING!  -  WARNING!");
  LoadStudents(session);

  ASSERT_EQ(dialogs.shown.size(), 3u);
  // Three boxes at two beeps each.
  EXPECT_EQ(dialogs.beeps, 6) << "a beep before and after each box";
  EXPECT_EQ(dialogs.shown[0].icon, Icon::Error);
  // The first box covers records 1 and 3 and names record 3's spelling.
  EXPECT_EQ(dialogs.shown[0].lines,
            (std::vector<std::string>{"Pavolistra believes that you have more than one student named",
                                      "JONES, ANN in this studio.", "",
                                      "This is a SERIOUS problem.  You need to immediately change one of",
                                      "the names by using a unique middle initial or a middle name.", "",
                                      "Or, possibly you have accidently registered the same student twice.",
                                      "If so, you need to delete one instance of that student.", "",
                                      "If you do not, then serious data corruption will probably result!", "",
                                      "This is a very serious warning!"}));
  // Records 1 and 3, 1 and 4, 3 and 4.
  EXPECT_EQ(dialogs.shown[1].lines[1], "jones, ann in this studio.");
  EXPECT_EQ(dialogs.shown[2].lines[1], "jones, ann in this studio.");
  EXPECT_FALSE(session.studentFile.isOpen()) << "the warnings come after the file is let go";
}

TEST_F(StudentTablesTest, ALockHeldByTheCallerIsKeptAndAnotherWorkstationsLockIsWaitedFor) {
  WriteStudents({{7, "Able, Ann"}});
  // Opens and locks the file first, so the load finds a lock it did not take and leaves it held.
  OpenStudent(session);
  session.studentFile.lock(dialogs);
  LoadStudentTables(session);
  EXPECT_TRUE(session.StudentFileLocked()) << "a routine releases only the lock it took";
  EXPECT_EQ(session.studentTables.StudentNumberTable, (std::vector<std::int16_t>{0, 7}));
  session.studentFile.close();

  // A lock on the same file held from elsewhere; the rebuild must wait for it rather than read.
  LockHolder other(studentsPath());
  ASSERT_TRUE(other.locked());
  // While the sharing message is up, the other holder writes record 2 and lets go; answering OK
  // then lets the routine go on.
  dialogs.expect("Pavolistra Network File Sharing Message", Answer::Ok, [&] {
    RecordFile(studentsPath(), kStudentsFile.recordLength).write(2, Records({{8, "Baker, Bob"}}));
    other.release();
  });
  MakeSTNumbers(session);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(session.studentTables.StudentNumberTable, (std::vector<std::int16_t>{0, 7, 8}))
      << "the table is built from the file as the other workstation left it";
  EXPECT_EQ(session.studentCount, 2);
}

TEST_F(StudentTablesTest, AnotherWorkstationsNewStudentRebuildsTheTables) {
  WriteStudents({{7, "Able, Ann"}});
  LoadStudentTables(session);
  // Remembering the count lets CheckNetworkCounts notice a change made outside this session.
  session.knownStudentCount = session.studentCount;

  WriteStudents({{7, "Able, Ann"}, {8, "aaron, al"}});
  dialogs.expect("Network Notice");
  // The file now holds two records against one known, so it shows the notice and rebuilds the
  // tables.
  CheckNetworkCounts(session);
  EXPECT_EQ(NameListTexts(), (std::vector<std::string>{"aaron, al", "Able, Ann"}));
  // "aaron" comes before "Able" because case is ignored and "aa" precedes "ab".
  EXPECT_EQ(session.studentTables.StudentNameOrder, (std::vector<std::int32_t>{0, 2, 1}));
  EXPECT_EQ(session.knownStudentCount, 2);
}

using StudentRecordNumTest = StudentLookupFixture;

TEST_F(StudentRecordNumTest, FindsTheRecordOfANumberOrSaysSoUnlessQuiet) {
  WriteStudents({{10, "Smith, Sam"}, {20, "Adams, Amy"}, {30, "Baker, Bob"}});
  LoadStudentTables(session);
  // Gives the 1-based record number: student 30 is the third record.
  EXPECT_EQ(StudentRecordNum(session, 30), 3);
  EXPECT_EQ(StudentRecordNum(session, 10), 1);
  EXPECT_TRUE(dialogs.shown.empty());

  // A true third argument silences the message; 0 still means not found.
  EXPECT_EQ(StudentRecordNum(session, 99, true), 0);
  EXPECT_TRUE(dialogs.shown.empty());

  dialogs.expect("Data Entry Problem");
  EXPECT_EQ(StudentRecordNum(session, 99), 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].lines[0], "Pavolistra can't find Student 99.");
  EXPECT_EQ(dialogs.beeps, 2);
}

using FindAStudentTest = StudentLookupFixture;

TEST_F(FindAStudentTest, PartOfANameWalksTheMatchesInRecordOrder) {
  WriteStudents({{5, "Anderson, Ann"}, {6, "Smith, Bob"}, {7, "SANDERS, Sue"}, {8, "Kim, Alex"}});
  LoadStudentTables(session);

  // "and" matches Anderson and SANDERS but not Smith or Kim, since case is ignored.
  dialogs.expectInput("and");
  // Yes goes on to the next match in record order. After the last match the search reports that
  // there are no more and returns 0.
  dialogs.expect("Found . . .", Answer::Yes);
  dialogs.expect("Found . . .", Answer::Yes);
  dialogs.expect("Data Entry Problem");
  EXPECT_EQ(FindAStudent(session), 0);
  ASSERT_EQ(dialogs.inputsShown.size(), 1u);
  EXPECT_EQ(dialogs.inputsShown[0].title, "Find A Student");
  EXPECT_EQ(dialogs.inputsShown[0].prompt,
            "Enter the Number of the Student or any part of the Name of the Student you want to find.\r\n\r\n"
            "(The search is NOT case sensitive.)");
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.shown[0].lines,
            (std::vector<std::string>{"5 Anderson, Ann", "", "Do you want to continue to search?"}));
  EXPECT_EQ(dialogs.shown[0].buttons, Buttons::YesNo);
  EXPECT_EQ(dialogs.shown[1].lines[0], "7 SANDERS, Sue");
  EXPECT_EQ(dialogs.shown[2].lines[0], "Can't find a Name and.");
  EXPECT_FALSE(session.studentFile.isOpen());

  dialogs.shown.clear();
  dialogs.expectInput("and");
  dialogs.expect("Found . . .", Answer::No);
  // Answering No returns the record number of the student shown, here record 1.
  EXPECT_EQ(FindAStudent(session), 1) << "No ends the search at that student";
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(FindAStudentTest, ANumberShowsThatStudentOrSaysThereIsNone) {
  WriteStudents({{5, "Anderson, Ann"}, {6, "Smith, Bob"}});
  LoadStudentTables(session);

  // A typed number looks up that student number directly and shows a single OK box.
  dialogs.expectInput("6");
  dialogs.expect("Found . . .");
  EXPECT_EQ(FindAStudent(session), 2);
  EXPECT_EQ(dialogs.shown.back().lines, std::vector<std::string>{"6 Smith, Bob"});
  EXPECT_EQ(dialogs.shown.back().buttons, Buttons::Ok);

  dialogs.expectInput("44");
  dialogs.expect("Data Entry Problem");
  EXPECT_EQ(FindAStudent(session), 0);
  EXPECT_EQ(dialogs.shown.back().lines[0], "Pavolistra can't find Student 44.");

  // Cancelled, empty, or out of the range of numbers: nothing more is shown.
  for (std::optional<std::string> answer : {std::optional<std::string>(), std::optional<std::string>(""),
                                            std::optional<std::string>("32001"), std::optional<std::string>("-3")}) {
    // A cancelled input (no value), an empty one, or 32001 or -3 each return 0 without any box.
    dialogs.expectInput(answer);
    EXPECT_EQ(FindAStudent(session), 0);
  }
  // Only the boxes from the "6" and "44" searches were shown.
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_TRUE(dialogs.done());
}

// No students file exists here, so the tables are empty and the search returns 0 before asking
// anything.
TEST_F(FindAStudentTest, WithNoStudentsNothingIsAsked) {
  LoadStudentTables(session);
  EXPECT_EQ(FindAStudent(session), 0);
  EXPECT_TRUE(dialogs.inputsShown.empty());
}

}  // namespace
}  // namespace pv::test
