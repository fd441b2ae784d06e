// The fields of the Student Record Display: what happens as the cursor enters
// and leaves them, and the keys the codes field takes.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "records/HelpViewer.h"
#include "records/MessageBoxes.h"
#include "records/QtText.h"
#include "students/StudentFieldRules.h"
#include "students/StudentHelpTopics.h"
#include "students/frmSRD.h"

namespace pv {

// The entry index goes straight into txtSRD_ with no bounds check, so it must be a valid field
// index.
std::string frmSRD::entryText(int entry) const { return FromQString(txtSRD_[entry]->text()); }

void frmSRD::setEntryText(int entry, const std::string& text) { txtSRD_[entry]->setText(ToQString(text)); }

// Ignored when the cursor comes back into the field it last entered.
void frmSRD::fieldEntered(int entry) {
  // Back from a box or another window, the cursor never left the field.
  if (lastFieldEntered_ == entry) return;
  lastFieldEntered_ = entry;
  const double tuitionHelp = session_.settings.familyShareTuitionHelp;
  // Settings 11 and 21 beep and show the tuition help each time the tuition field is entered.
  if (entry == kTuitionEntry && (tuitionHelp == 11 || tuitionHelp == 21)) {
    session_.dialogs.beep();
    showHelp(kStudentTuitionHelp);
  }
  // With no students there is nothing to edit, so registering a new student starts instead.
  if (session_.studentTables.nameList.empty()) {
    MsgNoStudents(session_);
    registerNewStudent();
    return;
  }
  const std::string shown = entryText(entry);
  // The text is written back only when TextOnEntry changes it. QLineEdit::setText clears the
  // field's undo history and moves the cursor.
  const std::string entered = TextOnEntry(entry, shown, FormatMmmDdYyyy(session_.clock.today()));
  if (entered != shown) setEntryText(entry, entered);
  if (entry == 3) txtSRD_[entry]->selectAll();
}

// Resets the entered-field marker so that the next entry runs fieldEntered's steps again. Nothing
// happens while no record is shown.
void frmSRD::fieldLeft(int entry) {
  lastFieldEntered_ = -1;
  if (currentRecordNum_ == 0) return;
  const std::string text = entryText(entry);
  bool showAgain = false;
  if (entry == kTuitionEntry) {
    const FieldExit left = TuitionFieldExit(text, savedTexts_[entry]);
    setEntryText(entry, left.text);
    if (left.refused()) MsgDataEntryProblem(session_, left.problem);
  } else if (entry == kBirthDateEntry) {
    const BirthDateExit left = BirthDateFieldExit(text, savedTexts_[entry], session_.clock.today());
    if (left.beep) session_.dialogs.beep();
    setEntryText(entry, left.text);
    if (left.age) {
      const QString age = ToQString(AgeText(*left.age));
      if (age != lblAge_->text()) {
        lblAge_->setText(age);
        ageChanged_ = true;
      }
    }
    if (left.showBox) session_.dialogs.show(EnteringABirthDateBox());
  } else if (text.empty()) {
    setEntryText(entry, TextOnExit(entry, text));
    showAgain = entry == kCodesEntry;
  }
  // The test is true when the codes text does not start with 't', including when it is empty.
  if (entry == kCodesEntry && temporarilyDeleted_ && entryText(entry).rfind('t', 0) != 0) {
    // Codes typed over the "t" reinstate the student: a change of data.
    if (RefuseReadOnly(session_)) {
      // Restores the saved codes and clears the typed flag, returning before the student is saved.
      setEntryText(entry, savedTexts_[entry]);
      typedInto_.reset(static_cast<std::size_t>(entry));
      return;
    }
    showAgain = true;
  }
  // Every path except the read-only refusal saves the student.
  updateCurrentStudent();
  if (showAgain) reshowCurrent();
}

// Returns true when the key is consumed and false when the field should handle it.
bool frmSRD::codesKey(QKeyEvent* key) {
  const QString typed = key->text();
  if (typed.isEmpty()) return false;
  const char16_t code = typed.at(0).unicode();
  // Keys that type no character (arrows, Delete, control keys) move or edit as usual.
  const bool character = code == '\b' || code == '\r' || (code >= 32 && code != 127);
  if (!character) return false;
  // Any character of code 256 or above is always refused.
  if (code < 256 && CodesKeyAccepted(static_cast<char>(code))) return false;
  session_.dialogs.beep();
  // A refused key replaces the whole field with "%" and marks it typed into.
  txtSRD_[kCodesEntry]->setText(QStringLiteral("%"));
  typedInto_.set(kCodesEntry);
  return true;
}

// Does nothing once the cursor has left the fields, since fieldLeft sets the marker to -1.
void frmSRD::undo() {
  if (lastFieldEntered_ < 0) return;
  setEntryText(lastFieldEntered_, undoTexts_[lastFieldEntered_]);
  // Marked typed into so the restored text is saved like typed text.
  typedInto_.set(static_cast<std::size_t>(lastFieldEntered_));
}

void frmSRD::showHelp(const HelpTopic& topic) {
  if (session_.help) session_.help->show(topic);
}

}  // namespace pv
