// The whole start-up pass with the real boxes and windows, while another
// workstation holds the student file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

#include "ModalWatcher.h"
#include "Processes.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileNames.h"
#include "records/QtDialogs.h"
#include "startup/FirstRun.h"
#include "startup/QtStartupWindows.h"
#include "startup/Startup.h"
#include "startup/frmMain.h"
#include "tools/ReminderFile.h"
#include "tools/frmReminder.h"

namespace pv {
namespace {

// Builds one 600-byte student record of spaces, with the birth day encoded at offset 157 and 52
// zero bytes at offset 267. After start-up, the test reads two characters at offset 165.
std::string StudentBornOn(DayNumber birth) {
  std::string record(600, ' ');
  record.replace(157, 8, EncodeDay(birth));
  record.replace(267, 52, std::string(52, '\0'));  // no classes
  return record;
}

TEST(QtStartup, WaitsForAStudentFileHeldByAnotherWorkstationThenStarts) {
  test::TempFolder folder;
  setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
  // The clock reads 9:00 on 12 December 2026, which fixes the ages checked below.
  test::FixedClock clock{{{2026, 12, 12}, 9, 0, 0}};
  QtDialogs dialogs(clock);
  Session session(dialogs, clock);
  session.settingsPath = folder / "PVWSTUD.INI";
  ASSERT_TRUE(InstallIfMissing(session, folder / "pv"));
  // A Practice Year of these two students alone.
  const auto practice = folder / "pv" / kPracticeYear / "STUDIO1";
  // The Practice Year's location 1 folder is emptied, and its students file is rewritten with just
  // these two records.
  std::filesystem::remove_all(practice);
  std::filesystem::create_directories(practice);
  const auto students = practice / kStudentsFile.name;
  test::WriteBytes(students, StudentBornOn(DayFromCivil({2012, 2, 29})) + StudentBornOn(DayFromCivil({2015, 6, 1})));

  // A second process holds the students file, so start-up has to show the in-use box and wait.
  test::LockHolder other(students);
  ASSERT_TRUE(other.locked());
  std::vector<QString> boxes;
  // Every modal window reaches this callback. Message boxes are recorded as title and text, then
  // their Ok is clicked. When the second box appears, the holding process is killed, so the retry
  // after that Ok finds the file free.
  ModalWatcher watcher([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return;
    boxes.push_back(box->windowTitle() + "|" + box->text());
    if (boxes.size() == 2) other.killHard();  // the other workstation goes away
    box->button(QMessageBox::Ok)->click();
  });

  QtStartupWindows windows;
  // The access-level window is replaced by one that grants read and write without showing
  // anything.
  windows.askAccessLevel = [](Session& s) { s.accessMode = AccessMode::ReadWrite; };
  session.settings = Settings{};
  Main(session, windows);

  const QString inUse =
      "Pavolistra Network File Sharing Message|The file which you are requesting is in use by another computer and "
      "cannot be accessed.\n\nPlease, wait until it is released.\n\nAfter waiting, click Ok to try again.\n\n"
      "Thank you.";
  const QString access =
      "Network Access|You have both READ and WRITE network access.  This means that you can look at and can change "
      "any student/income/class data this session.";
  // There must be two in-use boxes, one per retry while the lock was held, then the network access
  // box.
  EXPECT_EQ(boxes, (std::vector<QString>{inUse, inUse, access})) << "each Ok retries while the file is held";
  ASSERT_NE(windows.mainWindow(), nullptr);
  EXPECT_TRUE(windows.mainWindow()->isVisible());
  EXPECT_EQ(windows.mainWindow()->windowTitle(), "Pavolistra Network Version, for 0000-00, Location 1");
  const std::string bytes = test::ReadBytes(students);
  // The two digits at offset 165 match each student's age on the clock's date: 14 for the leap-day
  // birth of 2012, and 11 for 1 June 2015.
  EXPECT_EQ(bytes.substr(165, 2), "14");
  EXPECT_EQ(bytes.substr(600 + 165, 2), "11");
  EXPECT_FALSE(dialogs.progress().visible());
  EXPECT_TRUE(session.familyFile.isOpen());
}

// Start-up with a reminder for 12 December of another year, or for the 11th.
TEST(QtStartup, AReminderDueTodayOpensTheReminderWindowOverTheMainWindow) {
  // A reminder dated the 12th falls on the clock's day and month in an earlier year and must open.
  // One dated the 11th must not.
  for (const int day : {12, 11}) {
    SCOPED_TRACE(day);
    test::TempFolder folder;
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    test::ScriptedDialogs dialogs;
    test::FixedClock clock{{{2026, 12, 12}, 9, 0, 0}};
    Session session(dialogs, clock);
    session.settingsPath = folder / "PVWSTUD.INI";
    ASSERT_TRUE(InstallIfMissing(session, folder / "pv"));
    test::WriteBytes(folder / "pv" / kReminderFile.name,
                     EncodeReminder({DayFromCivil({1999, 12, day}), "Order the recital costumes"}));

    QtStartupWindows windows;
    int accessDialogs = 0;
    // Counting the calls checks that start-up asks for the access level exactly once.
    windows.askAccessLevel = [&](Session& s) {
      ++accessDialogs;
      s.accessMode = AccessMode::ReadWrite;
    };
    dialogs.expect("Network Access");
    session.settings = Settings{};
    Main(session, windows);
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(accessDialogs, 1);

    frmReminder* shown = nullptr;
    // Looks among Qt's top-level widgets for a reminder window that is visible.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* r = qobject_cast<frmReminder*>(w); r && r->isVisible()) shown = r;
    if (day == 12) {
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->windowTitle(), "Pavolistra Reminds You . . .");
      // While the reminder is open, the main window is disabled. Rejecting the reminder and
      // processing events enables the main window again.
      EXPECT_FALSE(windows.mainWindow()->isEnabled());
      shown->reject();  // Esc
      QCoreApplication::processEvents();
      EXPECT_TRUE(windows.mainWindow()->isEnabled());
    } else {
      EXPECT_EQ(shown, nullptr);
      EXPECT_TRUE(windows.mainWindow()->isEnabled());
    }
    // The family file that Main left open is closed before this pass's temporary folder goes out
    // of scope.
    session.familyFile.close();
  }
}

}  // namespace
}  // namespace pv
