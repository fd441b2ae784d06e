/*
 * Carries out the two student deletes. The temporary one only saves the "t" code through
 * SaveStudentEdits. The permanent one asks two questions, then hands the file work to
 * RemoveStudent. Under the student-file hold, RemoveStudent finds the record by number again and
 * refuses it if it now has classes, a family or a card. Otherwise it writes the deleted-student
 * line and the optional friends copy, removes the ledger, and only then rewrites STUDENTS.DAT
 * without the record. Outside the Practice Year it then drops the registration-date records, and
 * it always rebuilds the student tables.
 */
#include "students/StudentDeletion.h"

#include <cstdio>
#include <system_error>

#include "billing/LedgerFile.h"
#include "records/DataFileHold.h"
#include "records/DataFiles.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/NumberedSideFiles.h"
#include "records/RecordFields.h"
#include "records/StudentLookup.h"
#include "records/TextFile.h"
#include "records/TextRecords.h"
#include "students/StudentUpdate.h"

namespace pv {
namespace {

bool InPracticeYear(const Session& session) { return session.yearName() == kPracticeYear; }

std::string DashedDate(DayNumber day) {
  const CivilDate date = CivilFromDay(day);
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
  return text;
}

bool HasCreditCard(const StudentRecord& student) {
  // Only a status whose first character is '1' counts; an empty status means no card.
  return !student.CreditCardStatus.empty() && student.CreditCardStatus.front() == '1';
}

void MsgCreditCardOnFile(Session& session) {
  session.dialogs.show({"Delete Student - Problem",
                        {"There is credit card information associated with this student.", "",
                         "For security, please remove all credit card information before deleting.  You can do so "
                         "easily, by clicking the red asterisk next to the tuition field."}});
}

void MsgStudentHeld(Session& session) {
  MsgDataEntryProblem(session, "You can't delete a student who is\r\nregistered in a class or belongs to a family.");
}

// The file of friends, its folder made when missing.
void SendToFileOfFriends(Session& session, const StudentRecord& student) {
  const std::filesystem::path folder = session.programFolder() / kFriendsFolder;
  std::error_code ec;
  // create_directories reports no error when the folder already exists, so only a real failure
  // throws.
  std::filesystem::create_directories(folder, ec);
  if (ec) throw FileNotUsable(folder, "created", ec.value());
  RecordFile friends(folder / kFriendsFile.name, kFriendsFile.recordLength);
  friends.lock(session.dialogs);
  friends.append(EncodeStudentRecord(FriendRecord(student, session.clock.today())));
}

}  // namespace

StudentRecord FriendRecord(StudentRecord student, DayNumber today) {
  student.Codes = "ZZZZ";
  student.Miscellaneous = "Deleted " + FormatMmmDdYyyy(today);
  student.FamilyNumber = 0;
  // The tuition field holds the deletion day as raw Money units, the day number times 10000.
  student.StudentTuition = Money{static_cast<std::int64_t>(today) * 10000};
  for (std::string* m : {&student.Bust, &student.Waist, &student.Hips, &student.Inseam, &student.Outseam,
                         &student.Girth, &student.Height, &student.Size, &student.MeasureMisc})
    m->clear();
  return student;
}

std::string DeletedStudentLine(std::string_view name, std::int16_t number, DayNumber today) {
  return std::string(TrimBlanks(name)) + ", No. " + std::to_string(number) + ", " + DashedDate(today);
}

std::string HiddenDeleteCode(std::int16_t number) {
  // Computed in long; for a number of 0 or more the code lies between 0 and 9972.
  return std::to_string((static_cast<long>(number) * 73 + 4091) % 9973);
}

bool TemporarilyDeleteStudent(Session& session, std::int64_t& recordNum, const StudentRecord& shown) {
  if (RefuseReadOnly(session)) return false;
  // With no students listed, the only response is a beep.
  if (session.studentTables.nameList.empty()) {
    session.dialogs.beep();
    return false;
  }
  if (ClassCount(shown) > 0) {
    MsgDataEntryProblem(session, "You can't delete a student who is\r\nregistered in a class.");
    return false;
  }
  session.dialogs.beep();
  const Answer answer = session.dialogs.show(
      {"Temporarily Delete",
       {"About to temporarily delete " + std::string(TrimBlanks(shown.StudentName)) + ".", "",
        "The student will no longer appear on any lists, and will be by-passed in global posting and mailing labels.",
        "", "To reinstate after temporarily deleting, erase the \" t \" code."},
       Buttons::OkCancel});
  session.lastAnswer = answer;
  session.dialogs.beep();
  if (answer != Answer::Ok) return false;
  StudentEdits edits;
  edits.values.Codes = "t";
  edits.mark(StudentField::Codes);
  // Only Codes is marked, so no other shown value is written back; true only when the save reports
  // Written.
  return SaveStudentEdits(session, recordNum, shown.StudentNumber, edits).outcome == SaveOutcome::Written;
}

bool PermanentlyDeleteStudent(Session& session, std::int64_t recordNum, const StudentRecord& shown) {
  if (RefuseReadOnly(session)) return false;
  session.dialogs.beep();
  if (HasCreditCard(shown)) {
    MsgCreditCardOnFile(session);
    return false;
  }
  Answer answer = session.dialogs.show(
      {"Delete A Student - Options",
       {"If you delete this student, Pavolistra will erase all of the student's information from the SRD.  It will "
        "keep a record of the student's Name, Number, and Deletion Date in a deleted student file.  (See Lists, "
        "Other Lists, Deleted Students.).",
        "",
        "However, you can elect to send this student's record to A File of Some Friends.  That way, even though the "
        "information is gone from the SRD, you will still be able to view it in A File of Some Friends.  The "
        "student's code there will be ZZZZ.",
        "", "Do you want to send this deleted record to A File of Some Friends?"},
       Buttons::YesNoCancel,
       Icon::Warning});
  session.lastAnswer = answer;
  // A box closed without an answer (None) counts as Cancel.
  if (answer == Answer::Cancel || answer == Answer::None) return false;
  const bool toFriends = answer == Answer::Yes;
  // This is checked only after the first question, so with an empty list the user still sees that
  // box.
  if (session.studentTables.nameList.empty()) {
    session.dialogs.beep();
    return false;
  }
  session.dialogs.beep();
  answer = session.dialogs.show({"*   *   *   Warning!   *   *   *",
                                 {"About to remove " + EncodeStudentRecord(shown).substr(kStudentNameOffset,
                                                                                         kStudentNameWidth),
                                  "from your database!"},
                                 Buttons::OkCancel,
                                 Icon::Warning,
                                 Answer::Cancel});
  session.lastAnswer = answer;
  if (answer != Answer::Ok) return false;

  session.dialogs.setBusyPointer(true);
  session.dialogs.progress().show();
  const bool removed = RemoveStudent(session, shown.StudentNumber, recordNum, toFriends);
  session.dialogs.progress().close();
  session.dialogs.setBusyPointer(false);
  if (removed)
    session.dialogs.show({"Done", {"The student has been deleted as per your instructions."}});
  return removed;
}

bool RemoveStudent(Session& session, std::int16_t number, std::int64_t recordNum, bool toFriends) {
  // held is set inside the routine and its boxes are shown only after FileRoutine returns, once
  // the hold made inside the routine has gone out of scope.
  enum class Held { No, ClassesOrFamily, CreditCard } held = Held::No;
  const bool rewritten = FileRoutine(session, "mnuDelete_Click frmSRD", [&] {
    StudentFileHold hold(session);
    RecordFile& students = session.studentFile;
    students.requireWhole();
    const std::int64_t r = RecordHoldingNumber(students, number, recordNum);
    // A record gone meanwhile throws, so nothing below runs and FileRoutine reports the failure.
    if (r == 0) throw OtherFileError("the student is gone");
    const StudentRecord student = DecodeStudentRecord(students.read(r));
    // What the disabled commands would refuse, checked on the record as it
    // is now: the hidden access and another workstation's enrolment meanwhile.
    if (ClassCount(student) > 0 || student.FamilyNumber > 0) {
      held = Held::ClassesOrFamily;
      return;
    }
    if (HasCreditCard(student)) {
      held = Held::CreditCard;
      return;
    }
    if (toFriends) SendToFileOfFriends(session, student);
    TextRecordWriter line;
    line.write({DeletedStudentLine(student.StudentName, number, session.clock.today())});
    AppendTextFile(session.dialogs, session.dataFolder / kDeletedStudentsFile.name, line.text());
    // The ledger goes before the record: a failure between leaves a student
    // without a ledger (an empty one), never a ledger of no student.
    if (!RemoveLedgerFile(session, "mnuDelete_Click frmSRD", AccountKind::Student, number))
      throw OtherFileError("the ledger stays");

    std::string all = students.readAll();
    // r counts from 1; for r = 3 the erase starts at byte 2 × kStudentRecordLength.
    all.erase(static_cast<std::size_t>(r - 1) * kStudentRecordLength, kStudentRecordLength);
    students.replace(all);
    // The count is taken while the hold is still in place, so it matches the file just written.
    session.studentCount = students.count();
  });
  if (held == Held::CreditCard) MsgCreditCardOnFile(session);
  if (held == Held::ClassesOrFamily) MsgStudentHeld(session);
  // A refused record returns false after its box; a false rewritten means the routine failed and
  // the file stayed as it was.
  if (held != Held::No) return false;
  if (!rewritten) return false;

  // The registration records are left alone in the Practice Year. A failure here is left to
  // FileRoutine and does not change the true result, since the student is already gone.
  if (!InPracticeYear(session)) {
    FileRoutine(session, "mnuDelete_Click frmSRD", [&] {
      RecordFile dates(session.programFolder() / kStudentRegistrationFile.name, kStudentRegistrationFile.recordLength);
      dates.lock(session.dialogs);
      RemoveNumberRecords(dates, number);
    });
  }
  LoadStudentTables(session);
  session.knownStudentCount = session.studentCount;
  return true;
}

}  // namespace pv
