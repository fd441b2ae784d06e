// Two workstations: while one has the attendance window open, the other's new
// class (with its blank sheet for ATTEND.DAT) waits in the file-in-use box and
// completes once the window is left; neither sheet is harmed.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "AttendanceSchool.h"
#include "attendance/AttendanceCommands.h"
#include "classes/ClassMaintenance.h"
#include "records/RecordFields.h"

namespace pv::test {
namespace {

struct AttendanceTwoWorkstations : AttendanceSchool {};

TEST_F(AttendanceTwoWorkstations, ANewClassWaitsForTheAttendanceWindow) {
  WriteStudentFile({Student(7, "Abel, Ann", {1})});
  WriteClasses({Class(1, "Mon", 1)});
  WriteSheets({SheetOf({7}, 3)});
  ClassWindowState state;
  ASSERT_TRUE(StartNewClass(session, state));  // workstation B starts a class 2
  ASSERT_EQ(state.current, 2);

  int held[2], leave[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(leave), 0);
  const pid_t a = fork();
  if (a == 0) {
    // Workstation A: the window open, a mark typed and saved, then held until told to leave.
    ScriptedDialogs aDialogs;
    FixedClock aClock;
    Session aSession{aDialogs, aClock};
    aSession.dataFolder = session.dataFolder;
    AttendanceFiles aFiles;
    if (!OpenAttendanceFiles(aSession, aFiles)) _exit(1);
    std::optional<ShownClass> shown = LoadShownClass(aSession, aFiles, 1);
    std::vector<std::vector<std::string>> cells(1, std::vector<std::string>(kSheetDates));
    cells[0][0] = "P";
    if (!shown || !SaveAttendance(aSession, aFiles, *shown, cells)) _exit(2);
    char c = 'h';
    if (write(held[1], &c, 1) != 1) _exit(3);
    if (read(leave[0], &c, 1) != 1) _exit(4);
    CloseAttendanceFiles(aSession, aFiles);
    _exit(0);
  }
  ASSERT_GT(a, 0);
  char c = 0;
  ASSERT_EQ(read(held[0], &c, 1), 1);

  int status = -1;
  // The box shows while A holds the files; after Ok (once A has left) the save goes on.
  dialogs.expect("Pavolistra Network File Sharing Message", Answer::Ok, [&] {
    char go = 'l';
    ASSERT_EQ(write(leave[1], &go, 1), 1);
    waitpid(a, &status, 0);
  });
  state.changed = true;
  ClassEntry entry{"Tue", "5:00P-6:00", "Jazz", "Bo Lee", "2", "60", ""};
  EXPECT_EQ(SaveIt(session, state, entry), SaveResult::Saved);
  EXPECT_TRUE(dialogs.done());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  EXPECT_EQ(SheetAt(1).substr(385, 2), "P ");
  EXPECT_EQ(GetInt16(SheetAt(1), 275), 7);
  EXPECT_EQ(Sheet(2), BlankSheet());
  EXPECT_EQ(AttendBytes().size(), 2 * kAttendanceSheetLength);
  for (int fd : {held[0], held[1], leave[0], leave[1]}) close(fd);
}

}  // namespace
}  // namespace pv::test
