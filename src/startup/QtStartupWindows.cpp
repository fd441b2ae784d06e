#include "startup/QtStartupWindows.h"

#include "startup/frmMain.h"

namespace pv {

QtStartupWindows::QtStartupWindows() = default;
QtStartupWindows::~QtStartupWindows() = default;

// The record displays are not windows yet: their file work alone.
void QtStartupWindows::loadStudentDisplay(Session& session) { LoadStudentDisplayFiles(session); }

void QtStartupWindows::loadFamilyDisplay(Session& session) { LoadFamilyDisplayFiles(session); }

frmMain& QtStartupWindows::mainWindowFor(Session& session) {
  if (!main_) main_ = std::make_unique<frmMain>(session, *this, askAccessLevel);
  return *main_;
}

void QtStartupWindows::showReminderOverMainWindow(Session& session) {
  // The Reminder window arrives with the reminders; until then a due reminder
  // shows nothing.
  (void)session;
}

void QtStartupWindows::showMainWindow(Session& session) {
  frmMain& main = mainWindowFor(session);
  main.load();  // refuses a second copy, shows the window and asks for the access level
  main.show();
  main.raise();
  main.activateWindow();
}

}  // namespace pv
