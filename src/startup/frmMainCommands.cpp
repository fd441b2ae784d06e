// The Main Window's commands: what its menus, tool bar and labels do.
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "billing/frmIncomeCat.h"
#include "billing/frmNonStudent.h"
#include "classes/frmClasses.h"
#include "ledgers/Apportionment.h"
#include "records/HelpViewer.h"
#include "reports/frmLabels.h"
#include "records/MessageBoxes.h"
#include "records/Printer.h"
#include "records/QtPrinter.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "startup/ActiveYear.h"
#include "startup/MainCommands.h"
#include "startup/MainWindowText.h"
#include "startup/PrintFonts.h"
#include "startup/QtProgramEnd.h"
#include "startup/Startup.h"
#include "startup/frmMain.h"
#include "tools/frmCode.h"
#include "tools/frmReminder.h"

namespace pv {

void frmMain::run(const std::function<void()>& command) { RunGuarded(session_, command); }

// True while either the Location list or the year list is on screen.
bool frmMain::choosing() const { return lstLocations_->isVisible() || lstYears_->isVisible(); }

// The File and GoTo menus stay disabled until endChoice, so no other command can start while a
// list is open. Row 0 is preselected. The height is the row height (18 when there is no hint)
// times the row count plus frame and padding, capped at the window height minus 40; for example, 5
// rows of 18 with a 1-pixel frame give 98. The width is never less than 160.
void frmMain::showChoiceList(QListWidget* list, const std::vector<std::string>& lines) {
  mnuFile_->setEnabled(false);
  mnuGoTo_->setEnabled(false);
  list->clear();
  for (const std::string& line : lines) list->addItem(ToQString(line));
  list->setCurrentRow(0);
  const int rowHeight = list->sizeHintForRow(0) > 0 ? list->sizeHintForRow(0) : 18;
  const int width = std::max(list->sizeHintForColumn(0) + 4 * list->frameWidth() + 24, 160);
  list->setGeometry(8, 8, width, std::min(rowHeight * list->count() + 4 * list->frameWidth() + 4, height() - 40));
  list->show();
  list->raise();
  list->setFocus();
}

void frmMain::endChoice(QListWidget* list) {
  list->hide();
  mnuFile_->setEnabled(true);
  mnuGoTo_->setEnabled(true);
}

void frmMain::takeChoice(QListWidget* list) {
  // Returns early once the list has been hidden, so a second call for the same choice does
  // nothing.
  if (!list->isVisible()) return;
  const QListWidgetItem* item = list->currentItem();
  // The text is read before endChoice hides the list; with no current item the choice is an empty
  // line.
  const std::string line = item ? FromQString(item->text()) : std::string();
  endChoice(list);
  run([&] {
    if (list == lstLocations_) {
      // A change of Location only reloads the windows; a change of year also runs refresh.
      if (ChooseLocation(session_, line)) reloadAfterChange();
    } else if (ChooseYear(session_, line)) {
      reloadAfterChange();
      refresh();
    }
  });
}

void frmMain::changeActiveLocation() {
  // In the Practice Year the refusal returns before the list is shown.
  if (RefuseLocationChangeInPracticeYear(session_)) return;
  showChoiceList(lstLocations_, LocationListLines(session_));
}

void frmMain::changeActiveYear() { showChoiceList(lstYears_, YearListLines(session_)); }

void frmMain::printerSetup() {
  run([&] {
    // Only a QtPrinter has a setup dialog; the fonts are read again whatever the printer is.
    if (auto* printer = dynamic_cast<QtPrinter*>(session_.printer)) printer->setup(this);
    GetFonts(session_);
  });
}

void frmMain::refresh() {
  // The window is placed again before any open print document is ended and the ages are
  // recalculated.
  PlaceOnScreen(this, 0);
  run([&] {
    if (session_.printer) session_.printer->endDoc();
    RefreshAllAges(session_);
  });
}

void frmMain::exitProgram() {
  session_.dialogs.beep();
  // The exit box depends on whether an alarm is set and on the current month; any answer other
  // than Ok keeps the program running.
  const Answer answer =
      session_.dialogs.show(ExitBox(alarm_.has_value(), session_.clock.now().date.month, false));
  if (answer != Answer::Ok) return;
  // The student and family files are closed before the window closes and the event loop is told to
  // quit.
  ending_ = true;
  session_.studentFile.close();
  session_.familyFile.close();
  close();
  QCoreApplication::quit();
}

void frmMain::showHelpTopic(int first, int last, const char* title) {
  // Without a help viewer in the session, the request does nothing.
  if (session_.help) session_.help->show({first, last, title});
}

void frmMain::showAbout() { session_.dialogs.show(AboutBox()); }

void frmMain::showPracticeYearHelp() {
  session_.dialogs.beep();
  session_.dialogs.show(PracticeYearHelpBox());
}

void frmMain::alarmClock() {
  alarm_ = AskAlarmTime(session_, alarm_);
  setAlarmLabel();
}

void frmMain::tick() {
  const LocalDateTime now = session_.clock.now();
  // The date line is updated on every tick, whether or not an alarm is set.
  lblDateTime_->setText(ToQString(DateTimeLine(now)));
  if (!AlarmReached(alarm_, now)) return;
  session_.dialogs.beep();
  // The alarm is cleared before the box opens, so later ticks while the box is up do not set it
  // off again.
  alarm_.reset();
  setAlarmLabel(true);
  // The greeting gets the time as seconds since midnight; for example, 14:05:30 gives 50730.
  session_.dialogs.show(AlarmGreetingBox(now.hour * 3600 + now.minute * 60 + now.second));
}

void frmMain::openClasses() {
  run([&] {
    session_.returnTo = 'M';
    ShowClasses(session_, this);
  });
}

void frmMain::openPosting() {
  run([&] {
    session_.returnTo = 'M';
    setEnabled(false);
    // The four callbacks are: open the student display, open the family display, return here by
    // enabling the window and bringing it to the front, and an empty date callback.
    ShowIncomeCategories(session_, {[this] { studentRecordDisplay(); },
                                    [this] { familyRecordDisplay(); },
                                    [this] {
                                      setEnabled(true);
                                      show();
                                      raise();
                                      activateWindow();
                                    },
                                    // The record displays are hidden; they show the date as they are shown.
                                    {}});
  });
}

void frmMain::nonStudentIncome() {
  run([&] {
    // Read-only access is refused before the window is disabled, so a refusal leaves the Main
    // Window usable.
    if (RefuseReadOnly(session_)) return;
    session_.returnTo = 'M';
    setEnabled(false);
    ShowNonStudentIncome(session_,
                         [this] {
                           setEnabled(true);
                           show();
                           raise();
                           activateWindow();
                         },
                         // The record displays are hidden; they show the date as they are shown.
                         {});
  });
}

void frmMain::openCodes() {
  run([&] {
    session_.returnTo = 'M';
    ShowCodes(session_, this);
  });
}

// Opened enabled and without setting ReturnTo: the record display leads back here.
void frmMain::studentRecordDisplay() {
  setEnabled(false);
  windows_.showStudentDisplay(session_);
}

void frmMain::familyRecordDisplay() {
  setEnabled(false);
  windows_.showFamilyDisplay(session_);
}

void frmMain::lists() {
  // Any count below 1 shows the no-students box and opens nothing; the same guard is used by
  // query, labels, attendance and receivables.
  if (session_.studentCount < 1) {
    MsgNoStudents(session_);
    return;
  }
  setEnabled(false);
  windows_.showLists(session_, 'M');
}

void frmMain::query() {
  if (session_.studentCount < 1) {
    MsgNoStudents(session_);
    return;
  }
  setEnabled(false);
  windows_.showQuery(session_, 'M');
}

void frmMain::labels() {
  if (session_.studentCount < 1) {
    MsgNoStudents(session_);
    return;
  }
  session_.returnTo = 'M';
  // Unlike the other report windows, the Main Window is not disabled here. The warning box is
  // shown after ShowLabels has been called.
  ShowLabels(session_, this, [this] {
    show();
    raise();
    activateWindow();
  });
  session_.dialogs.show({"WARNING!",
                         {"We recommend that you use the non-network version to print labels.",
                          "This network version will work, but the program may become unstable",
                          "during the printing process."},
                         Buttons::Ok,
                         Icon::Warning});
}

void frmMain::attendance() {
  if (session_.studentCount < 1) {
    MsgNoStudents(session_);
    return;
  }
  setEnabled(false);
  windows_.showAttendance(session_, 'M', 0);
}

void frmMain::receivables() {
  if (session_.studentCount < 1) {
    MsgNoStudents(session_);
    return;
  }
  setEnabled(false);
  windows_.showReceivables(session_, 'M');
}

void frmMain::apportion() {
  // `refused` starts true, so if the check does not finish inside run, the apportionment window is
  // not opened.
  bool refused = true;
  run([&] { refused = RefuseNoTransactions(session_, "mnuApportion_Click frmMain"); });
  if (refused) return;
  setEnabled(false);
  windows_.showApportion(session_, 'M');
}

void frmMain::ledgers() {
  // Ledgers opens with no check on students or transactions.
  setEnabled(false);
  windows_.showLedgers(session_, 'M');
}

void frmMain::openReminder() {
  run([&] { ShowReminder(session_, this); });
}

void frmMain::setRegistrationNumbers() {
  run([&] { SetRegistrationNumbers(session_); });
}

void frmMain::postingDate() {
  run([&] { GetPostingDate(session_); });
}

void frmMain::systemDateAndTime() {
  run([&] { ChangeSystemDateAndTime(session_); });
  // The date line is set right away, without waiting for the next 10-second tick.
  lblDateTime_->setText(ToQString(DateTimeLine(session_.clock.now())));
}

void frmMain::recital() { session_.dialogs.show(RecitalUnsupportedBox()); }

}  // namespace pv
