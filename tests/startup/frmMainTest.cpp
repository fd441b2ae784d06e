// The Main Window's caption and its refusal of a second copy; the guard that
// ends the program from a window command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QLabel>
#include <cstdlib>

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileErrors.h"
#include "records/OsFile.h"
#include "startup/CommandLine.h"
#include "startup/QtProgramEnd.h"
#include "startup/QtStartupWindows.h"
#include "startup/frmMain.h"
#include "tools/frmCode.h"

namespace pv {
namespace {

// Each test gets its own runtime folder, so the copy-of-the-program lock is its own.
class frmMainTest : public ::testing::Test {
 protected:
  frmMainTest() {
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) oldRuntime_ = old;
    setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
    session.settings.yearName = "2008-09";
    session.settings.locationNumber = 2;
    session.settings.schoolName = "Acad\xE9mie de Danse";
  }
  ~frmMainTest() override {
    setenv("XDG_RUNTIME_DIR", oldRuntime_.c_str(), 1);
    QCoreApplication::setApplicationName(QString());
  }

  test::TempFolder runtime_;
  std::string oldRuntime_;
  test::ScriptedDialogs dialogs;
  test::FixedClock clock;
  Session session{dialogs, clock};
};

TEST_F(frmMainTest, ShowsTheYearLocationAndSchool) {
  QtStartupWindows windows;
  windows.showMainWindow(session);
  frmMain* main = windows.mainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->objectName(), "frmMain");
  EXPECT_EQ(main->windowTitle(), "Pavolistra Network Version, for 2008-09, Location 2");
  EXPECT_EQ(main->findChild<QLabel*>("lblSchool")->text(), QString::fromUtf8("Académie de Danse"));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(frmMainTest, HoldsTheCopyLockWhileItRuns) {
  QtStartupWindows windows;
  windows.showMainWindow(session);
  InstanceLock second;
  EXPECT_FALSE(second.acquire(InstanceLockPath()));
  windows.showMainWindow(session);  // shown again: no second check against itself
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(frmMainTest, ASecondCopyEndsWithTheTerminationBox) {
  InstanceLock firstCopy;
  ASSERT_TRUE(firstCopy.acquire(InstanceLockPath()));

  QtStartupWindows windows;
  dialogs.expect("Termination");
  EXPECT_THROW(windows.showMainWindow(session), ProgramEnd);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text(), "Pavolistra is already running!");
  EXPECT_EQ(dialogs.shown[0].buttons, Buttons::Ok);
  EXPECT_EQ(QCoreApplication::applicationName(), "... duplicate instance.");
  ASSERT_NE(windows.mainWindow(), nullptr);
  EXPECT_FALSE(windows.mainWindow()->isVisible());
}

TEST_F(frmMainTest, CodesOpensTheCodeWindowOverTheDisabledMainWindowButNotInReadOnlyAccess) {
  test::TempFolder data;
  session.dataFolder = data.path();
  QtStartupWindows windows;
  windows.showMainWindow(session);
  frmMain* main = windows.mainWindow();
  QAction* codes = main->findChild<QAction*>("mnuCodes");
  ASSERT_NE(codes, nullptr);
  EXPECT_EQ(codes->text(), "&Codes");

  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  codes->trigger();
  EXPECT_TRUE(dialogs.done());
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(main->findChild<frmCode*>(), nullptr);

  session.accessMode = AccessMode::ReadWrite;
  codes->trigger();
  EXPECT_FALSE(main->isEnabled());
  QWidget* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmCode" && w->isVisible()) window = w;
  ASSERT_NE(window, nullptr);
  window->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(main->isEnabled());
}

TEST_F(frmMainTest, RunGuardedEndsTheProcessWithTheProgramsCode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunGuarded(session, [] { throw ProgramEnd{3}; }), ::testing::ExitedWithCode(3), "");
  bool ran = false;
  RunGuarded(session, [&] {
    ran = true;
    throw OtherFileError("quietly");
  });
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace pv
