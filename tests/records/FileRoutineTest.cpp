/*
 * Exercises FileRoutine against a shared Session. A closed channel shows a box naming the routine
 * and ends the program with ProgramEnd, while another failure makes it return false with no box.
 * The tests also check how the Open functions set the record counts, how CheckNetworkCounts
 * announces a count changed elsewhere, and the text, beeps and answers of the common boxes. Each
 * test gets a fresh data folder under a temporary program folder.
 */
#include "records/FileRoutine.h"

#include <gtest/gtest.h>

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/DataFiles.h"
#include "records/MessageBoxes.h"

namespace pv::test {
namespace {

struct SessionFixture : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock;
  // Declared after dialogs and clock, so both already exist when the session is constructed from
  // them.
  Session session{dialogs, clock};
  TempFolder folder;
  SessionFixture() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2026-27";
    session.settings.locationNumber = 2;
    // Computed only after the program folder, year name and location number are set, because the
    // data folder is derived from them.
    session.dataFolder = ComputeDataFolder(session.settings);
    std::filesystem::create_directories(session.dataFolder);
  }
};

using FileRoutineTest = SessionFixture;

TEST_F(FileRoutineTest, AClosedChannelNamesTheRoutineAndEndsTheProgram) {
  dialogs.expect("Pavolistra");
  try {
    // The student channel is never opened in this test, so the read fails as a closed channel.
    FileRoutine(session, "mnuRegister_Click frmSRD", [&] { session.studentFile.read(1); });
    FAIL() << "the program should end";
  } catch (const ProgramEnd&) {
  }
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text(), "File must not be open in mnuRegister_Click frmSRD.");
}

TEST_F(FileRoutineTest, AnyOtherFailureStopsTheRoutineQuietlyAndReleasesItsLock) {
  const auto path = session.dataFolder / "CLASS.DAT";
  bool reachedTheEnd = false;
  // The throw leaves the lambda while its RecordFile holds a lock; taking the lock again on a new
  // handle at the end shows that lock was given up.
  bool finished = FileRoutine(session, "Form Load frmClasses", [&] {
    RecordFile classes(path, 80);
    classes.lock(dialogs);
    throw OtherFileError("disk full");
    reachedTheEnd = true;
  });
  EXPECT_FALSE(finished);
  EXPECT_FALSE(reachedTheEnd);
  EXPECT_TRUE(dialogs.shown.empty());
  RecordFile again(path, 80);
  again.lock(dialogs);  // an unexpected file-sharing box would fail the test
}

TEST_F(FileRoutineTest, OpenStudentCountsAndReleasesAnEarlierLock) {
  // Writing record 2 of 600-byte records makes a 1200-byte file, so OpenStudent counts 2.
  RecordFile(session.dataFolder / "STUDENTS.DAT", 600).write(2, "x");
  ASSERT_TRUE(OpenStudent(session));
  EXPECT_EQ(session.studentCount, 2);
  session.studentFile.lock(dialogs);
  EXPECT_TRUE(session.StudentFileLocked());
  // Reopening while the earlier handle holds the lock leaves the student file unlocked.
  ASSERT_TRUE(OpenStudent(session));
  EXPECT_FALSE(session.StudentFileLocked());

  RecordFile trans;
  RecordFile(session.dataFolder / "TRANS.DAT", 330).write(5, "t");
  // OpenTrans opens the caller's RecordFile but records the count on the session: 5 from the
  // 1650-byte file.
  ASSERT_TRUE(OpenTrans(session, trans));
  EXPECT_EQ(session.transactionCount, 5);
}

TEST_F(FileRoutineTest, AnotherWorkstationsNewStudentIsAnnouncedOnce) {
  OpenStudent(session);
  OpenFamily(session);
  session.knownStudentCount = session.studentCount;
  session.knownFamilyCount = session.familyCount;
  session.studentFile.close();
  session.familyFile.close();

  // The student file was empty when the known counts were taken, so one record written through
  // another handle gives a count of 1 against a known 0.
  RecordFile(session.dataFolder / "STUDENTS.DAT", 600).write(1, "added elsewhere");
  dialogs.expect("Network Notice");
  CheckNetworkCounts(session);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text(),
            "A computer on the network has changed the number of student records. Click Ok to Refresh your "
            "database.");
  EXPECT_EQ(session.knownStudentCount, 1);
  // The first notice updated the known count, so the unchanged file raises no second box.
  CheckNetworkCounts(session);
  EXPECT_EQ(dialogs.shown.size(), 1u);

  RecordFile(session.dataFolder / "FAMILY.DAT", 460).write(1, "family elsewhere");
  dialogs.expect("Network Notice");
  CheckNetworkCounts(session);
  EXPECT_EQ(dialogs.shown.back().text(),
            "A computer on the network has changed the number of family records. Click Ok to Refresh your "
            "database.");
  EXPECT_EQ(session.knownFamilyCount, 1);
}

TEST_F(FileRoutineTest, CommonBoxesBeepWhereTheyShouldAndKeepTheAnswer) {
  dialogs.expect("Data Entry Problem");
  MsgDataEntryProblem(session, "You entered an incorrect date.");
  EXPECT_EQ(dialogs.beeps, 2);
  EXPECT_EQ(dialogs.shown.back().lines.at(5), "You entered an incorrect date.");
  EXPECT_EQ(dialogs.shown.back().icon, Icon::Information);

  dialogs.expect("Category Status?", Answer::Yes);
  EXPECT_EQ(AskCategoryPaid(session), Answer::Yes);
  EXPECT_EQ(session.lastAnswer, Answer::Yes);
  EXPECT_EQ(dialogs.shown.back().buttons, Buttons::YesNo);

  dialogs.expect("Data Entry Problem");
  MsgStudentNotFound(session, 42);
  EXPECT_EQ(dialogs.shown.back().lines.front(), "Pavolistra can't find Student 42.");

  dialogs.expect("Data Entry Problem");
  MsgNoStudents(session);
  EXPECT_EQ(dialogs.shown.back().lines.at(5), "Not available - you have NO STUDENTS");
}

}  // namespace
}  // namespace pv::test
