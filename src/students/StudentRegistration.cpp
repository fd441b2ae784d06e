/*
 * Registers new students and transfers students from another year and studio into the current
 * student file. Registration reads the last-number counter, warns when a current number is above
 * it and asks for a name. NewStudent then takes the next number, appends the encoded record under
 * the student file hold and, outside the Practice Year, appends a registration-date record.
 * Transfer asks for a number, year and studio, reads that year's file under its lock and clears
 * money, classes and family. It then appends under the hold after checking the number is still
 * free. Both reload the student tables and return the new record number, or 0 when nothing was
 * added.
 */
#include "students/StudentRegistration.h"

#include <algorithm>
#include <cmath>

#include "records/DataFileHold.h"
#include "records/DataFiles.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/RecordFields.h"
#include "records/RegistrationRecord.h"
#include "records/StudentLookup.h"
#include "records/TextRecords.h"
#include "students/LastNumbers.h"
#include "students/StudentRecord.h"

namespace pv {
namespace {

bool InPracticeYear(const Session& session) { return session.yearName() == kPracticeYear; }

MessageBox StudentNumberConflictBox(int next) {
  const std::string n = std::to_string(next);
  return {"  IMPORTANT WARNING!",
          {"Pavolistra has detected that the student number that it is about to assign to this student (" + n +
               ") may not be correct.  There is at least one current student number greater than " + n + ".",
           "",
           "Unless you are ABSOLUTELY CERTAIN that you will not be potentially duplicating student numbers by "
           "having Pavolistra assign " +
               n +
               " to this new student, you should Cancel this New Student Resistration process NOW by clicking the "
               "Cancel Button!",
           "",
           "You should then determine the highest student and family numbers that you have used, then run Set "
           "Registration Numbers from GoTo in the Pavolistra Main Window.",
           "",
           "This is a very serious warning!!"},
          Buttons::OkCancel,
          Icon::Error,
          Answer::Cancel};
}

void MsgNoNumberLeft(Session& session) {
  MsgDataEntryProblem(session,
                      "No student number above " + std::to_string(kHighestNumber) +
                          " can be assigned.\r\nNo student was registered.\r\n\r\nIf the last number used was set "
                          "too high, run Set Registration Numbers\r\nfrom GoTo in the Pavolistra Main Window.");
}

// Searches the tables as last loaded; TransferStudent checks the file again under the hold before
// appending.
bool NumberInUse(const Session& session, long number) {
  const auto& table = session.studentTables.StudentNumberTable;
  return std::find(table.begin(), table.end(), number) != table.end();
}

// What a student brings from another year: its number, name, address, dates,
// codes, measurements and previous statement; no classes, family or money.
void ClearForTransfer(StudentRecord& student) {
  // Tuition, classes, category balances, family and weekly minutes are reset. Every status, entry
  // 0 included, becomes 'V', so the transferred student owes nothing.
  student.StudentTuition = Money{};
  ClearClasses(student);
  student.CategoryBalance.fill(Money{});
  student.CategoryStatus.fill('V');
  student.FamilyNumber = 0;
  student.weeklyMinutes = 0;
}

}  // namespace

// Only two checks are made: no leading blank, and a comma followed by a space somewhere.
// "Last,First" is refused; "Last, First" passes.
bool AcceptNewName(Session& session, std::string_view name) {
  if (!name.empty() && name.front() == ' ') {
    MsgDataEntryProblem(session, "You can't have a space before the last name.\r\nSee the examples in the Input Box.");
    return false;
  }
  if (name.find(", ") == std::string_view::npos) {
    MsgDataEntryProblem(session,
                        "You must have a comma and space\r\nafter the last name.\r\nSee the examples in the Input Box.");
    return false;
  }
  return true;
}

std::int64_t RegisterNewStudent(Session& session) {
  if (RefuseReadOnly(session)) return 0;
  int last = 0;
  // The counter is only read here. A failed file routine ends registration with 0.
  if (!FileRoutine(session, "mnuRegister_Click frmSRD",
                   [&] { last = ReadLastNumbers(session, LastNumbersPath(session)).student; }))
    return 0;
  // A zero or negative counter counts as 0, so the first number is 1; a counter of 41 gives 42.
  // This number is only shown in the title, because NewStudent takes its number from the counter
  // again.
  const int next = std::max(last, 0) + 1;
  // The Practice Year keeps its own counter, so its numbers are not compared with the table.
  if (!InPracticeYear(session)) {
    const auto& table = session.studentTables.StudentNumberTable;
    // A counter of 41 with 50 in the table raises the warning that 42 may be wrong; only Ok goes
    // on.
    if (std::any_of(table.begin(), table.end(), [&](std::int16_t n) { return n > last; })) {
      session.dialogs.beep();
      const Answer answer = session.dialogs.show(StudentNumberConflictBox(next));
      session.lastAnswer = answer;
      session.dialogs.beep();
      if (answer != Answer::Ok) return 0;
    }
  }
  const std::optional<std::string> name = session.dialogs.input(
      {"Enter the name of the new student:\r\n\r\nLast Name - COMMA - SPACE - First Name(s) (Middle Name)\r\n\r\n"
       "EXAMPLES:\r\n    Whitcombe, Rosalind\r\n    Okafor, Daniel James\r\n    Lindqvist, Mae E.",
       "Register New Student No. " + std::to_string(next), ""});
  // Cancel or an empty name ends registration quietly, with no box.
  if (!name || name->empty()) return 0;
  if (!AcceptNewName(session, *name)) return 0;
  return NewStudent(session, *name);
}

std::int64_t NewStudent(Session& session, std::string_view name) {
  StudentRecord student = NewStudentRecord(name, session.settings, session.clock.today());
  std::optional<int> number;
  // The number is taken in its own file routine before the student file is touched. A nullopt
  // means no number up to kHighestNumber is left.
  if (!FileRoutine(session, "General NewStudent frmSRD",
                   [&] { number = TakeNextNumber(session, LastNumbersPath(session), NumberKind::Student); }))
    return 0;
  if (!number) {
    MsgNoNumberLeft(session);
    return 0;
  }
  student.StudentNumber = static_cast<std::int16_t>(*number);

  std::int64_t recordNum = 0;
  // The record is appended at the end, so the returned record number is also the new student
  // count. A failed routine leaves recordNum at 0.
  FileRoutine(session, "General NewStudent frmSRD", [&] {
    StudentFileHold hold(session);
    recordNum = session.studentFile.append(EncodeStudentRecord(student));
    session.studentCount = recordNum;
  });
  if (recordNum == 0) return 0;
  // Set again after LoadStudentTables so it matches whatever count the reload leaves.
  session.knownStudentCount = session.studentCount;

  // The Practice Year's numbers start again from its own counter: its
  // registration dates would stand for real students of the same numbers.
  if (!InPracticeYear(session)) {
    // The result is not checked, so the student stays registered even if the date append does not
    // happen.
    FileRoutine(session, "General NewStudent frmSRD", [&] {
      RecordFile dates(session.programFolder() / kStudentRegistrationFile.name, kStudentRegistrationFile.recordLength);
      dates.lock(session.dialogs);
      RegistrationRecord entry;
      entry.number = student.StudentNumber;
      entry.registrationDate = session.clock.today();
      dates.append(EncodeRegistrationRecord(entry));
    });
  }
  LoadStudentTables(session);
  session.knownStudentCount = session.studentCount;
  return recordNum;
}

std::filesystem::path OtherDataFolder(const Session& session, const std::string& year, int location) {
  // A copy of the settings with another year and location, so ComputeDataFolder gives that folder
  // while the session's settings stay as they are.
  Settings other = session.settings;
  other.yearName = year;
  other.locationNumber = location;
  return ComputeDataFolder(other);
}

std::int64_t TransferStudent(Session& session) {
  if (RefuseReadOnly(session)) return 0;
  const std::optional<std::string> who = session.dialogs.input(
      {"Enter the STUDENT NUMBER of the student you wish to transfer.", "Transfer Who?", ""});
  if (!who || who->empty()) return 0;
  // The leading number is range-checked before WholeNumber makes it whole.
  const double value = LeadingNumber(*who);
  if (value < 1 || value > kHighestNumber) {
    MsgDataEntryProblem(session, "No such student number.");
    return 0;
  }
  const long number = static_cast<long>(WholeNumber(value));
  const std::string numberText = std::to_string(number);
  // This early check uses the loaded table; the file is checked again under the hold before the
  // append.
  if (NumberInUse(session, number)) {
    MsgDataEntryProblem(session, "Student " + numberText + " is already registered.\r\nPlease check your data file.");
    return 0;
  }
  const std::optional<std::string> year = session.dialogs.input(
      {"Enter the YEAR from which you wish to transfer Student " + numberText + ".", "Transfer From What Year?", ""});
  if (!year || year->empty()) return 0;
  // A transfer year must be 7 characters, must not be the Practice Year, and must appear in
  // settings.yearNames.
  if (year->size() != 7 || *year == kPracticeYear) {
    MsgDataEntryProblem(session, "That is not a valid year for a transfer.");
    return 0;
  }
  const auto& years = session.settings.yearNames;
  if (std::find(years.begin(), years.end(), *year) == years.end()) {
    MsgDataEntryProblem(session, "Can't find such a year.");
    return 0;
  }
  const std::optional<std::string> studio = session.dialogs.input(
      {"Enter the STUDIO from which you wish to transfer Student " + numberText + ".", "Transfer From What Studio?", ""});
  if (!studio || studio->empty()) return 0;
  const double studioValue = LeadingNumber(*studio);
  // Studio numbers run from 1 to settings.locationCount.
  if (studioValue < 1 || studioValue > session.settings.locationCount) {
    MsgDataEntryProblem(session, "That is not a valid Studio Number.");
    return 0;
  }
  const int location = static_cast<int>(WholeNumber(studioValue));
  const std::string where = *year + ", Studio" + std::to_string(location);
  Answer answer = session.dialogs.show({"Transfer A Student",
                                        {"About to look for Student " + numberText, "in " + where + "."},
                                        Buttons::YesNo,
                                        Icon::Question});
  session.lastAnswer = answer;
  if (answer != Answer::Yes) return 0;

  // The other year's file is read under its (shared) lock and let go before
  // the question below: no file stays locked while the user thinks.
  std::optional<StudentRecord> found;
  const std::filesystem::path otherFile = OtherDataFolder(session, *year, location) / kStudentsFile.name;
  if (!FileRoutine(session, "mnuTransfer_Click frmSRD", [&] {
        RecordFile other;
        // A file that cannot be opened leaves found empty, which leads to the not-found box.
        if (!OpenToRead(other, otherFile, kStudentsFile.recordLength)) return;
        other.lock(session.dialogs);
        // RecordHoldingNumber gives 0 when no record holds the number.
        if (const std::int64_t r = RecordHoldingNumber(other, static_cast<std::int16_t>(number)))
          found = DecodeStudentRecord(other.read(r));
      }))
    return 0;
  if (!found) {
    MsgStudentNotFound(session, number);
    return 0;
  }
  // Bytes 2 to 31 of the encoded record are the name field padded to 30 characters. No is passed
  // as the default answer.
  answer = session.dialogs.show({"Transfer A Student",
                                 {"Transfer " + EncodeStudentRecord(*found).substr(2, 30),
                                  "from " + *year + ", Studio " + std::to_string(location) + "?"},
                                 Buttons::YesNo,
                                 Icon::Question,
                                 Answer::No});
  session.lastAnswer = answer;
  if (answer != Answer::Yes) return 0;

  // The other year's money, classes and family are dropped before the record is written here.
  ClearForTransfer(*found);
  std::int64_t recordNum = 0;
  bool registeredMeanwhile = false;
  // The number is checked again under the hold, and the append happens in the same hold, so no
  // other append can come between the check and the write.
  FileRoutine(session, "mnuTransfer_Click frmSRD", [&] {
    StudentFileHold hold(session);
    // Another workstation may have transferred the student while the
    // questions were asked.
    if (RecordHoldingNumber(session.studentFile, static_cast<std::int16_t>(number)) != 0) {
      registeredMeanwhile = true;
      return;
    }
    recordNum = session.studentFile.append(EncodeStudentRecord(*found));
    session.studentCount = recordNum;
  });
  // Same box as the early check, but this one comes after the user has confirmed.
  if (registeredMeanwhile) {
    MsgDataEntryProblem(session, "Student " + numberText + " is already registered.\r\nPlease check your data file.");
    return 0;
  }
  if (recordNum == 0) return 0;
  LoadStudentTables(session);
  session.knownStudentCount = session.studentCount;
  // The name is trimmed for the message; the box repeats what ClearForTransfer removed.
  session.dialogs.show({"Transfer A Student",
                        {std::string(TrimBlanks(found->StudentName)) + " has",
                         "been transferred as a non-family student,", "in no classes, with a blank ledger."}});
  return recordNum;
}

}  // namespace pv
