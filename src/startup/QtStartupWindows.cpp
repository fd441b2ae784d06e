#include "startup/QtStartupWindows.h"

#include "startup/frmMain.h"
#include "startup/frmPassWord.h"
#include "tools/frmReminder.h"

namespace pv {

QtStartupWindows::QtStartupWindows() : askAccessLevel(AskAccessLevel) {}
QtStartupWindows::~QtStartupWindows() = default;

// The record displays are not windows yet: their file work alone.
void QtStartupWindows::loadStudentDisplay(Session& session) { LoadStudentDisplayFiles(session); }

void QtStartupWindows::loadFamilyDisplay(Session& session) { LoadFamilyDisplayFiles(session); }

frmMain& QtStartupWindows::mainWindowFor(Session& session) {
  if (!main_) main_ = std::make_unique<frmMain>(session, *this, askAccessLevel);
  return *main_;
}

void QtStartupWindows::showReminderOverMainWindow(Session& session) {
  // Disabling the Main Window loads it first, with its first-load steps. Start-up
  // asks twice (before the tuition pass and after the Main Window is shown):
  // one Reminder window serves both.
  frmMain& main = mainWindowFor(session);
  main.load();
  if (!reminder_) reminder_ = ShowReminder(session, &main);
  if (reminder_) {
    main.setEnabled(false);
    reminder_->show();
    reminder_->raise();
    reminder_->activateWindow();
  }
}

void QtStartupWindows::showMainWindow(Session& session) {
  frmMain& main = mainWindowFor(session);
  main.load();  // refuses a second copy, shows the window and asks for the access level
  main.show();
  main.raise();
  main.activateWindow();
}

}  // namespace pv
