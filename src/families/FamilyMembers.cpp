/*
 * Adds students to a family, drops them from it, and lists the students in no family. Adding and
 * dropping follow one pattern. Both records are first found and read under the student and family
 * file holds, and the user is asked after the holds are released. A second FileRoutine then finds
 * and checks the records again before WritePair stores the student and then the family. Category
 * balances move between the two records as they are written, while AccountMoves moves the accounts
 * before the records on an add and after them on a drop.
 */
#include "families/FamilyMembers.h"

#include <algorithm>
#include <cstdio>

#include "billing/AccountMoves.h"
#include "records/DataFileHold.h"
#include "records/DataFiles.h"
#include "records/DisplayNames.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/RecordFields.h"
#include "records/StudentLookup.h"

namespace pv {
namespace {

// The leading blank makes "to Family" + " 42" read "to Family 42".
std::string FamilyNumberText(std::int16_t familyNumber) { return " " + std::to_string(familyNumber); }

bool SharesFamilyAddress(const Session& session) {
  // A FamShare/Tuition setting of 10 or 11 shares the family address; 20 or 21 does not.
  const double setting = session.settings.familyShareTuitionHelp;
  return setting >= 10 && setting < 20;
}

void CopyFamilyAddress(const FamilyRecord& family, StudentRecord& student) {
  student.Address = family.Address;
  student.City = family.City;
  student.State = family.State;
  student.PostalCode = family.PostalCode;
  student.Phone1 = family.HomePhone;
  student.Phone2 = family.WorkPhone;
  student.Phone3 = family.Phone3;
  // Overwrites the student's own address and phones. The guardian gets at most the first 30
  // characters of the mailing name.
  student.Guardian = family.MailingName.substr(0, 30);
}

void MsgFamilyFull(Session& session) {
  session.dialogs.beep();
  // Shown when no member slot is free. The box lists all three rules rather than naming the one
  // that was broken.
  session.dialogs.show({"Entry Problem",
                        {"1. The Maximum Family Size is 5.", "", "2. You must enter a valid Student Number.", "",
                         "3. The student must be a non-family student."},
                        Buttons::Ok,
                        Icon::Warning});
}

void MsgAlreadyInFamily(Session& session, const StudentRecord& student) {
  session.dialogs.show({"Problem",
                        {std::to_string(student.StudentNumber) + " " + NameInDisplayOrder(student.StudentName),
                         "is already a family student."},
                        Buttons::Ok,
                        Icon::Warning});
}

// Both records found by number under both locks.
struct HeldPair {
  // A record number of zero means the number was not found.
  std::int64_t studentRecord = 0;
  std::int64_t familyRecord = 0;
  StudentRecord student;
  FamilyRecord family;
};

bool FindPair(Session& session, std::int16_t studentNumber, std::int16_t familyNumber, std::int64_t familyLikely,
              HeldPair& pair) {
  // Looks each record up by number, using a likely record number as a hint. The records are read
  // whole and decoded only when both were found, and the caller must hold both files.
  pair.studentRecord = RecordHoldingNumber(session.studentFile, studentNumber,
                                           StudentRecordNum(session, studentNumber, true));
  pair.familyRecord = RecordHoldingNumber(session.familyFile, familyNumber, familyLikely);
  if (pair.studentRecord == 0 || pair.familyRecord == 0) return false;
  session.studentFile.requireWhole();
  session.familyFile.requireWhole();
  pair.student = DecodeStudentRecord(session.studentFile.read(pair.studentRecord));
  pair.family = DecodeFamilyRecord(session.familyFile.read(pair.familyRecord));
  return true;
}

// The student, then the family; when the family cannot be written the student
// is put back as it was, so neither names the other alone.
void WritePair(Session& session, const HeldPair& pair) {
  // The student's stored bytes are kept so that a FileError on the family write can put them back
  // before it is rethrown for FileRoutine. Other exceptions pass without the restore.
  const std::string studentBefore = session.studentFile.read(pair.studentRecord);
  session.studentFile.write(pair.studentRecord, EncodeStudentRecord(pair.student));
  try {
    session.familyFile.write(pair.familyRecord, EncodeFamilyRecord(pair.family));
  } catch (const FileError&) {
    session.studentFile.write(pair.studentRecord, studentBefore);
    throw;
  }
}

}  // namespace

void MergeBalancesIntoFamily(StudentRecord& student, FamilyRecord& family) {
  // Categories start at 1, so entry 0 is left alone.
  for (int c = 1; c < kCategoryEntries; ++c) {
    const auto i = static_cast<std::size_t>(c);
    family.CategoryBalance[i] += student.CategoryBalance[i];
    // A sum of zero leaves the family's status as it was. Example: a family balance of 10.00 plus
    // a student balance of -15.00 gives -5.00 and status '-', and the student is left at 0 with
    // status 'V'.
    if (family.CategoryBalance[i] > Money{}) family.CategoryStatus[i] = '+';
    if (family.CategoryBalance[i] < Money{}) family.CategoryStatus[i] = '-';
    student.CategoryBalance[i] = Money{};
    student.CategoryStatus[i] = 'V';
  }
}

void TakeOverFamilyBalances(FamilyRecord& family, StudentRecord& student) {
  for (int c = 1; c < kCategoryEntries; ++c) {
    const auto i = static_cast<std::size_t>(c);
    // Replaces rather than adds: whatever the student held in a category is overwritten.
    student.CategoryBalance[i] = family.CategoryBalance[i];
    student.CategoryStatus[i] = family.CategoryStatus[i];
    family.CategoryBalance[i] = Money{};
    family.CategoryStatus[i] = 'V';
  }
}

std::vector<std::string> StudentsInNoFamily(Session& session) {
  std::vector<std::string> entries;
  FileRoutine(session, "cmdAdd_click frmFRD", [&] {
    StudentFileHold hold(session);
    const std::string all = session.studentFile.readAll();
    // Whole records only: a partial record at the end of the file is not read.
    for (std::size_t at = 0; at + kStudentRecordLength <= all.size(); at += kStudentRecordLength) {
      const StudentRecord student = DecodeStudentRecord(std::string_view(all).substr(at, kStudentRecordLength));
      // Students whose name is empty or starts with a blank, and students with a family number
      // above 0, are left out.
      if (student.StudentName.empty() || student.StudentName.front() == ' ' || student.FamilyNumber > 0) continue;
      char number[8];
      std::snprintf(number, sizeof number, "%05d", student.StudentNumber);
      std::string name = student.StudentName.substr(0, 20);
      name.resize(20, ' ');
      // The name is cut or padded to 20 characters, then three blanks and the five-digit number
      // follow, so sorting orders the list by name and then by number.
      entries.push_back(name + "   " + number);
    }
  });
  // Sorted after the holds are released. When the FileRoutine fails, the list holds only the
  // entries read before the failure.
  std::sort(entries.begin(), entries.end());
  return entries;
}

bool AddStudentToFamily(Session& session, std::int64_t& familyRecordNum, std::int16_t familyNumber,
                        long studentNumber) {
  if (RefuseReadOnly(session)) return false;
  // A number outside 1 to 32767 cannot fit the 16-bit field. An unknown number returns false with
  // no message.
  if (studentNumber < 1 || studentNumber > 32767 || StudentRecordNum(session, studentNumber) == 0) return false;
  const auto number = static_cast<std::int16_t>(studentNumber);
  HeldPair pair;
  bool found = false;
  if (!FileRoutine(session, "cmdAdd_click frmFRD", [&] {
        StudentFileHold students(session);
        FamilyFileHold families(session);
        found = FindPair(session, number, familyNumber, familyRecordNum, pair);
      }))
    return false;
  if (!found) {
    MsgStudentNotFound(session, studentNumber);
    return false;
  }
  if (pair.student.FamilyNumber > 0) {
    MsgAlreadyInFamily(session, pair.student);
    return false;
  }
  const Answer answer = session.dialogs.show(
      {"Add this Student?",
       {"Add " + EncodeStudentRecord(pair.student).substr(kStudentNameOffset, kStudentNameWidth),
        "to Family" + FamilyNumberText(familyNumber) + "?"},
       Buttons::YesNo,
       Icon::Question,
       Answer::No});
  session.lastAnswer = answer;
  if (answer != Answer::Yes) return false;
  // Slot 0 from FreeMemberSlot means that no slot is free.
  if (FreeMemberSlot(pair.family) == 0) {
    MsgFamilyFull(session);
    return false;
  }

  // The account first: a failure after it leaves the student's money in the
  // family's account and the student outside, and Add again finishes the join.
  if (!MoveStudentAccountToFamily(session, number, familyNumber)) return false;

  // Refusals found under the holds are recorded here, and their messages are shown only after the
  // holds are released.
  enum class Refused { No, InFamily, Full } refused = Refused::No;
  const bool joined = FileRoutine(session, "AddAStudent frmFRD", [&] {
    StudentFileHold students(session);
    FamilyFileHold families(session);
    // Checked again as the records are now: another workstation may have
    // added the student or filled the family while the question was asked.
    if (!FindPair(session, number, familyNumber, familyRecordNum, pair)) throw OtherFileError("gone");
    if (pair.student.FamilyNumber > 0) {
      refused = Refused::InFamily;
      return;
    }
    const int slot = FreeMemberSlot(pair.family);
    if (slot == 0) {
      refused = Refused::Full;
      return;
    }
    pair.family.Members[static_cast<std::size_t>(slot)] = number;
    // The address is copied before the balances merge, and the merge empties the student's
    // categories into the family's.
    if (SharesFamilyAddress(session)) CopyFamilyAddress(pair.family, pair.student);
    pair.student.FamilyNumber = familyNumber;
    MergeBalancesIntoFamily(pair.student, pair.family);
    WritePair(session, pair);
    // The caller's record number follows wherever the family was found.
    familyRecordNum = pair.familyRecord;
  });
  if (refused == Refused::InFamily) MsgAlreadyInFamily(session, pair.student);
  if (refused == Refused::Full) MsgFamilyFull(session);
  // Succeeds only when the routine ran and nothing was refused.
  return joined && refused == Refused::No;
}

bool DropStudentFromFamily(Session& session, std::int64_t& familyRecordNum, std::int16_t familyNumber,
                           std::int16_t studentNumber) {
  if (RefuseReadOnly(session)) return false;
  HeldPair pair;
  bool found = false;
  if (!FileRoutine(session, "lstMembers_DblClick frmFRD", [&] {
        StudentFileHold students(session);
        FamilyFileHold families(session);
        found = FindPair(session, studentNumber, familyNumber, familyRecordNum, pair);
      }))
    return false;
  if (!found) {
    MsgStudentNotFound(session, studentNumber);
    return false;
  }
  const std::string shownName = NameInDisplayOrder(pair.student.StudentName);
  session.dialogs.beep();
  Answer answer = session.dialogs.show({"Drop this Student?",
                                        {"Remove " + shownName, "from Family" + FamilyNumberText(familyNumber) + "?"},
                                        Buttons::OkCancel,
                                        Icon::Question});
  session.lastAnswer = answer;
  if (answer != Answer::Ok) return false;
  bool takeAccount = false;
  // The ledger is offered only when this student fills the last member slot; with more members,
  // the drop never moves the account.
  if (FilledMemberSlots(pair.family) == 1) {
    session.dialogs.beep();
    answer = session.dialogs.show(
        {" * * * * Transfer Ledger? * * * *",
         {"WARNING . . .", "", "After removing the student, the family will have no members!", "",
          "If you want, Pavolistra can transfer the family's ledger to " + shownName +
              ".  Then, you will be able to delete the family, and, in that process, not loose any of this family's "
              "payments and charges.",
          "",
          "We strongly recommend that after removing all students from a family, you transfer the family's ledger "
          "to the last family member removed!  Then, if you want, you can delete the family!",
          "", "Transfer the ledger?"},
         Buttons::YesNoCancel,
         Icon::Warning});
    session.lastAnswer = answer;
    // Cancel or closing the box stops the drop, while No drops the student without moving the
    // ledger.
    if (answer == Answer::Cancel || answer == Answer::None) return false;
    takeAccount = answer == Answer::Yes;
  }

  bool notMember = false;
  const bool left = FileRoutine(session, "lstMembers_DblClick frmFRD", [&] {
    StudentFileHold students(session);
    FamilyFileHold families(session);
    if (!FindPair(session, studentNumber, familyNumber, familyRecordNum, pair)) throw OtherFileError("gone");
    auto& members = pair.family.Members;
    // Member slots run from 1 to kMostMembers, and reaching the end means the student is no longer
    // in this family.
    const auto slot = std::find(members.begin() + 1, members.begin() + 1 + kMostMembers, studentNumber);
    if (slot == members.begin() + 1 + kMostMembers) {
      notMember = true;
      return;
    }
    // The filled slots stay together from slot 1.
    std::move(slot + 1, members.begin() + 1 + kMostMembers, slot);
    members[kMostMembers] = 0;
    pair.student.FamilyNumber = 0;
    // The account goes with the last member only: another may have joined
    // while the questions were asked.
    takeAccount = takeAccount && FilledMemberSlots(pair.family) == 0;
    if (takeAccount) TakeOverFamilyBalances(pair.family, pair.student);
    WritePair(session, pair);
    familyRecordNum = pair.familyRecord;
  });
  if (notMember) MsgStudentNotFound(session, studentNumber);
  if (!left || notMember) return false;
  // The account moves after the records are written. If the move fails, the student is already out
  // of the family and the completion message is not shown.
  if (takeAccount && !MoveFamilyAccountToStudent(session, familyNumber, studentNumber)) return false;
  MsgOperationComplete(session);
  return true;
}

}  // namespace pv
