#include "startup/QtStartupWindows.h"

#include "startup/frmMain.h"

namespace pv {

QtStartupWindows::QtStartupWindows() = default;
QtStartupWindows::~QtStartupWindows() = default;

// The record displays are not windows yet: their file work alone.
void QtStartupWindows::loadStudentDisplay(Session& session) { LoadStudentDisplayFiles(session); }

void QtStartupWindows::loadFamilyDisplay(Session& session) { LoadFamilyDisplayFiles(session); }

void QtStartupWindows::showReminderOverMainWindow(Session& session) {
  // The Reminder window arrives with the reminders; until then a due reminder
  // shows nothing.
}

void QtStartupWindows::showMainWindow(Session& session) {
  if (!main_) main_ = std::make_unique<frmMain>(session);
  main_->load();  // refuses a second copy before anything is shown
  main_->show();
  main_->raise();
  main_->activateWindow();
}

}  // namespace pv
