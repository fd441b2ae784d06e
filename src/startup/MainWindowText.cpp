/*
 * Builds the Main Window's caption, label texts and message boxes from the session's year name,
 * Location number, settings and access mode, and from the clock's values. Text functions only read
 * what they are given and return strings; box functions return MessageBox values of a title and
 * lines, some with their own buttons and icon. The four unsupported-command boxes share one layout
 * through UnsupportedBox, and ExitBox chooses between the alarm warning and the backup reminder.
 */
#include "startup/MainWindowText.h"

#include "records/FileNames.h"

namespace pv {
namespace {

const char* const kExitTitle = "Exit Pavolistra Student Operations";

// Location numbers count from 1 into settings.locationNames, so Location 2 reads names[1]; a
// number outside 1 to the list's size gives an empty name, e.g. Location 3 with two names.
std::string LocationName(const Session& session) {
  const int n = session.locationNumber();
  const auto& names = session.settings.locationNames;
  return n >= 1 && n <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(n - 1)] : std::string();
}

}  // namespace

// The practice year is known only by its year name; HeadingText and the callers that refuse or
// beep in that year all rest on this test.
bool InPracticeYear(const Session& session) { return session.yearName() == kPracticeYear; }

std::string MainCaption(const Session& session) {
  return "Pavolistra Network Version, for " + session.yearName() + ", Location " +
         std::to_string(session.locationNumber());
}

std::string SchoolBoxText(const Session& session) {
  const std::string& school = session.settings.schoolName;
  const std::string location = LocationName(session);
  // When the Location carries the school's own name, the second line shows "Studio" and the number
  // instead, so the name is not printed twice: school "A", Location 2 named "A" and year "Y" give
  // "A\nStudio 2 - Y".
  const std::string second = location == school ? "Studio " + std::to_string(session.locationNumber()) : location;
  return school + "\n" + second + " - " + session.yearName();
}

std::string HeadingText(const Session& session) {
  return InPracticeYear(session) ? "The Pavolistra Tutorial" : "Student Operations";
}

std::string DateTimeLine(const LocalDateTime& now) {
  // The hour, minute and second are folded into seconds since midnight for FormatShortTime:
  // 15:05:30 gives 15*3600 + 5*60 + 30 = 54330.
  return FormatLongDate(DayFromCivil(now.date)) + std::string(15, ' ') +
         FormatShortTime(now.hour * 3600 + now.minute * 60 + now.second);
}

std::string AccessLabelText(AccessMode mode) {
  return mode == AccessMode::ReadOnly ? " Read Access Only " : " Read & Write Access ";
}

std::string CreditCardLabelText(bool creditCardAccess) {
  return creditCardAccess ? " Credit Card Access " : " No Credit Card Access ";
}

std::string AlarmLabelText(std::optional<TimeOfDay> alarm) {
  // An empty optional is the alarm switched off; a set alarm is shown in the long time format.
  return alarm ? "Alarm Time Set for " + FormatLongTime(*alarm) : "Pavolistra Alarm Clock is Off";
}

MessageBox NetworkAccessBox(AccessMode mode) {
  return {"Network Access",
          {mode == AccessMode::ReadOnly
               ? "You have only READ network access.  This means that you can look at, but can not change any "
                 "student/income/class data this session."
               : "You have both READ and WRITE network access.  This means that you can look at and can change "
                 "any student/income/class data this session."}};
}

MessageBox PasswordLevelBox() {
  return {"PassWord Level",
          {"Tells you what Security Level you have - Level 1 or Level 2.", "",
           "With Level 2 you can perform monthly and special audits;",
           "can view total Accounts Receivable amount; can access",
           "Income Ledgers and an Income Analysis; print an Income",
           "Spreadsheet.  In addition, you can access Expenses/Payroll."}};
}

MessageBox CreditCardAccessBox() {
  return {"Credit Card Access",
          {"Tells if you have Credit Card Access.  If you do, then you can access",
           "student and family credit card data.  If not, then that data is not available to you."}};
}

MessageBox PracticeYearHelpBox() {
  return {"Help - Active Year is 0000-00",
          {"You are in The Pavolistra Tutorial - The Practice Year.  The students, families, income, etc in this "
           "year (0000-00) are all fictional.  This is where you can practice Pavolistra (See Chapter 3), or where "
           "you can test operations before you use them on your actual data files.",
           "",
           "When you have finished practicing Pavolistra, you should make your own year to hold your own "
           "students, families, income, etc.  To make your own year, please see Page 2-7.",
           "", "If you have already created your year, you can access it by clicking File, then Change Active Year."}};
}

MessageBox AboutBox() {
  return {"About Pavolistra",
          {"Pavolistra", "Student Operations", "", "Network Version 8.10.00NT, June 15, 2009", "",
           "Office software for dance schools: students and families, classes and enrolment,",
           "tuition, charges and payments, statements, ledgers, attendance and lists.", "",
           "Pavolistra is the property of its publisher.  All rights reserved."},
          Buttons::Ok,
          Icon::Information};
}

// The two lines are kept apart by a blank line, under an error icon with only an OK button.
MessageBox UnsupportedBox(const std::string& first, const std::string& second) {
  return {"Network Version Unsupported Operation", {first, "", second}, Buttons::Ok, Icon::Error};
}

MessageBox BackupRestoreUnsupportedBox() {
  return UnsupportedBox(
      "The Network version of Pavolistra does not support the Backup and Restore functions.",
      "Please run the non-network version to backup and restore, and make certain that no other computer on your "
      "network is running Pavolistra");
}

MessageBox NewYearUnsupportedBox() {
  return UnsupportedBox(
      "The Network version of Pavolistra does not support Creating a New Year nor the New Year Transfer Options.",
      "Please run the non-network version to use these New Year Options, and make sure that no other computer on "
      "your network is running Pavolistra");
}

MessageBox RenameYearUnsupportedBox() {
  return UnsupportedBox("The Network version of Pavolistra does not support renaming a year.",
                        "Please run the non-network version to rename a year on your computer, and make sure that "
                        "no other computer on your network is running Pavolistra");
}

MessageBox RecitalUnsupportedBox() {
  return UnsupportedBox("The Network version of Pavolistra does not support Recital Operations.",
                        "Please run the non-network version to use recital operations, and make certain that no "
                        "other computer on your network is running Pavolistra");
}

MessageBox QueryInformationBox() {
  return {"Information", {"There are additional query options in the non-network version."}};
}

MessageBox LabelsWarningBox() {
  return {"WARNING!",
          {"We recommend that you use the non-network version to print labels.",
           "This network version will work, but the program may become unstable", "during the printing process."},
          Buttons::Ok,
          Icon::Warning};
}

// The greeting shows the time in the short format, as the date and time line does.
MessageBox AlarmGreetingBox(TimeOfDay now) {
  return {"Pavolistra Alarm Time", {"* * *  Greetings!  It is now " + FormatShortTime(now) + ".  * * *"},
          Buttons::Ok, Icon::Error};
}

// The menus' Exit with an alarm set shows only the alarm warning; the close box with an alarm set
// still gets the backup reminder.
MessageBox ExitBox(bool alarmSet, int month, bool closeBox) {
  if (alarmSet && !closeBox)
    return {kExitTitle, {"Exiting Pavolistra now will turn OFF your Alarm Time."}, Buttons::OkCancel};
  // The reminder's wording flips with the month's parity and again for the close box: month 3 from
  // the menus gives "Don't forget", from the close box "Be sure you remember"; a negative month
  // has remainder -1 and counts as even.
  const bool oddMonth = month % 2 == 1;
  const bool dontForget = closeBox ? !oddMonth : oddMonth;
  return {kExitTitle,
          {"This will end your Pavolistra Student session.", "",
           dontForget ? "Don't forget about BackingUp!" : "Be sure you remember about BackingUp!"},
          Buttons::OkCancel};
}

}  // namespace pv
