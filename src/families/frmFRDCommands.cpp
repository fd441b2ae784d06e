// The Family Record Display's commands.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "billing/frmAcctLedger.h"
#include "billing/frmAdjust.h"
#include "billing/frmCharge.h"
#include "billing/frmPayment.h"
#include "billing/frmIncomeCat.h"
#include "ledgers/Apportionment.h"
#include "families/FamilyFlags.h"
#include "families/FamilyInfoBoxes.h"
#include "families/FamilyName.h"
#include "families/FindFamily.h"
#include "families/FamilyDisplayTexts.h"
#include "families/frmFRD.h"
#include "tools/frmDialer.h"
#include "records/Clipboard.h"
#include "records/FamilyLookup.h"
#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtRecordDisplay.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "startup/MainCommands.h"
#include "startup/Startup.h"
#include "students/StudentDisplayTexts.h"

namespace pv {

// Pending edits are saved and any add or drop mode is ended before the window hides, so nothing
// typed is lost on the way to the Main Window.
void frmFRD::toMainWindow() {
  if (closeReceivables_) closeReceivables_();
  // An add or drop in progress ends first, as "&Quit" ends it.
  if (adding_ || dropping_) setMemberMode(false, false);
  updateCurrentFamily();
  // Clears the 'F' mark that receivables, telephone, income categories and the e-mail window set
  // before they open.
  session_.returnTo = '\0';
  // Every entry box is enabled again, including those that setMemberMode left disabled for a mode
  // or for a temporarily deleted family.
  for (QLineEdit* box : txtFRD_) SetTextBoxEnabled(box, true);
  hide();
  // The window is hidden before the hook runs, so the Main Window comes up with this one already
  // gone.
  if (toMainWindow_) toMainWindow_();
}

void frmFRD::toStudentDisplay() {
  updateCurrentFamily();
  // With no students, or no hook to show one, the command falls back to the Main Window instead of
  // doing nothing.
  if (session_.studentTables.nameList.empty() || !showStudent_) {
    toMainWindow();
    return;
  }
  // This window stays disabled until the shown window re-enables it; 0 is passed here, whereas a
  // member click passes that member's positive number.
  setEnabled(false);
  showStudent_(0);
}

void frmFRD::lists() {
  updateCurrentFamily();
  // Without a hook the window stays enabled, because setEnabled(false) comes only after this
  // check.
  if (!showLists_) return;
  setEnabled(false);
  showLists_();
}

// Pending edits are saved first; without students there is nothing to ask.
void frmFRD::query() {
  updateCurrentFamily();
  if (session_.studentCount < 1) {
    MsgNoStudents(session_);
    return;
  }
  if (!showQuery_) return;
  setEnabled(false);
  showQuery_();
}

void frmFRD::receivables() {
  // The student count is checked before pending edits are saved, so a refusal here saves nothing.
  if (session_.studentCount < 1) {
    MsgNoStudents(session_);
    return;
  }
  updateCurrentFamily();
  if (!showReceivables_) return;
  // The 'F' mark is set before the receivables window opens.
  session_.returnTo = 'F';
  setEnabled(false);
  showReceivables_();
}

void frmFRD::apportion() {
  // Without students this command only beeps, where query and receivables show a message.
  if (session_.studentCount < 1) {
    session_.dialogs.beep();
    return;
  }
  updateCurrentFamily();
  // The string is passed on to RefuseNoTransactions with the session; a refusal leaves the window
  // enabled.
  if (!showApportion_ || RefuseNoTransactions(session_, "mnuApportion_Click frmFRD")) return;
  setEnabled(false);
  showApportion_();
}

// Level 1 is refused here (the Main Window's Ledgers lets it in, read only).
void frmFRD::ledgers() {
  if (session_.studentCount < 1) return session_.dialogs.beep();
  if (session_.accessMode == AccessMode::ReadOnly) return MsgLevel2Only(session_);
  updateCurrentFamily();
  if (!showLedgers_) return;
  setEnabled(false);
  showLedgers_();
}

void frmFRD::attendance() {
  if (session_.studentCount < 1) {
    MsgNoStudents(session_);
    return;
  }
  updateCurrentFamily();
  if (!showAttendance_) return;
  setEnabled(false);
  showAttendance_();
}

void frmFRD::findSelectAFamily() {
  // An empty name list returns before saving, and the chosen list index is shown through the
  // callback.
  if (session_.familyTables.nameList.empty()) return;
  updateCurrentFamily();
  FindSelectAFamily(session_, [this](int listIndex) { showAFamily(listIndex); });
}

void frmFRD::nextFamily() {
  // An empty list returns before WrappedIndex is reached, so count is always at least 1 there.
  const int count = static_cast<int>(session_.familyTables.nameList.size());
  if (count == 0) return;
  updateCurrentFamily();
  showAFamily(WrappedIndex(currentListIndex_ + 1, count));
}

void frmFRD::previousFamily() {
  const int count = static_cast<int>(session_.familyTables.nameList.size());
  if (count == 0) return;
  updateCurrentFamily();
  showAFamily(WrappedIndex(currentListIndex_ - 1, count));
}

void frmFRD::changeName() {
  // Once renamed, the tables are reloaded and the name list refilled, and the first family in the
  // list is shown rather than the renamed one.
  if (RefuseFamilyNameChange(session_, current_)) return;
  const std::optional<std::string> name = AskNewFamilyName(session_);
  if (!name) return;
  FamilyEdits edits;
  edits.name = *name;
  saveFamilyEdits(edits);
  LoadFamilyTables(session_);
  session_.knownFamilyCount = session_.familyCount;
  // -1 marks no list entry as current while the list is rebuilt.
  currentListIndex_ = -1;
  fillNameList();
  if (session_.familyTables.nameList.empty()) showNoFamily(); else showAFamily(0);
}

void frmFRD::temporarilyDelete() {
  if (!AskTemporaryDelete(session_, current_)) return;
  FamilyEdits edits;
  // '1' marks the family temporarily deleted, and '0' in reinstate clears it; each is saved and
  // then shown again.
  edits.temporarilyDeleted = '1';
  saveFamilyEdits(edits);
  reshowCurrent();
}

void frmFRD::reinstate() {
  // Unlike temporarilyDelete, this returns at once when no record is shown.
  if (currentRecordNum_ == 0 || !AskReinstate(session_, current_)) return;
  FamilyEdits edits;
  edits.temporarilyDeleted = '0';
  saveFamilyEdits(edits);
  reshowCurrent();
}

void frmFRD::hiddenDelete() {
  if (currentRecordNum_ == 0) return;
  // The typed text has to match the current family number through HiddenDeleteCodeMatches; a
  // cancelled box gives no text and ends here.
  const std::optional<std::string> typed = session_.dialogs.input(InputBox{});
  if (!typed || !HiddenDeleteCodeMatches(*typed, currentFamilyNumber_)) return;
  session_.dialogs.beep();
  // Only what the enabled menu item would delete.
  if (HiddenDeleteAllowed(session_, current_)) deleteFamily();
}

void frmFRD::copyFamily() {
  if (currentRecordNum_ == 0) return;
  updateCurrentFamily();
  // Edits are saved first so the copied text has them; without a clipboard nothing is copied.
  if (session_.clipboard)
    session_.clipboard->setText(FamilyClipboardText(FromQString(cboName_->currentText()), current_, memberLines_));
}

void frmFRD::refresh() {
  // The size is in twips converted at the window's logical DPI; at 96 dots per inch and 1440 twips
  // to the inch, that is about 643 by 493 pixels.
  resize(TwipsToPixels(9650, logicalDpiX()), TwipsToPixels(7400, logicalDpiY()));
  PlaceOnScreen(this, 0);
  // The tuition and totals pass; the family is shown again with what it wrote.
  RecalculateTuition(session_);
  updateCurrentFamily();
  reshowCurrent();
}

void frmFRD::registrationDate() {
  if (currentRecordNum_ == 0) return;
  updateCurrentFamily();
  ShowFamilyRegistrationDate(session_, current_);
}

void frmFRD::emailAddress() {
  if (currentRecordNum_ == 0) return;
  updateCurrentFamily();
  ShowFamilyEmail(session_, current_);
}

// What was just typed into a telephone field is saved first, and is the number dialled.
void frmFRD::telephone() {
  updateCurrentFamily();
  session_.returnTo = 'F';
  // The three family numbers are passed in that order, after saving.
  ShowDialer(session_, {current_.HomePhone, current_.WorkPhone, current_.Phone3}, this);
}

void frmFRD::incomeCategories() {
  updateCurrentFamily();
  session_.returnTo = 'F';
  setEnabled(false);
  // The four callbacks let the income categories window go on to the student display, to this
  // display, or to the Main Window, or report a new posting date.
  ShowIncomeCategories(session_, {[this] { toStudentDisplay(); }, [this] { showFromMainWindow(); },
                                  [this] { toMainWindow(); },
                                  [this] {
                                    showIncomeDate();
                                    if (postingDateChanged_) postingDateChanged_();
                                  }});
}

void frmFRD::incomePostingDate() {
  GetPostingDate(session_);
  showIncomeDate();
  if (postingDateChanged_) postingDateChanged_();
}

void frmFRD::showIncomeDate() {
  const std::string line = IncomeDateLine(session_);
  lblIncDate_->setText(ToQString(line));
  // An empty date line gets a tooltip inviting a double click to set it.
  lblIncDate_->setToolTip(line.empty() ? QStringLiteral(" Double-Click Here To Set The Income Date ")
                                       : QStringLiteral(" Pavolistra Will Use This Date When Posting Charges & Payments "));
}

void frmFRD::recital() {
  // The network configuration is always on in this version.
  session_.dialogs.beep();
  session_.dialogs.show(RecitalNetworkWarningBox());
}

void frmFRD::creditCard() { session_.dialogs.show(FamilyCreditCardUnsupportedBox()); }

}  // namespace pv

namespace pv {

// The window opened works on the family's record as the file holds it, and
// closing it shows the family again with what was posted.
void frmFRD::charge() {
  // Read-only access is refused before the record is checked; the callback shows the family again
  // once the charge window closes.
  if (RefuseReadOnly(session_)) return;
  if (currentRecordNum_ == 0) return;
  updateCurrentFamily();
  ShowCharge(session_, {AccountKind::Family, currentFamilyNumber_, currentRecordNum_}, this,
             [this] { reshowCurrent(); });
}

// The members' classes in member order, for the equal split of a tuition payment.
std::vector<std::int16_t> frmFRD::accountClasses() const {
  // Each class is copied into a std::int16_t vector, in the order familyClassList_ holds them.
  return {familyClassList_.begin(), familyClassList_.end()};
}

void frmFRD::payment() {
  if (RefuseReadOnly(session_)) return;
  if (currentRecordNum_ == 0) return;
  updateCurrentFamily();
  // The Accounts Receivable window is closed before the payment window opens.
  if (closeReceivables_) closeReceivables_();
  ShowPayment(session_, {AccountKind::Family, currentFamilyNumber_, currentRecordNum_}, accountClasses(), this,
              [this] { reshowCurrent(); });
}

void frmFRD::adjustment() {
  if (RefuseReadOnly(session_)) return;
  if (currentRecordNum_ == 0) return;
  updateCurrentFamily();
  ShowAdjust(session_, {AccountKind::Family, currentFamilyNumber_, currentRecordNum_}, this,
             [this] { reshowCurrent(); });
}

void frmFRD::ledger() {
  if (currentRecordNum_ == 0) return;
  updateCurrentFamily();
  // The ledger window may fail to open; only when it opens does it receive the classes, the
  // receivables closer and a hook that shows the new posting date.
  frmAcctLedger* window = ShowAccountLedger(session_, {AccountKind::Family, currentFamilyNumber_, currentRecordNum_}, this,
                                            [this] { reshowCurrent(); });
  if (!window) return;
  window->setClassNumbers(accountClasses());
  window->setReceivablesClose(closeReceivables_);
  window->setPostingDateShown([this] {
    showIncomeDate();
    if (postingDateChanged_) postingDateChanged_();
  });
}

void frmFRD::owes() {
  // An empty caption on cmdOwes_ beeps instead of opening the ledger.
  if (cmdOwes_->text().isEmpty()) {
    session_.dialogs.beep();
    return;
  }
  ledger();
}

}  // namespace pv
