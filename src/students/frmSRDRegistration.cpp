// The Student Record Display's commands that bring students in and take them
// out: registration, transfer, and the two deletes.
#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "records/MessageBoxes.h"
#include "records/QtText.h"
#include "records/StudentLookup.h"
#include "students/StudentDeletion.h"
#include "students/StudentRegistration.h"
#include "students/frmSRD.h"

namespace pv {

void frmSRD::showRecord(std::int64_t recordNum) {
  fillNameList();
  const auto& list = session_.studentTables.nameList;
  if (list.empty()) {
    showNoStudent();
    return;
  }
  // The record at that place, or the last one before it (names starting with
  // a blank are not listed).
  int best = 0;
  std::int64_t bestRecord = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::int64_t r = list[i].recordNumber;
    if (r == recordNum) {
      best = static_cast<int>(i);
      break;
    }
    if (r < recordNum && r > bestRecord) {
      bestRecord = r;
      best = static_cast<int>(i);
    }
  }
  showAStudent(best);
}

void frmSRD::selectStudent(std::int16_t studentNumber) {
  updateCurrentStudent();
  const std::int64_t r = StudentRecordNum(session_, studentNumber, true);
  const auto& list = session_.studentTables.nameList;
  for (std::size_t i = 0; r > 0 && i < list.size(); ++i)
    if (list[i].recordNumber == r) showAStudent(static_cast<int>(i));
}

void frmSRD::registerNewStudent() {
  updateCurrentStudent();
  const std::int64_t recordNum = RegisterNewStudent(session_);
  if (recordNum > 0) showRecord(recordNum);
}

void frmSRD::transferStudent() {
  updateCurrentStudent();
  if (TransferStudent(session_) > 0) load();
}

void frmSRD::temporarilyDeleteStudent() {
  if (currentRecordNum_ == 0) {
    session_.dialogs.beep();
    return;
  }
  updateCurrentStudent();
  if (TemporarilyDeleteStudent(session_, currentRecordNum_, current_)) reshowCurrent();
}

void frmSRD::permanentlyDeleteStudent() {
  if (closeReceivables_) closeReceivables_();
  if (currentRecordNum_ == 0) {
    session_.dialogs.beep();
    return;
  }
  updateCurrentStudent();
  const std::int64_t place = currentRecordNum_;
  if (!PermanentlyDeleteStudent(session_, currentRecordNum_, current_)) return;
  currentStudentNumber_ = 0;
  showRecord(place);
}

void frmSRD::hiddenDelete() {
  if (currentRecordNum_ == 0 || ClassCount(current_) > 0) return;
  const std::optional<std::string> code = session_.dialogs.input({"", kProgramTitle, ""});
  if (!code || *code != HiddenDeleteCode(currentStudentNumber_)) return;
  session_.dialogs.beep();
  // Only what the enabled menu command would take: a member of a family or a
  // temporarily deleted student stays.
  if (current_.FamilyNumber > 0 || temporarilyDeleted_) {
    MsgDataEntryProblem(session_, "You can't delete a student who is\r\nregistered in a class or belongs to a family.");
    return;
  }
  permanentlyDeleteStudent();
}

}  // namespace pv
