/*
 * Runs the program's start-up once and gives small helpers for ages, reminders, recalculation and
 * ending the program. Main takes a fixed order: it reads the settings, checks the program folder
 * and the active year, checks and installs the data files, loads fonts, loads the hidden student
 * and family displays, checks for a due reminder, runs the start-up recalculation, and only then
 * shows the Main Window and opens the family file. Each fatal condition ends the program by
 * throwing ProgramEnd, so nothing after it runs.
 */
#include "startup/Startup.h"

#include "billing/Recalculation.h"
#include "classes/WeeklySchedule.h"
#include "records/DataFiles.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "startup/DataFileCheck.h"
#include "startup/PrintFonts.h"
#include "startup/SettingsFile.h"
#include "students/StudentRecord.h"
#include "tools/HelpText.h"
#include "tools/ReminderFile.h"

namespace pv {
namespace {

// Ends start-up with exit code 1 once the box is closed; the throw means Main never reaches
// CheckDataFiles without a year.
void EndWithNoYear(Session& session) {
  session.dialogs.show({"Problem", {"There is no FY available."}, Buttons::Ok});
  throw ProgramEnd{1};
}

}  // namespace

// Counts calendar years, then takes one off if the birthday has not come yet this year; e.g. born
// month 6 day 15, today month 6 day 14 fourteen years later gives 14 - 1 = 13.
int ComputeAge(DayNumber birth, DayNumber today) {
  CivilDate born = CivilFromDay(birth);
  CivilDate now = CivilFromDay(today);
  int age = now.year - born.year;
  if (now.month < born.month || (now.month == born.month && now.day < born.day)) --age;
  return age;
}

std::int64_t RewriteAges(Session& session) {
  session.studentFile.lock(session.dialogs);
  // The count is taken before the read, so it is returned even when the file turns out damaged and
  // is left untouched.
  const std::int64_t count = session.studentFile.count();
  // One read, and one crash-safe rewrite when an age changed. A file that is
  // not whole records is damaged and never written.
  std::string records = session.studentFile.readAll();
  if (records.size() % kStudentRecordLength != 0) return count;
  // The file is replaced only when StoreAges returns true, so an unchanged file is never
  // rewritten.
  if (StoreAges(records, session.clock.today())) session.studentFile.replace(records);
  return count;
}

bool ReminderDueToday(Session& session) {
  bool due = false;
  // `due` is captured by reference so the result set inside the routine survives it; it stays
  // false unless the body reaches the beep.
  FileRoutine(session, "General Main Brindel_bas", [&] {
    RecordFile reminders;
    reminders.open(session.programFolder() / kReminderFile.name, kReminderFile.recordLength, OpenMode::ReadOnlyExisting);
    reminders.lock(session.dialogs);
    if (FirstDueReminder(reminders.readAll(), session.clock.today()) > 0) {
      session.dialogs.beep();
      due = true;
    }
  });
  return due;
}

// Uses the Refresh run, whereas Main uses the Startup run of the same pass.
void RecalculateTuition(Session& session) { RefreshCalculate(session, RecalculationRun::Refresh); }

// Exits with code 0, unlike the code 1 used when no year is available.
void EndSecondCopy(Session& session) {
  session.dialogs.show({"Termination", {"Pavolistra is already running!"}, Buttons::Ok});
  throw ProgramEnd{0};
}

void Main(Session& session, StartupWindows& windows) {
  Dialogs& dialogs = session.dialogs;
  std::error_code ec;
  // The error_code overload does not throw; on failure the folder is an empty string, which
  // UsableProgramFolder then judges.
  session.settings.programFolder = std::filesystem::current_path(ec).string();

  Progress& bar = dialogs.progress();
  bar.show(1000);
  bar.setValue(100);
  dialogs.setBusyPointer(true);
  session.printLineWidth = 80;
  session.statementDueDate = session.clock.today();

  GetIni(session);
  bar.setValue(200);
  if (!UsableProgramFolder(session.settings.programFolder)) EndOnUnusableProgramFolder(session);
  // Nothing is opened in a data folder, and nothing is written, until the
  // settings have named a year.
  if (session.yearName().empty()) EndWithNoYear(session);
  CheckDataFiles(session);
  InstallHelpFile(session);
  InstallCalendarFile(session);

  GetFonts(session);
  bar.setValue(300);
  session.postingDate = session.clock.today();

  windows.loadStudentDisplay(session);
  session.knownStudentCount = session.studentCount;

  // Shown again because loading the Student Record Display closes the progress window.
  bar.show(1000);
  bar.setValue(400);
  windows.loadFamilyDisplay(session);
  session.knownFamilyCount = session.familyCount;
  bar.setValue(500);

  // Ages are stored by the recalculation pass, in its one read and one write
  // of STUDENTS.DAT.
  const bool reminderDue = ReminderDueToday(session);
  // The Reminder window is shown here, before the recalculation, and again below once the Main
  // Window is visible.
  if (reminderDue) windows.showReminderOverMainWindow(session);

  RefreshCalculate(session, RecalculationRun::Startup);

  dialogs.setBusyPointer(false);
  bar.close();
  windows.showMainWindow(session);
  if (reminderDue) windows.showReminderOverMainWindow(session);

  // The family file is opened last, after the Main Window is up.
  OpenFamily(session);
}

}  // namespace pv
