// The Student Record Display's commands.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <filesystem>

#include "billing/frmAcctLedger.h"
#include "billing/frmAdjust.h"
#include "billing/frmCharge.h"
#include "billing/frmPayment.h"
#include "billing/frmIncomeCat.h"
#include "ledgers/Apportionment.h"
#include "records/Clipboard.h"
#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtRecordDisplay.h"
#include "records/QtText.h"
#include "records/StudentLookup.h"
#include "startup/MainCommands.h"
#include "startup/Startup.h"
#include "students/FindStudent.h"
#include "students/StudentClipboard.h"
#include "students/StudentFieldRules.h"
#include "students/StudentInfoBoxes.h"
#include "students/StudentName.h"
#include "students/StudentPicture.h"
#include "students/frmSRD.h"
#include "tools/frmDialer.h"

#include "billing/frmAcctLedger.h"
#include "billing/frmCharge.h"

namespace pv {
// Leaving in drop mode drops the mode without dropping a class. Picking mode is not ended here;
// closeEvent ends it first with quitEnrolment.
void frmSRD::toMainWindow() {
  // Drop mode ends without a change: the window comes back in its normal state.
  if (dropping_) setEnrolmentMode(false, false);
  // The edits are written before the window hides, since a hidden window cannot save on focus
  // loss.
  updateCurrentStudent();
  session_.returnTo = '\0';
  picStudent_->hide();
  hide();
  if (toMainWindow_) toMainWindow_();
}

void frmSRD::familyRecordDisplay() { toFamilyDisplay(0); }

// The student is saved even when no Lists window is set; the window is disabled only when one will
// open.
void frmSRD::lists() {
  updateCurrentStudent();
  if (!showLists_) return;
  picStudent_->hide();
  setEnabled(false);
  showLists_();
}

void frmSRD::query() {
  updateCurrentStudent();
  if (!showQuery_) return;
  picStudent_->hide();
  setEnabled(false);
  showQuery_();
}

void frmSRD::receivables() {
  // With no students there is nothing to receive on, so only a beep.
  if (session_.studentCount < 1) {
    session_.dialogs.beep();
    return;
  }
  updateCurrentStudent();
  if (!showReceivables_) return;
  session_.returnTo = 'S';
  picStudent_->hide();
  setEnabled(false);
  showReceivables_();
}

void frmSRD::apportion() {
  updateCurrentStudent();
  if (!showApportion_ || RefuseNoTransactions(session_, "mnuApportion_Click frmSRD")) return;
  picStudent_->hide();
  setEnabled(false);
  showApportion_();
}

// Level 1 is refused here (the Main Window's Ledgers lets it in, read only).
void frmSRD::ledgers() {
  // Both checks return a call to a void function, which ends the command.
  if (session_.studentCount < 1) return session_.dialogs.beep();
  if (session_.accessMode == AccessMode::ReadOnly) return MsgLevel2Only(session_);
  updateCurrentStudent();
  if (!showLedgers_) return;
  picStudent_->hide();
  setEnabled(false);
  showLedgers_();
}

// The student is written back first; the attendance window shows its record.
void frmSRD::attendance() {
  updateCurrentStudent();
  if (!showAttendance_) return;
  picStudent_->hide();
  setEnabled(false);
  showAttendance_(currentStudentNumber_);
}

// A student with no family number leads nowhere.
void frmSRD::studentsFamily() {
  if (current_.FamilyNumber > 0) toFamilyDisplay(current_.FamilyNumber);
}

// Called with 0, the family display stays at the family it already shows.
void frmSRD::toFamilyDisplay(std::int16_t familyNumber) {
  updateCurrentStudent();
  if (!showFamily_) return;
  picStudent_->hide();
  setEnabled(false);
  showFamily_(familyNumber);
}

void frmSRD::findSelectAStudent() {
  updateCurrentStudent();
  // The finder reports a name-list position, which is shown without another save.
  FindSelectAStudent(session_, [this](int listIndex) { showAStudent(listIndex); });
}

void frmSRD::searchAllYears() {
  updateCurrentStudent();
  // Only a search that went through all years reloads the window, rebuilding its tables and name
  // list.
  if (SearchAllYears(session_) == SearchResult::SearchedAll) {
    // The window is unloaded and loaded again, and stays in view.
    load();
  }
}

void frmSRD::nextStudent() {
  const int count = static_cast<int>(session_.studentTables.nameList.size());
  // An empty list has no neighbour, so nothing is saved or moved.
  if (count == 0) return;
  updateCurrentStudent();
  picStudent_->hide();
  // The next position goes through WrappedIndex with the list's count before it is shown.
  showAStudent(WrappedIndex(currentListIndex_ + 1, count));
}

void frmSRD::previousStudent() {
  const int count = static_cast<int>(session_.studentTables.nameList.size());
  if (count == 0) return;
  updateCurrentStudent();
  picStudent_->hide();
  showAStudent(WrappedIndex(currentListIndex_ - 1, count));
}

void frmSRD::adjustGrades() { session_.dialogs.show(GradeAdjustmentUnsupportedBox()); }

void frmSRD::creditCard() { session_.dialogs.show(CreditCardUnsupportedBox()); }

void frmSRD::addClassMethod() { session_.dialogs.show(AddClassMethodUnsupportedBox()); }

void frmSRD::changeName() {
  if (RefuseNameChange(session_)) return;
  const std::optional<std::string> name = AskNewStudentName(session_);
  if (!name) return;
  // The combo box shows the new name at once, before the write and the rebuild.
  cboName_->setItemText(currentListIndex_, ToQString(*name));
  updateCurrentStudent();  // what else was typed goes first
  StudentEdits edits;
  edits.setName(*name);
  const SavedStudent saved = SaveStudentEdits(session_, currentRecordNum_, currentStudentNumber_, edits);
  // The tables are read again because a new name can move the student in the sorted name list.
  LoadStudentTables(session_);
  session_.knownStudentCount = session_.studentCount;
  fillNameList();
  // The student keeps the screen under the new name, wherever it now stands in
  // the list.
  const auto& list = session_.studentTables.nameList;
  // This keeps the old position when the record is not found. With 5 names and an old index of 7,
  // it becomes 4; with an empty list it is -1.
  int index = std::min(currentListIndex_, static_cast<int>(list.size()) - 1);
  // The record number is searched for only when the save wrote the record.
  if (saved.outcome == SaveOutcome::Written)
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].recordNumber == currentRecordNum_) index = static_cast<int>(i);
  showAStudent(index);
}

void frmSRD::classListConfiguration() {
  // The lists follow the order asked for, and Refresh runs whatever the answer.
  AskClassListOrderChange(session_);
  refresh();
}

void frmSRD::toggleCodeList() {
  if (lstCodes_->isVisible()) {
    lstCodes_->hide();
    return;
  }
  lstCodes_->clear();
  for (const std::string& line : CodeDefinitionListLines(codes_)) lstCodes_->addItem(ToQString(line));
  const QWidget* area = centralWidget();
  // The list sits 4 pixels in from the top left, as wide as its widest line plus frame and 24
  // pixels, and as tall as the central area less 8.
  lstCodes_->setGeometry(4, 4, lstCodes_->sizeHintForColumn(0) + 4 * lstCodes_->frameWidth() + 24,
                         area->height() - 8);
  lstCodes_->show();
  lstCodes_->raise();
}

void frmSRD::copyStudent() {
  // With no student shown, nothing is copied.
  if (currentRecordNum_ == 0) return;
  updateCurrentStudent();
  // The copy includes the schedule lines as last filled.
  if (session_.clipboard) session_.clipboard->setText(StudentClipboardText(current_, scheduleLines_));
}

void frmSRD::refresh() {
  // Without students there is nothing to refresh, and the class lines are left as they are.
  if (session_.studentTables.nameList.empty()) {
    MsgNoStudents(session_);
    return;
  }
  rebuildClassLines();
  updateCurrentStudent();
  resize(TwipsToPixels(9650, logicalDpiX()), TwipsToPixels(7400, logicalDpiY()));
  PlaceOnScreen(this, 0);
  // The first reshow shows the saved record. After RecalculateTuition rewrites tuition and totals,
  // the second one shows the new values.
  reshowCurrent();
  codes_ = LoadCodeTable(session_, "mnuRefresh_Click frmSRD");
  // The tuition and totals pass; the student is shown again with what it wrote.
  RecalculateTuition(session_);
  reshowCurrent();
}

void frmSRD::codeDefinition() {
  if (currentRecordNum_ == 0) return;
  updateCurrentStudent();
  // The codes come from the box as saved just above.
  ShowStudentCodeDefinitions(session_, codes_, entryText(kCodesEntry));
}

void frmSRD::togglePicture() {
  if (picStudent_->isVisible()) {
    picStudent_->hide();
    return;
  }
  if (currentStudentNumber_ == 0) return;
  const std::filesystem::path path = StudentPicturePath(session_, currentStudentNumber_);
  std::error_code error;
  // Passing the error_code means a failed check reports through error instead of throwing.
  const bool exists = std::filesystem::exists(path, error);
  // A missing file and an unreadable folder or image get different messages.
  if (!exists && !error) {
    MsgPictureNotFound(session_);
    return;
  }
  QPixmap picture;
  if (error || !picture.load(QString::fromStdString(path.string()))) {
    MsgPicturesInaccessible(session_);
    return;
  }
  picStudent_->setPixmap(picture);
  picStudent_->adjustSize();
  // Places the picture 2 pixels below the name box, mapped into the central widget's coordinates,
  // where the label lives.
  const QPoint below = cboName_->mapTo(centralWidget(), QPoint(0, cboName_->height() + 2));
  picStudent_->move(below);
  picStudent_->show();
  picStudent_->raise();
}

void frmSRD::previousStatement() {
  if (currentRecordNum_ == 0) return;
  ShowPreviousStatement(session_, current_);
}

void frmSRD::registrationDate() {
  if (currentRecordNum_ == 0) return;
  updateCurrentStudent();
  ShowRegistrationDate(session_, current_);
}

void frmSRD::totalPrice() {
  if (currentRecordNum_ == 0) return;
  // The price is the total worked out when the schedule was last filled, with no save first.
  ShowTotalPrice(session_, scheduleTotalPrice_);
}

void frmSRD::incomeCategories() {
  updateCurrentStudent();
  session_.returnTo = 'S';
  picStudent_->hide();
  setEnabled(false);
  // The four callbacks, in order, bring back this display, the family display or the Main Window,
  // and show the new income date line here and in the family display.
  ShowIncomeCategories(session_, {[this] { showFromMainWindow(); }, [this] { familyRecordDisplay(); },
                                  [this] { toMainWindow(); },
                                  [this] {
                                    showIncomeDate();
                                    if (postingDateChanged_) postingDateChanged_();
                                  }});
}

// What was just typed into a telephone field is saved first, and is the number dialled.
void frmSRD::telephone() {
  updateCurrentStudent();
  session_.returnTo = 'S';
  // The numbers are read from current_ after the save, so a number just typed is included.
  ShowDialer(session_, {current_.Phone1, current_.Phone2, current_.Phone3}, this);
}

void frmSRD::incomePostingDate() {
  // Both income date lines are redrawn even if no new date was set.
  GetPostingDate(session_);
  showIncomeDate();
  if (postingDateChanged_) postingDateChanged_();
}

}  // namespace pv

namespace pv {

// The window opened works on the account's record as the file holds it, and
// closing it shows the student again with what was posted.
void frmSRD::charge() {
  if (RefuseReadOnly(session_)) return;
  // Only a shown student with no family (family number below 1) has its own account here.
  if (currentRecordNum_ == 0 || current_.FamilyNumber >= 1) return;
  updateCurrentStudent();
  ShowCharge(session_, {AccountKind::Student, currentStudentNumber_, currentRecordNum_}, this,
             [this] { reshowCurrent(); });
}

// The student's classes in slot order, for the equal split of a tuition payment.
std::vector<std::int16_t> frmSRD::accountClasses() const {
  // Slot 0 is skipped, so classSlots must hold at least one element.
  return {current_.classSlots.begin() + 1, current_.classSlots.end()};
}

void frmSRD::payment() {
  if (RefuseReadOnly(session_)) return;
  if (currentRecordNum_ == 0 || current_.FamilyNumber >= 1) return;
  updateCurrentStudent();
  // A payment must not run while the Accounts Receivable window is open, so it is closed first
  // when a closer is set.
  if (closeReceivables_) closeReceivables_();
  ShowPayment(session_, {AccountKind::Student, currentStudentNumber_, currentRecordNum_}, accountClasses(), this,
              [this] { reshowCurrent(); });
}

void frmSRD::adjustment() {
  if (RefuseReadOnly(session_)) return;
  if (currentRecordNum_ == 0 || current_.FamilyNumber >= 1) return;
  updateCurrentStudent();
  ShowAdjust(session_, {AccountKind::Student, currentStudentNumber_, currentRecordNum_}, this,
             [this] { reshowCurrent(); });
}

void frmSRD::ledger() {
  if (currentRecordNum_ == 0 || current_.FamilyNumber >= 1) return;
  updateCurrentStudent();
  frmAcctLedger* window = ShowAccountLedger(session_, {AccountKind::Student, currentStudentNumber_, currentRecordNum_}, this,
                                            [this] { reshowCurrent(); });
  // ShowAccountLedger may return no window; the setup below then does not run.
  if (!window) return;
  window->setClassNumbers(accountClasses());
  window->setReceivablesClose(closeReceivables_);
  window->setPostingDateShown([this] {
    showIncomeDate();
    if (postingDateChanged_) postingDateChanged_();
  });
}

void frmSRD::dollar() {
  // An empty caption means the student has no ledger to show.
  if (cmdDollar_->text().isEmpty()) {
    session_.dialogs.beep();
    return;
  }
  ledger();
}

}  // namespace pv
