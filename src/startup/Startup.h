#pragma once
#include <cstdint>
// The start-up pass: settings, the active year, the hidden record displays,
// the reminder check, the recalculation pass (which stores every age in its
// one read and one write of STUDENTS.DAT) and the Main Window.
#include "records/Session.h"

namespace pv {

// What start-up hands to the windows. The program passes its Qt windows; tests
// pass a recorder.
class StartupWindows {
 public:
  virtual ~StartupWindows() = default;
  // Load the Student Record Display without showing it (its class lines, its
  // student lists and codes); it closes the progress window when done.
  virtual void loadStudentDisplay(Session& session) = 0;
  // Show the Student Record Display over the Main Window (which has disabled
  // itself), at the student selected in its name list.
  virtual void showStudentDisplay(Session&) {}
  // Load the Family Record Display without showing it (its family tables and
  // name list).
  virtual void loadFamilyDisplay(Session& session) = 0;
  // Show the Family Record Display over the Main Window (which has disabled
  // itself), at the family selected in its name list.
  virtual void showFamilyDisplay(Session&) {}
  // Show the Lists window from the window `from` ('M', 'S' or 'F'), which has
  // disabled itself.
  virtual void showLists(Session&, char /*from*/) {}
  // Show the Query window from the window `from` ('M', 'S' or 'F'), which has
  // disabled itself.
  virtual void showQuery(Session&, char /*from*/) {}
  // Show the attendance window from the window `from` ('M', 'S' or 'F'), which
  // has disabled itself; `student`: the SRD's student, whose attendance record
  // shows at once (0: none).
  virtual void showAttendance(Session&, char /*from*/, std::int16_t /*student*/) {}
  // Show the Income Apportionment window from the window `from` ('M', 'S' or
  // 'F'), which has disabled itself.
  virtual void showApportion(Session&, char /*from*/) {}
  // The Audits and Income Ledgers window, opened from 'M', 'S' or 'F'.
  virtual void showLedgers(Session&, char /*from*/) {}
  // Show the Accounts Receivable window from the window `from` ('M', 'S' or
  // 'F'), which has disabled itself.
  virtual void showReceivables(Session&, char /*from*/) {}
  // Close the Accounts Receivable window when it is open.
  virtual void closeReceivables() {}
  // A reminder is due: the Main Window disabled, the Reminder window shown over it.
  virtual void showReminderOverMainWindow(Session& session) = 0;
  // Show the Main Window; its first load refuses a second copy and asks for the
  // access level.
  virtual void showMainWindow(Session& session) = 0;
};

// Runs the start-up pass once. Ends the program (ProgramEnd) on "There is no FY
// available.", the fatal file conditions and the data compatibility refusal.
void Main(Session& session, StartupWindows& windows);

// Whole years from `birth` to `today`.
int ComputeAge(DayNumber birth, DayNumber today);
// With the student file open (OpenStudent): locks it, stores every student's
// age from the birth date, and replaces the file (crash-safe) when an age
// changed; a file that is not whole records is left as it is. Returns the
// number of records. Start-up stores ages in the recalculation pass instead.
std::int64_t RewriteAges(Session& session);
// True when a reminder in Reminder.DAT falls on today's month and day.
bool ReminderDueToday(Session& session);
// The tuition and totals pass over the active data folder.
void RecalculateTuition(Session& session);

// The Main Window's first load finds another copy of the program running on
// this workstation: the "Termination" box, then the end.
[[noreturn]] void EndSecondCopy(Session& session);

}  // namespace pv
