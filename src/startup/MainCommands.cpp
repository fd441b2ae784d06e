/*
 * Main Window commands that work through input boxes: the ledger posting date, the alarm time, the
 * system date and time, and the highest registration numbers used. Two file commands follow: the
 * rewrite of every student's age, and the start-up sweep that clears the class slots of students
 * coded 't'. File work runs inside FileRoutine, and the caller closes the student file afterwards.
 */
#include "startup/MainCommands.h"

#include <algorithm>
#include <string>

#include "records/DataFiles.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/HelpViewer.h"
#include "records/MessageBoxes.h"
#include "records/SortValues.h"
#include "records/TextRecords.h"
#include "records/TypedNumber.h"
#include "startup/MainWindowText.h"
#include "startup/Startup.h"
#include "students/LastNumbers.h"
#include "students/StudentRecord.h"

namespace pv {
namespace {

const char* const kWaitNote = "(You may have to wait 10 seconds while your computer resets the system time.)";

// One of the two questions of Set Registration Numbers; nullopt (after a beep)
// for an answer that is empty, not a number, or outside 0 to 32000.
std::optional<int> AskRegistrationNumber(Session& session, const std::string& title, const std::string& prompt,
                                         int current) {
  // The box opens with the current number, so clicking Ok keeps it.
  std::optional<std::string> answer = session.dialogs.input({prompt, title, std::to_string(current)});
  // An answer that is not wholly a number ("12a", "1.5") must not count as one.
  const std::optional<std::int64_t> number = answer ? ReadTypedWhole(*answer) : std::nullopt;
  // Both bounds are accepted: 0 and 32000 pass, and 32001 is refused.
  if (!number || *number < 0 || *number > 32000) {
    session.dialogs.beep();
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

void TellClockRefused(Session& session) {
  session.dialogs.show({"System Date & Time",
                        {"Your computer did not allow Pavolistra to change its system date and time.", "",
                         "Changing them needs the rights of the person who looks after this computer.  Please ask "
                         "them, or change the date and time in your computer's own settings."},
                        Buttons::Ok,
                        Icon::Error});
}

}  // namespace

void GetPostingDate(Session& session) {
  std::optional<std::string> typed = session.dialogs.input(
      {"Pavolistra will use this date when posting charges and payments to ledgers.\r\n\r\n"
       "You can type Help for details on how to enter a correct date.\r\n\r\n"
       "Or, use Cancel to select today's date.\r\n\r\n"
       "Enter the date below:",
       "Enter Ledger Posting Date", ""});
  const DayNumber today = session.clock.today();
  std::string answer = typed.value_or("");
  // Any answer beginning with H or h, such as "Hello", opens the help and also sets today.
  if (!answer.empty() && (answer[0] == 'H' || answer[0] == 'h')) {
    if (session.help) session.help->show({1013, 1040, "Income Posting Date"});
    session.postingDate = today;
    return;
  }
  // Cancel chooses today, and says so as an incorrect format.
  const bool cancelled = answer.empty();
  // Ten letters give Cancel the ten-character path, so when ParseDate refuses them the message is
  // about the date's format.
  if (cancelled) answer = std::string(10, 'a');
  // Only a ten-character answer is parsed; any other length is reported as an incorrect date
  // without a parse.
  if (answer.size() == 10) {
    if (std::optional<DayNumber> date = ParseDate(answer, today)) {
      session.postingDate = *date;
      return;
    }
  }
  session.dialogs.beep();
  MsgDataEntryProblem(session,
                      answer.size() == 10 ? "You entered an incorrect date format." : "You entered an incorrect date.");
  // A typo keeps the posting date there was.
  if (cancelled) session.postingDate = today;
}

std::optional<TimeOfDay> AskAlarmTime(Session& session, std::optional<TimeOfDay> current) {
  std::optional<std::string> typed = session.dialogs.input(
      {"Enter the time you want the Alarm Clock to go off.\r\n\r\nUse the 24 hour clock!\r\n\r\n"
       "Click Cancel for no alarm time.",
       "Pavolistra Alarm Clock", current ? FormatLongTime(*current) : std::string()});
  // Cancel or an all-blank answer means no alarm; an invalid time also returns nullopt after its
  // box.
  if (!typed || typed->find_first_not_of(' ') == std::string::npos) return std::nullopt;
  std::optional<TimeOfDay> time = ParseTime(*typed);
  if (!time)
    session.dialogs.show({"Pavolistra Alarm Time Problem", {"The time you entered was not valid."}});
  return time;
}

bool AlarmReached(std::optional<TimeOfDay> alarm, const LocalDateTime& now) {
  // Both sides are seconds since midnight: 14:30:05 is 50400 + 1800 + 5 = 52205. Once passed, the
  // alarm stays reached for the rest of the day.
  return alarm && now.hour * 3600 + now.minute * 60 + now.second >= *alarm;
}

void ChangeSystemDateAndTime(Session& session) {
  Dialogs& dialogs = session.dialogs;
  Answer answer = dialogs.show(
      {"System Date & Time",
       {"Pavolistra gets this date and time from your computer's operating system.  If the system date or time is "
        "not correct, then you can change it here.",
        "", "Do you want to change your computer's system date and/or time?"},
       Buttons::YesNo});
  if (answer != Answer::Yes) return;
  // Taken before the date box, so the new date is set together with the time at which the box
  // opened.
  const LocalDateTime now = session.clock.now();
  std::optional<std::string> dateText = dialogs.input(
      {std::string("Enter the correct date.  Use the format below.\r\n\r\n") + kWaitNote, "Change the System DATE",
       FormatMediumDate(session.clock.today())});
  if (!dateText || dateText->empty()) return;
  std::optional<DayNumber> date = ParseDate(*dateText, session.clock.today());
  if (!date) {
    MsgDataEntryProblem(session, "You entered an incorrect date format.");
    return;
  }
  LocalDateTime wanted = now;
  // Only the date changes; the hour, minute and second stay as they were in `now`.
  wanted.date = CivilFromDay(*date);
  if (!session.clock.setNow(wanted)) {
    TellClockRefused(session);
    return;
  }
  // Read again after the date change, so the time box shows the clock as it now stands.
  const LocalDateTime set = session.clock.now();
  std::optional<std::string> timeText = dialogs.input(
      {std::string("Enter the correct time.  Use the format below.\r\n\r\n") + kWaitNote, "Change the System TIME",
       FormatLongTime(set.hour * 3600 + set.minute * 60 + set.second)});
  if (!timeText || timeText->empty()) return;
  std::optional<TimeOfDay> time = ParseTime(*timeText);
  if (!time) {
    MsgDataEntryProblem(session, "You entered an incorrect time format.");
    return;
  }
  // Read again, so the date just set is kept and only the time fields are replaced: 52205 gives
  // 14, 30 and 5.
  wanted = session.clock.now();
  wanted.hour = *time / 3600;
  wanted.minute = *time / 60 % 60;
  wanted.second = *time % 60;
  if (!session.clock.setNow(wanted)) TellClockRefused(session);
}

void SetRegistrationNumbers(Session& session) {
  if (RefuseReadOnly(session)) return;
  // The Practice Year refuses with a beep alone.
  if (InPracticeYear(session)) {
    session.dialogs.beep();
    return;
  }
  const std::filesystem::path path = session.programFolder() / kLastNumbersFile.name;
  // Both answers are gathered before anything is written, so a cancel or a bad answer to either
  // box leaves both numbers as they were.
  FileRoutine(session, "mnuSetRegNums_Click frmMain", [&] {
    LastNumbers numbers = ReadLastNumbers(session, path);
    std::optional<int> student = AskRegistrationNumber(
        session, "Set Student Registration Number",
        "Pavolistra is currently using " + std::to_string(numbers.student) +
            " as the highest Student Number you have used.  If this is correct, click Ok,  else enter a different "
            "number.",
        numbers.student);
    if (!student) return;
    session.dialogs.beep();
    std::optional<int> family = AskRegistrationNumber(
        session, "Set Family Registration Number",
        "Pavolistra believes that the highest Family Number you have used is " + std::to_string(numbers.family) +
            ".  If this is correct, click Ok,  else enter a different number.",
        numbers.family);
    if (!family) return;
    WriteLastNumbers(session, path, {*student, *family});
    MsgOperationComplete(session);
  });
}

void RefreshAllAges(Session& session) {
  // Nothing happens with no students or in read access.
  if (session.studentCount <= 0 || RefuseReadOnly(session)) return;
  Progress& bar = session.dialogs.progress();
  FileRoutine(session, "mnuRefresh_Click frmMain", [&] {
    // The count is checked again once the file is opened.
    if (!OpenStudent(session) || session.studentCount <= 0) return;
    bar.show(static_cast<double>(session.studentCount));
    // The bar is set once, to the value RewriteAges returns after its rewrites.
    bar.setValue(static_cast<double>(RewriteAges(session)));
  });
  // The file and the bar are closed outside the routine, so they close even when its body returns
  // early.
  session.studentFile.close();
  bar.close();
}

void ClearTemporarilyDeletedClasses(Session& session) {
  // Read access skips the sweep without a box.
  if (session.accessMode == AccessMode::ReadOnly) return;
  FileRoutine(session, "Form Load frmMain", [&] {
    if (!OpenStudent(session)) return;
    // Locked before the read, so the whole file is read and replaced under one lock.
    session.studentFile.lock(session.dialogs);
    const std::size_t length = kStudentsFile.recordLength;
    const std::size_t slotBytes = 2 * kClassSlots;
    std::string records = session.studentFile.readAll();
    bool cleared = false;
    for (std::size_t offset = 0; offset < records.size(); offset += length) {
      // Only records whose code byte is 't' are swept; each class slot takes two bytes.
      if (records[offset + kCodesOffset] != 't') continue;
      char* slots = records.data() + offset + kClassSlotsOffset;
      // Slots that are already all zero are left alone, so a file with nothing to clear is not
      // rewritten.
      if (std::all_of(slots, slots + slotBytes, [](char byte) { return byte == 0; })) continue;
      std::fill(slots, slots + slotBytes, '\0');
      cleared = true;
    }
    // One crash-safe rewrite of the whole file, as the sweep read it.
    if (cleared) session.studentFile.replace(records);
  });
  // Closed whether or not anything was cleared.
  session.studentFile.close();
}

}  // namespace pv
