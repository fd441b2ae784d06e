// The Family Record Display's commands that bring families in and take them
// out, and the add and drop modes of its members.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <cstdio>

#include "families/FamilyDisplayTexts.h"
#include "families/FamilyFlags.h"
#include "families/FamilyMembers.h"
#include "families/FamilyRegistration.h"
#include "families/frmFRD.h"
#include "records/FamilyLookup.h"
#include "records/MessageBoxes.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "records/QtPlacement.h"
#include "records/RecordFields.h"
#include "records/TextRecords.h"
#include "students/frmEMailAddresses.h"
#include "students/frmMemo.h"

namespace pv {

// The name list is refilled first so the record's list index is current; if the record is not
// listed, the first family is shown, or the no-family display when the list is empty.
void frmFRD::showFamilyAtRecord(std::int64_t recordNum) {
  fillNameList();
  const int index = listIndexOfRecord(recordNum);
  if (index >= 0) {
    showAFamily(index);
    return;
  }
  if (session_.familyTables.nameList.empty()) showNoFamily(); else showAFamily(0);
}

void frmFRD::registerNewFamily() {
  updateCurrentFamily();
  const std::int64_t recordNum = RegisterNewFamily(session_);
  // A record number of zero or less means nothing was registered, and the display is left as it
  // was.
  if (recordNum > 0) showFamilyAtRecord(recordNum);
}

void frmFRD::transferFamily() {
  updateCurrentFamily();
  // On success the whole display is loaded again.
  if (TransferFamily(session_) > 0) load();
}

void frmFRD::deleteFamily() {
  if (currentRecordNum_ == 0) return;
  updateCurrentFamily();
  // The record place is kept before deleting; familyCount is read after the delete.
  const std::int64_t place = currentRecordNum_;
  if (!DeleteFamily(session_, currentRecordNum_, current_)) return;
  currentFamilyNumber_ = 0;
  // The family now at that place, or the last one.
  const std::int64_t count = session_.familyCount;
  // Place 4 with 9 families left shows record 4; place 9 with 8 left shows record 8.
  showFamilyAtRecord(std::min(place, count));
}

void frmFRD::setMemberMode(bool adding, bool dropping) {
  adding_ = adding;
  dropping_ = dropping;
  const bool normal = !adding && !dropping;
  // Entry boxes are enabled only in normal mode and only for a family that is not temporarily
  // deleted.
  for (QLineEdit* box : txtFRD_) SetTextBoxEnabled(box, normal && !IsFamilyTemporarilyDeleted(current_));
  cboName_->setEnabled(normal);
  menuBar()->setEnabled(normal);
  // Only the buttons this method disabled last time are enabled again, so buttons disabled for
  // other reasons stay off.
  for (QPushButton* button : disabledByMode_) button->setEnabled(true);
  disabledByMode_.clear();
  if (!normal) {
    for (QPushButton* button : findChildren<QPushButton*>()) {
      const QString name = button->objectName();
      // "&Quit" and Esc end the mode; "&+ Add" takes the chosen student.
      const bool used = name == QLatin1String("cmdQuit") || name == QLatin1String("cmdEsc") ||
                        (adding && name == QLatin1String("cmdAdd"));
      // Buttons already disabled are skipped, so ending the mode will not turn them on.
      if (used || !button->isEnabled()) continue;
      button->setEnabled(false);
      disabledByMode_.push_back(button);
    }
  }
  // The member list stays usable in drop mode, because the member to drop is chosen there.
  lstMembers_->setEnabled(normal || dropping);
  cmdQuit_->setVisible(!normal);
  lblDropHint_->setVisible(dropping);
  lstStudents_->setVisible(adding);
  // With "&+ Add" as its buddy the label shows its "&+" as the underlined key.
  Label4_->setBuddy(adding ? findChild<QPushButton*>(QStringLiteral("cmdAdd")) : nullptr);
  if (adding)
    Label4_->setText(QStringLiteral("Select Student, then Click &+Add"));
  else
    Label4_->setText(ToQString(FamilyClassesCaption(current_.FamilyClasses, current_.FamilyMinutes)));
}

void frmFRD::addMember() {
  if (currentRecordNum_ == 0) return;
  if (IsFamilyTemporarilyDeleted(current_)) {
    session_.dialogs.beep();
    return;
  }
  if (adding_) {
    // The second click: the chosen entry's number is its last five characters.
    QListWidgetItem* chosen = lstStudents_->currentItem();
    if (!chosen) return;
    const std::string entry = FromQString(chosen->text());
    // An entry ending "...00123" gives "00123"; an entry shorter than five characters is passed
    // whole to WholeValue.
    const long number = WholeValue(entry.substr(entry.size() >= 5 ? entry.size() - 5 : 0));
    // The mode ends before the add, whether or not the add succeeds.
    setMemberMode(false, false);
    if (AddStudentToFamily(session_, currentRecordNum_, currentFamilyNumber_, number)) {
      LoadFamilyTables(session_);
      showFamilyAtRecord(currentRecordNum_);
    }
    return;
  }
  if (RefuseReadOnly(session_)) return;
  updateCurrentFamily();
  // AddStud2Fam=1: the number asked for; 0: the pick list.
  if (session_.settings.addStudentToFamily == 1) {
    const std::optional<std::string> answer = session_.dialogs.input(
        {"Enter the number of the student you wish to add to Family " + std::to_string(currentFamilyNumber_) +
             ".\r\n\r\nIf the student has a ledger, it will be added to the family's ledger.\r\n"
             "  All the student's charges and payments will now belong to the family.",
         "Add A Family Member", ""});
    if (!answer || answer->empty()) return;
    if (AddStudentToFamily(session_, currentRecordNum_, currentFamilyNumber_, static_cast<long>(LeadingNumber(*answer))))
      showFamilyAtRecord(currentRecordNum_);
    return;
  }
  lstStudents_->clear();
  // The pick list holds the students in no family, and the second click on "&+ Add" takes the
  // chosen one.
  for (const std::string& entry : StudentsInNoFamily(session_)) lstStudents_->addItem(ToQString(entry));
  setMemberMode(true, false);
}

void frmFRD::dropMember() {
  if (currentRecordNum_ == 0) return;
  if (IsFamilyTemporarilyDeleted(current_)) {
    session_.dialogs.beep();
    return;
  }
  if (RefuseReadOnly(session_)) return;
  updateCurrentFamily();
  // The drop itself happens in dropMemberAt, once a member is chosen in the list.
  setMemberMode(false, true);
}

void frmFRD::dropMemberAt(int row) {
  QListWidgetItem* item = lstMembers_->item(row);
  if (!item) return;
  const auto number = item->data(Qt::UserRole).value<std::int16_t>();
  // The hook is given the member's number before the mode ends and the drop is tried.
  if (selectStudent_) selectStudent_(number);
  setMemberMode(false, false);
  if (DropStudentFromFamily(session_, currentRecordNum_, currentFamilyNumber_, number)) {
    LoadFamilyTables(session_);
    showFamilyAtRecord(currentRecordNum_);
  }
}

void frmFRD::quitMemberMode() { setMemberMode(false, false); }

void frmFRD::memo() {
  if (currentRecordNum_ == 0) return;
  updateCurrentFamily();
  ShowMemo1(session_, this, kFamilyMemoFile, currentFamilyNumber_, current_.FamilyName);
}

void frmFRD::emailAddresses() {
  if (currentRecordNum_ == 0) return;
  updateCurrentFamily();
  char number[8];
  // The family number is zero-padded to five digits, so family 42 gives "00042"; the buffer holds
  // seven characters and the terminator.
  std::snprintf(number, sizeof number, "%05d", currentFamilyNumber_);
  const std::string shownName = std::string(TrimBlanks(current_.MailingName)) + " " + number;
  session_.returnTo = 'F';
  setEnabled(false);
  // The window disabled above is enabled again by the callback when the e-mail window closes.
  ShowInFront(new frmEMailAddresses(session_, EmailOwner::Family, currentFamilyNumber_, shownName, {},
                                    [this] { setEnabled(true); }));
}

}  // namespace pv
