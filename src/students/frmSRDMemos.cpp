// The Student Record Display's notes: Memo 1, Memo 2 and the e-mail window.
#include <QPushButton>
#include <cstdio>

#include "records/DisplayNames.h"
#include "records/FileNames.h"
#include "records/QtPlacement.h"
#include "students/frmEMailAddresses.h"
#include "students/frmMemo.h"
#include "students/frmMemo2.h"
#include "students/frmSRD.h"

namespace pv {

void frmSRD::memo1() {
  // No record, no memo. Typed changes are saved before the memo opens.
  if (currentRecordNum_ == 0) return;
  updateCurrentStudent();
  ShowMemo1(session_, this, kStudentMemoFile, currentStudentNumber_, current_.StudentName);
}

void frmSRD::memo2() {
  if (currentRecordNum_ == 0) return;
  updateCurrentStudent();
  // This window stays disabled until the memo's closing callback re-enables it.
  setEnabled(false);
  auto* window = new frmMemo2(session_, currentStudentNumber_, current_.StudentName, [this] { setEnabled(true); });
  ShowInFront(window);
}

void frmSRD::emailAddresses() {
  if (currentRecordNum_ == 0) return;
  updateCurrentStudent();
  char number[8];
  // Five digits, zero-padded: 42 gives "00042". The 8-byte buffer holds up to 7 characters, and
  // snprintf truncates anything longer.
  std::snprintf(number, sizeof number, "%05d", currentStudentNumber_);
  const std::string shownName = NameInDisplayOrder(current_.StudentName) + " " + number;
  session_.returnTo = 'S';
  setEnabled(false);
  auto* window = new frmEMailAddresses(
      session_, EmailOwner::Student, currentStudentNumber_, shownName,
      [this](bool hasAddress) { setIndicatorCaption(cmdEmail_, hasAddress ? QStringLiteral("E") : QString()); },
      [this] { setEnabled(true); });
  ShowInFront(window);
}

}  // namespace pv
