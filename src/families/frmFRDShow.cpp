// Showing a family in the Family Record Display, and saving what was edited.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "families/FamilyDisplayTexts.h"
#include "families/FamilyRepair.h"
#include "families/FamilyShow.h"
#include "families/frmFRD.h"
#include "records/DataFiles.h"
#include "records/FamilyLookup.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "startup/QtProgramEnd.h"

namespace pv {

void frmFRD::command(const std::function<void()>& body) {
  RunGuarded(session_, [&] {
    const std::int64_t known = session_.knownFamilyCount;
    const std::uint64_t builtFrom = session_.familyTables.builtFrom;
    CheckNetworkCounts(session_);
    if (session_.knownFamilyCount != known || session_.familyTables.builtFrom != builtFrom) afterNetworkCheck();
    body();
  });
}

// Another workstation added or removed families and the tables were built
// again: the name list follows, and the shown family is found again by number.
void frmFRD::afterNetworkCheck() {
  fillNameList();
  const std::int64_t r = currentFamilyNumber_ ? FamilyRecordNum(session_, currentFamilyNumber_, true) : 0;
  if (const int index = listIndexOfRecord(r); index >= 0) {
    currentRecordNum_ = r;
    currentListIndex_ = index;
    cboName_->setCurrentIndex(index);
    lblRecordNum_->setText(ToQString(FamilyRecordCaption(r, session_.familyCount)));
    return;
  }
  // The shown family is gone: what was typed for it has nowhere to go.
  typedInto_.reset();
  if (session_.familyTables.nameList.empty()) showNoFamily(); else showAFamily(0);
}

void frmFRD::fillNameList() {
  cboName_->blockSignals(true);
  cboName_->clear();
  for (const NameListItem& item : session_.familyTables.nameList)
    cboName_->addItem(ToQString(item.text), QVariant::fromValue(item.recordNumber));
  if (currentListIndex_ >= 0 && currentListIndex_ < cboName_->count()) cboName_->setCurrentIndex(currentListIndex_);
  cboName_->blockSignals(false);
}

int frmFRD::listIndexOfRecord(std::int64_t recordNum) const {
  const auto& list = session_.familyTables.nameList;
  for (std::size_t i = 0; recordNum > 0 && i < list.size(); ++i)
    if (list[i].recordNumber == recordNum) return static_cast<int>(i);
  return -1;
}

void frmFRD::showAFamily(int listIndex) {
  const auto& list = session_.familyTables.nameList;
  if (listIndex < 0 || listIndex >= static_cast<int>(list.size())) return;
  const std::int64_t recordNum = list[static_cast<std::size_t>(listIndex)].recordNumber;
  const std::optional<ShownFamily> shown = ReadShownFamily(session_, recordNum);
  if (!shown) return;
  current_ = shown->family;
  currentListIndex_ = listIndex;
  currentRecordNum_ = recordNum;
  currentFamilyNumber_ = current_.FamilyNumber;
  cboName_->blockSignals(true);
  cboName_->setCurrentIndex(listIndex);
  cboName_->blockSignals(false);
  lblRecordNum_->setText(ToQString(FamilyRecordCaption(recordNum, session_.familyCount)));
  lblFamNum_->setText(ToQString(FamilyNumberCaption(currentFamilyNumber_)));
  fillFields();

  const bool deleted = IsFamilyTemporarilyDeleted(current_);
  lblCreditCard_->setVisible(IsOnCreditCardList(current_));
  lblTempDeleted_->setVisible(deleted);
  for (QLineEdit* box : txtFRD_) SetTextBoxEnabled(box, !deleted);
  enableCommand("mnuChangeName", !deleted);
  enableCommand("mnuTemporaryDelete", !deleted);
  // A family with members cannot be deleted.
  const int members = FilledMemberSlots(current_);
  enableCommand("mnuDelete", !deleted && members == 0);

  Label4_->setText(ToQString(FamilyClassesCaption(current_.FamilyClasses, current_.FamilyMinutes)));
  lblTotalFamilyMinutes_->setText(QString::number(current_.FamilyMinutes));
  memberLines_.clear();
  lstMembers_->clear();
  // The damaged family's own name, fields and totals stand behind the offer to
  // repair it. The offer is made only to a user who sees the family (not while
  // the display loads hidden at start); otherwise the members found are listed.
  if (shown->missingSlot != 0 && isVisible() && MayOfferFamilyRepair(session_)) {
    repairFamily(shown->missingSlot, current_.Members[shown->missingSlot]);
    return;
  }
  for (const auto& member : shown->members) {
    if (!member) continue;
    memberLines_.push_back(MemberLine(*member));
    // The line begins with the student's number; the item carries it too.
    auto* item = new QListWidgetItem(ToQString(memberLines_.back()), lstMembers_);
    item->setData(Qt::UserRole, QVariant::fromValue(member->StudentNumber));
  }
  familyClassList_ = FamilyClassList(*shown);
  setIndicatorCaption(cmdOwes_, FamilyOwesMoney(current_) ? QStringLiteral("$") : QString());
  lblWarning_->setVisible(members == 1);
  lblWarning2_->setVisible(members == 0);
  lblFYandStudio_->setText(ToQString(FamilyBanner(session_)));
}

void frmFRD::repairFamily(int slot, std::int16_t studentNumber) {
  if (AskToFixFamily(session_, studentNumber)) {
    FamilyEdits edits;
    edits.members[static_cast<std::size_t>(slot)] = 0;
    typedInto_.reset();
    const SavedFamily saved = UpdateCurrentFamily(session_, currentRecordNum_, currentFamilyNumber_, edits);
    if (saved.outcome == SaveOutcome::Written) {
      showAFamily(currentListIndex_);
      ReportFamilyFixed(session_);
      return;
    }
  } else if (!fallingBack_ && session_.familyTables.nameList.size() > 1) {
    // The second family of the list, or the first when the second is this one.
    fallingBack_ = true;
    showAFamily(currentListIndex_ == 1 ? 0 : 1);
    fallingBack_ = false;
    return;
  }
  // No family to fall back on (it is the only one, or damaged too), or the
  // repair could not be written: the window shows none rather than offering
  // the same families again and again.
  showNoFamily();
}

void frmFRD::fillFields() {
  const FamilyRecord& f = current_;
  const std::string texts[kFamilyFields] = {
      f.Address,   f.City,      f.State,  f.PostalCode,   f.MailingName,
      f.HomePhone, f.WorkPhone, f.Phone3, FormatMoneyFixed(f.FamilyTuition), f.Miscellaneous,
  };
  for (int n = 0; n < kFamilyFields; ++n) {
    txtFRD_[n]->setText(ToQString(texts[n]));
    // What the box shows, as the box holds it (cut to its longest input).
    undoTexts_[n] = savedTexts_[n] = entryText(n);
  }
  typedInto_.reset();
}

void frmFRD::showNoFamily() {
  current_ = FamilyRecord{};
  currentListIndex_ = -1;
  currentRecordNum_ = 0;
  currentFamilyNumber_ = 0;
  for (int n = 0; n < kFamilyFields; ++n) {
    txtFRD_[n]->clear();
    undoTexts_[n].clear();
    savedTexts_[n].clear();
  }
  typedInto_.reset();
  memberLines_.clear();
  familyClassList_.clear();
  lstMembers_->clear();
  lblFamNum_->clear();
  lblRecordNum_->setText(ToQString(FamilyRecordCaption(0, session_.familyCount)));
  Label4_->clear();
  lblTotalFamilyMinutes_->clear();
  setIndicatorCaption(cmdOwes_, QString());
  for (QLabel* label : {lblCreditCard_, lblTempDeleted_, lblWarning_, lblWarning2_}) label->hide();
  for (const char* name : {"mnuChangeName", "mnuDelete", "mnuTemporaryDelete"}) enableCommand(name, false);
  lblFYandStudio_->setText(ToQString(FamilyBanner(session_)));
}

void frmFRD::reshowCurrent() {
  if (currentListIndex_ >= 0) showAFamily(currentListIndex_);
}

SavedFamily frmFRD::saveFamilyEdits(const FamilyEdits& edits) {
  updateCurrentFamily();  // what else was typed goes first
  const SavedFamily saved = UpdateCurrentFamily(session_, currentRecordNum_, currentFamilyNumber_, edits);
  if (saved.outcome == SaveOutcome::Written) current_ = saved.record;
  return saved;
}

void frmFRD::updateCurrentFamily() {
  if (session_.familyTables.nameList.empty() || currentRecordNum_ == 0) return;
  FamilyEdits edits;
  std::bitset<kFamilyFields> saving;
  for (int n = 0; n < kFamilyFields; ++n) {
    const std::string text = entryText(n);
    // An entry that cannot be read as its kind is not saved: the stored value stays.
    if (typedInto_.test(static_cast<std::size_t>(n)) && text != savedTexts_[n] && edits.setEntry(n, text))
      saving.set(static_cast<std::size_t>(n));
  }
  if (edits.empty()) return;
  const SavedFamily saved = UpdateCurrentFamily(session_, currentRecordNum_, currentFamilyNumber_, edits);
  // Read-only access writes nothing; the boxes keep what was typed.
  if (saved.outcome == SaveOutcome::Nothing || saved.outcome == SaveOutcome::Failed) return;
  for (int n = 0; n < kFamilyFields; ++n)
    if (saving.test(static_cast<std::size_t>(n))) {
      savedTexts_[n] = entryText(n);
      typedInto_.reset(static_cast<std::size_t>(n));
    }
  if (saved.outcome == SaveOutcome::RecordGone) {
    // Removed by another workstation since it was shown: nothing was written.
    MsgDataEntryProblem(session_, "Can't find that Family Number.");
    CheckNetworkCounts(session_);
    afterNetworkCheck();
    return;
  }
  current_ = saved.record;
  lblRecordNum_->setText(ToQString(FamilyRecordCaption(currentRecordNum_, session_.familyCount)));
}

}  // namespace pv
