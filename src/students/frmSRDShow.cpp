// Showing a student in the Student Record Display, and saving what was edited.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "classes/ClassFile.h"
#include "records/DataFiles.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/QtText.h"
#include "records/StudentLookup.h"
#include "startup/QtProgramEnd.h"
#include "students/StudentInfoBoxes.h"
#include "students/frmSRD.h"

namespace pv {

// Every command body runs after a network check: when another workstation changed the known
// student count or the tables were rebuilt from something new, the name list and the shown student
// are brought up to date first, so the body works on current tables.
void frmSRD::command(const std::function<void()>& body) {
  RunGuarded(session_, [&] {
    const std::int64_t known = session_.knownStudentCount;
    const std::uint64_t builtFrom = session_.studentTables.builtFrom;
    CheckNetworkCounts(session_);
    if (session_.knownStudentCount != known || session_.studentTables.builtFrom != builtFrom) afterNetworkCheck();
    body();
  });
}

// Another workstation added or removed students and the tables were built
// again: the name list follows, and the shown student is found again by number.
void frmSRD::afterNetworkCheck() {
  fillNameList();
  const auto& list = session_.studentTables.nameList;
  // No student shown means number 0: the lookup is skipped and the reset below runs.
  const std::int64_t r = currentStudentNumber_ ? StudentRecordNum(session_, currentStudentNumber_, true) : 0;
  for (std::size_t i = 0; r > 0 && i < list.size(); ++i) {
    if (list[i].recordNumber != r) continue;
    currentRecordNum_ = r;
    currentListIndex_ = static_cast<int>(i);
    // The combo was just refilled, so the shown student is selected again; the boxes keep what was
    // typed, since the fields are not refilled here.
    cboName_->setCurrentIndex(currentListIndex_);
    lblRecord_->setText(ToQString(RecordCaption(r, session_.studentCount)));
    return;
  }
  // The shown student is gone: what was typed for it has nowhere to go.
  typedInto_.reset();
  ageChanged_ = false;
  if (list.empty()) showNoStudent(); else showAStudent(0);
}

void frmSRD::fillNameList() {
  // Signals are held off so that clearing and refilling the combo is not taken as the user picking
  // a name.
  cboName_->blockSignals(true);
  cboName_->clear();
  for (const NameListItem& item : session_.studentTables.nameList)
    cboName_->addItem(ToQString(item.text), QVariant::fromValue(item.recordNumber));
  cboName_->blockSignals(false);
}

void frmSRD::showAStudent(int listIndex) {
  const auto& list = session_.studentTables.nameList;
  // An index outside the list, or a record that cannot be read, leaves the window as it was.
  if (listIndex < 0 || listIndex >= static_cast<int>(list.size())) return;
  const std::int64_t recordNum = list[static_cast<std::size_t>(listIndex)].recordNumber;
  const std::optional<StudentRecord> student = ReadShownStudent(session_, recordNum);
  if (!student) return;
  // The state is set before the boxes are filled, because fillFields, showFamily and fillSchedule
  // all read current_ and temporarilyDeleted_.
  current_ = *student;
  temporarilyDeleted_ = IsTemporarilyDeleted(current_);
  currentListIndex_ = listIndex;
  currentRecordNum_ = recordNum;
  currentStudentNumber_ = current_.StudentNumber;
  cboName_->setCurrentIndex(listIndex);
  lblRecord_->setText(ToQString(RecordCaption(recordNum, session_.studentCount)));
  lblStudentNumber_->setText(ToQString(StudentNumberCaption(currentStudentNumber_)));
  fillFields();
  showFamily();
  setIndicatorCaption(cmdDollar_, OwesMoney(current_) ? QStringLiteral("$") : QString());
  // The credit card label shows only when the status starts with '1'; an empty status hides it.
  lblCreditCard_->setVisible(!current_.CreditCardStatus.empty() && current_.CreditCardStatus.front() == '1');
  fillSchedule();
  setIndicatorCaption(cmdEmail_, StudentHasEmail(session_, currentStudentNumber_) ? QStringLiteral("E") : QString());

  const bool editable = !temporarilyDeleted_;
  // A temporarily deleted student keeps only entry 12, the Codes box in fillFields' order, open to
  // editing.
  for (int n = 0; n < kStudentEntries; ++n) txtSRD_[n]->setEnabled(editable || n == 12);
  enableCommand("mnuChangeName", editable);
  // A student with classes or in a family cannot be deleted.
  const bool deletable = editable && ClassCount(current_) == 0 && current_.FamilyNumber < 1;
  enableCommand("mnuPermanentDelete", deletable);
  enableCommand("mnuTemporaryDelete", deletable);
  lblBanner_->setText(ToQString(StudentBanner(session_)));
  // While picking or dropping the fields stay out of reach.
  if (picking_ || dropping_) setEnrolmentMode(picking_, dropping_);
}

void frmSRD::fillFields() {
  const StudentRecord& s = current_;
  // The order of this array fixes which box each field goes to: index 8 is the tuition as money,
  // 10 the birth date, 12 the codes.
  const std::string texts[kStudentEntries] = {
      s.Address, s.City, s.State, s.PostalCode, s.Guardian, s.Phone1, s.Phone2, s.Phone3,
      FormatMoneyFixed(s.StudentTuition), s.YearEnrolled, FormatMmmDdYyyy(s.BirthDate), s.Grade, s.Codes,
      s.Miscellaneous, s.Bust, s.Waist, s.Hips, s.Inseam, s.Outseam, s.Girth, s.Height, s.Size, s.MeasureMisc,
  };
  for (int n = 0; n < kStudentEntries; ++n) {
    txtSRD_[n]->setText(ToQString(texts[n]));
    // What the box shows, as the box holds it (cut to its longest input).
    undoTexts_[n] = savedTexts_[n] = entryText(n);
  }
  // Nothing counts as typed after a fresh fill, so updateCurrentStudent saves nothing until the
  // user types.
  typedInto_.reset();
  ageChanged_ = false;
  lblAge_->setText(ToQString(s.Age));
}

void frmSRD::showFamily() {
  const bool inFamily = current_.FamilyNumber >= 1;
  lblFamilyNumber_->setText(QString::number(current_.FamilyNumber));
  lblClickForFRD_->setVisible(inFamily);
  // A family member's charges and payments belong to the family's account.
  mnuFinances_->setEnabled(!inFamily);
  for (const char* name : {"cmdLedger", "cmdAdjust", "cmdPay", "cmdCharge", "mnuCreditCard"})
    enableCommand(name, !inFamily);
}

void frmSRD::fillSchedule() {
  lstSchedule_->clear();
  scheduleLines_.clear();
  int minutes = 0;
  scheduleTotalPrice_ = Money{};
  // Slot 0 is never read; a class number of 0 is an empty slot. Two classes of 45 and 60 minutes
  // give a count of 2 and 105 minutes for the summary line.
  for (int slot = 1; slot < kClassSlots; ++slot) {
    const int classNumber = current_.classSlots[static_cast<std::size_t>(slot)];
    if (classNumber == 0) continue;
    const ClassLineEntry& entry = classLines_.entry(classNumber);
    scheduleLines_.push_back(entry.line);
    lstSchedule_->addItem(ToQString(entry.line));
    minutes += entry.minutes;
    scheduleTotalPrice_ += entry.price;
  }
  lblSummary_->setText(ToQString(
      ScheduleSummaryLine(static_cast<int>(scheduleLines_.size()), minutes, temporarilyDeleted_)));
}

void frmSRD::showNoStudent() {
  current_ = StudentRecord{};
  // Index -1 and record 0 mean no student is shown: reshowCurrent, updateCurrentStudent and the
  // delete commands all test these.
  currentListIndex_ = -1;
  currentRecordNum_ = 0;
  currentStudentNumber_ = 0;
  temporarilyDeleted_ = false;
  for (int n = 0; n < kStudentEntries; ++n) {
    txtSRD_[n]->clear();
    undoTexts_[n].clear();
    savedTexts_[n].clear();
  }
  typedInto_.reset();
  ageChanged_ = false;
  lblAge_->clear();
  lblFamilyNumber_->clear();
  lblClickForFRD_->hide();
  lblRecord_->setText(ToQString(RecordCaption(0, session_.studentCount)));
  lblStudentNumber_->clear();
  lstSchedule_->clear();
  scheduleLines_.clear();
  lblSummary_->clear();
  setIndicatorCaption(cmdDollar_, QString());
  setIndicatorCaption(cmdEmail_, QString());
  lblCreditCard_->hide();
  for (const char* name : {"mnuChangeName", "mnuPermanentDelete", "mnuTemporaryDelete"}) enableCommand(name, false);
  lblBanner_->setText(ToQString(StudentBanner(session_)));
}

void frmSRD::reshowCurrent() {
  // Reads the student at the shown list place again from the file; nothing happens when no student
  // is shown.
  if (currentListIndex_ >= 0) showAStudent(currentListIndex_);
}

void frmSRD::rebuildClassLines() {
  // fillSchedule looks each class up in this table, so it must be built before a student is shown;
  // the order flag is set when classListOrder is 1.
  classLines_ = BuildClassLineTable(ReadAllClasses(session_, "mnuRefresh_Click frmSRD"),
                                    session_.settings.classListOrder == 1);
}

void frmSRD::updateCurrentStudent() {
  if (session_.studentTables.nameList.empty() || currentRecordNum_ == 0) return;
  StudentEdits edits;
  const DayNumber today = session_.clock.today();
  std::bitset<kStudentEntries> saving;
  for (int n = 0; n < kStudentEntries; ++n) {
    const std::string text = entryText(n);
    // An entry that cannot be read as its kind is not saved: the stored value stays.
    if (typedInto_.test(static_cast<std::size_t>(n)) && text != savedTexts_[n] && edits.setEntry(n, text, today))
      saving.set(static_cast<std::size_t>(n));
  }
  if (ageChanged_) edits.setAge(FromQString(lblAge_->text()));
  if (edits.empty()) return;
  const SavedStudent saved = SaveStudentEdits(session_, currentRecordNum_, currentStudentNumber_, edits);
  // Read-only access writes nothing; the boxes keep what was typed.
  if (saved.outcome == SaveOutcome::Nothing || saved.outcome == SaveOutcome::Failed) return;
  // Only the entries actually saved take the new baseline; a rejected entry stays marked as typed
  // and differing, so it is tried again at the next save.
  for (int n = 0; n < kStudentEntries; ++n)
    if (saving.test(static_cast<std::size_t>(n))) {
      savedTexts_[n] = entryText(n);
      typedInto_.reset(static_cast<std::size_t>(n));
    }
  ageChanged_ = false;
  if (saved.outcome == SaveOutcome::RecordGone) {
    // Removed by another workstation since it was shown: nothing was written.
    MsgStudentNotFound(session_, currentStudentNumber_);
    CheckNetworkCounts(session_);
    afterNetworkCheck();
    return;
  }
  // current_ becomes the record as written, and the caption is redrawn with the session's current
  // student count.
  current_ = saved.record;
  lblRecord_->setText(ToQString(RecordCaption(currentRecordNum_, session_.studentCount)));
}

}  // namespace pv
