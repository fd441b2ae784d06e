// The fields of the Family Record Display: what happens as the cursor enters
// and leaves them, and the member list's way to the student display.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "families/FamilyFieldRules.h"
#include "families/FamilyHelpTopics.h"
#include "families/frmFRD.h"
#include "records/HelpViewer.h"
#include "records/MessageBoxes.h"
#include "records/QtText.h"
#include "startup/QtProgramEnd.h"

namespace pv {

std::string frmFRD::entryText(int entry) const { return FromQString(txtFRD_[entry]->text()); }

void frmFRD::setEntryText(int entry, const std::string& text) { txtFRD_[entry]->setText(ToQString(text)); }

void frmFRD::fieldEntered(int entry) {
  undoField_ = entry;
  // Back from a box or another window, the cursor never left the field.
  if (lastFieldEntered_ == entry) return;
  lastFieldEntered_ = entry;
  if (currentRecordNum_ == 0) return;
  const std::string shown = entryText(entry);
  const std::string entered = FamilyTextOnEntry(entry, shown);
  if (entered != shown) setEntryText(entry, entered);
  if (entry == kFamilyTuitionEntry && ShowsTuitionReminder(session_.settings)) showHelp(kFamilyTuitionReminderHelp);
}

void frmFRD::fieldLeft(int entry) {
  lastFieldEntered_ = -1;
  if (currentRecordNum_ == 0) return;
  const std::string text = entryText(entry);
  const FieldExit left = FamilyTextOnExit(entry, text, savedTexts_[entry]);
  if (left.text != text) setEntryText(entry, left.text);
  if (left.refused()) MsgDataEntryProblem(session_, left.problem);
  updateCurrentFamily();
}

void frmFRD::undo() {
  if (undoField_ < 0) return;
  setEntryText(undoField_, undoTexts_[undoField_]);
  typedInto_.set(static_cast<std::size_t>(undoField_));
}

void frmFRD::memberClicked(QListWidgetItem* item) {
  // In drop mode the member is chosen by a double click.
  if (!item || dropping_) return;
  const auto number = item->data(Qt::UserRole).value<std::int16_t>();
  command([&] {
    if (number <= 0 || session_.studentTables.nameList.empty() || !showStudent_) return;
    updateCurrentFamily();
    setEnabled(false);
    showStudent_(number);
  });
}

void frmFRD::showHelp(const HelpTopic& topic) {
  if (session_.help) session_.help->show(topic);
}

}  // namespace pv
