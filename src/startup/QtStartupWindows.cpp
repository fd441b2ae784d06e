#include "startup/QtStartupWindows.h"

#include "attendance/frmAttend.h"
#include "families/frmFRD.h"
#include "ledgers/frmApportion1.h"
#include "ledgers/frmAuditLedgers.h"
#include "receivables/frmAR.h"
#include "reports/frmLists.h"
#include "reports/frmQuery.h"
#include "startup/frmMain.h"
#include "startup/frmPassWord.h"
#include "students/frmSRD.h"
#include "tools/frmReminder.h"

namespace pv {

QtStartupWindows::QtStartupWindows() : askAccessLevel(AskAccessLevel) {}
QtStartupWindows::~QtStartupWindows() = default;

// Loaded hidden at start, and loaded afresh after a change of year or Location.
void QtStartupWindows::loadStudentDisplay(Session& session) {
  session_ = &session;
  srd_ = std::make_unique<frmSRD>(session, [this] { backToMainWindow(); });
  connectDisplays();
  srd_->load();
}

void QtStartupWindows::loadFamilyDisplay(Session& session) {
  session_ = &session;
  frd_ = std::make_unique<frmFRD>(session, [this] { backToMainWindow(); });
  connectDisplays();
  frd_->load();
}

void QtStartupWindows::showStudentDisplay(Session&) {
  if (srd_) srd_->showFromMainWindow();
}

// The record displays hide themselves; the Main Window comes back enabled.
void QtStartupWindows::showFamilyDisplay(Session&) {
  if (frd_) frd_->showFromMainWindow();
}

// Only one of the two displays is enabled at a time: the one shown disables
// itself before calling the other.
void QtStartupWindows::connectDisplays() {
  if (srd_) srd_->setListsWindow([this] { showLists(*session_, 'S'); });
  if (srd_) srd_->setAttendanceWindow([this](std::int16_t student) { showAttendance(*session_, 'S', student); });
  if (frd_) frd_->setAttendanceWindow([this] { showAttendance(*session_, 'F', 0); });
  if (srd_) srd_->setApportionWindow([this] { showApportion(*session_, 'S'); });
  if (frd_) frd_->setApportionWindow([this] { showApportion(*session_, 'F'); });
  if (srd_) srd_->setLedgersWindow([this] { showLedgers(*session_, 'S'); });
  if (frd_) frd_->setLedgersWindow([this] { showLedgers(*session_, 'F'); });
  if (srd_) srd_->setReceivablesWindow([this] { showReceivables(*session_, 'S'); }, [this] { closeReceivables(); });
  if (frd_) frd_->setReceivablesWindow([this] { showReceivables(*session_, 'F'); }, [this] { closeReceivables(); });
  if (frd_) frd_->setListsWindow([this] { showLists(*session_, 'F'); });
  if (srd_) srd_->setQueryWindow([this] { showQuery(*session_, 'S'); });
  if (frd_) frd_->setQueryWindow([this] { showQuery(*session_, 'F'); });
  if (srd_)
    srd_->setFamilyDisplay(
        [this](std::int16_t familyNumber) {
          if (frd_) frd_->showFamilyFromStudentDisplay(familyNumber);
        },
        [this] {
          if (frd_) frd_->showIncomeDate();
        });
  if (frd_)
    frd_->setStudentDisplay(
        [this](std::int16_t studentNumber) {
          if (srd_) srd_->showStudentFromFamilyDisplay(studentNumber);
        },
        [this] {
          if (srd_) srd_->showIncomeDate();
        });
  if (frd_)
    frd_->setMemberToStudentDisplay([this](std::int16_t studentNumber) {
      if (srd_) srd_->selectStudent(studentNumber);
    });
}

// Leaving the Lists window shows the SRD at a student (0: its own), the FRD at
// its family, or the Main Window.
void QtStartupWindows::showLists(Session& session, char from) {
  if (!lists_)
    lists_ = std::make_unique<frmLists>(session, ListsDoors{[this](std::int16_t studentNumber) {
                                                              if (srd_) srd_->showStudentFromFamilyDisplay(studentNumber);
                                                            },
                                                            [this] {
                                                              if (frd_) frd_->showFamilyFromStudentDisplay(0);
                                                            },
                                                            [this] { backToMainWindow(); },
                                                            [this](std::int16_t familyNumber) {
                                                              if (frd_) frd_->showFamilyFromStudentDisplay(familyNumber);
                                                            }});
  lists_->open(from);
}

// Leaving the Query window shows the SRD or the FRD at a number (0: its own
// record, read again), or the Main Window.
void QtStartupWindows::showQuery(Session& session, char from) {
  if (!query_)
    query_ = std::make_unique<frmQuery>(session, displayDoors());
  query_->open(from);
}

// Leaving the attendance window shows the SRD at its own student, the FRD at
// its family, or the Main Window.
void QtStartupWindows::showAttendance(Session& session, char from, std::int16_t student) {
  if (!attend_)
    attend_ = std::make_unique<frmAttend>(session, AttendanceDoors{[this] {
                                                                     if (srd_) srd_->showStudentFromFamilyDisplay(0);
                                                                   },
                                                                   [this] {
                                                                     if (frd_) frd_->showFamilyFromStudentDisplay(0);
                                                                   },
                                                                   [this] { backToMainWindow(); }});
  attend_->open(from, student);
}

// Leaving the apportionment window shows the SRD at its own student, the FRD
// at its family, or the Main Window.
void QtStartupWindows::showApportion(Session& session, char from) {
  if (!apportion_)
    apportion_ = std::make_unique<frmApportion1>(session, ApportionDoors{[this] {
                                                                           if (srd_) srd_->showStudentFromFamilyDisplay(0);
                                                                         },
                                                                         [this] {
                                                                           if (frd_) frd_->showFamilyFromStudentDisplay(0);
                                                                         },
                                                                         [this] { backToMainWindow(); }});
  apportion_->open(from);
}

// Leaving the audits and ledgers window shows the SRD or the FRD at the
// account of a grid row clicked (0: their own), or the Main Window.
void QtStartupWindows::showLedgers(Session& session, char from) {
  if (!ledgers_)
    ledgers_ = std::make_unique<frmAuditLedgers>(session, displayDoors());
  ledgers_->open(from);
}

// Leaving the Accounts Receivable window shows the SRD or the FRD at an
// account (0: its own), or the Main Window.
void QtStartupWindows::showReceivables(Session& session, char from) {
  if (!receivables_)
    receivables_ = std::make_unique<frmAR>(session, displayDoors());
  receivables_->open(from);
}

// The SRD or the FRD at a number (0: their own record, read again), or the
// Main Window.
DisplayDoors QtStartupWindows::displayDoors() {
  return {[this](std::int16_t studentNumber) {
            if (srd_) srd_->showStudentFromFamilyDisplay(studentNumber);
          },
          [this](std::int16_t familyNumber) {
            if (frd_) frd_->showFamilyFromStudentDisplay(familyNumber);
          },
          [this] { backToMainWindow(); }};
}

void QtStartupWindows::closeReceivables() {
  if (receivables_ && receivables_->isVisible()) receivables_->closeQuietly();
}

void QtStartupWindows::backToMainWindow() {
  for (QMainWindow* display : {static_cast<QMainWindow*>(srd_.get()), static_cast<QMainWindow*>(frd_.get())})
    if (display) display->hide();
  if (!main_) return;
  main_->setEnabled(true);
  main_->show();
  main_->raise();
  main_->activateWindow();
}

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
