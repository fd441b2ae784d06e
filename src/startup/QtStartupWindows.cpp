#include "startup/QtStartupWindows.h"

#include "startup/frmMain.h"
#include "startup/frmPassWord.h"
#include "students/frmSRD.h"
#include "tools/frmReminder.h"

namespace pv {

QtStartupWindows::QtStartupWindows() : askAccessLevel(AskAccessLevel) {}
QtStartupWindows::~QtStartupWindows() = default;

// Loaded hidden at start, and loaded afresh after a change of year or Location.
void QtStartupWindows::loadStudentDisplay(Session& session) {
  srd_ = std::make_unique<frmSRD>(session, [this] { backToMainWindow(); });
  srd_->load();
}

void QtStartupWindows::showStudentDisplay(Session&) {
  if (srd_) srd_->showFromMainWindow();
}

// The record displays hide themselves; the Main Window comes back enabled.
void QtStartupWindows::backToMainWindow() {
  if (!main_) return;
  main_->setEnabled(true);
  main_->show();
  main_->raise();
  main_->activateWindow();
}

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
