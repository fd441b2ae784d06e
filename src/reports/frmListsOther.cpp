// The Lists window's "&Other Lists": birthdays, e-mail addresses, families,
// the record analysis, the deleted lists, the text exports, Who's Not Here.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "records/QtText.h"
#include "reports/LabelSheet.h"
#include "reports/ListPrinting.h"
#include "reports/MasterLists.h"
#include "reports/OtherLists.h"
#include "reports/TextExports.h"
#include "reports/WhosNotHere.h"
#include "reports/frmLists.h"

namespace pv {

// Empties the other list views through hideLists, then fills lstOther_ one item per line and takes
// focus so Enter and double-click reach openOtherLine. Rows line up by index with otherFamilies_,
// so each caller must set or clear that vector right after.
void frmLists::showOtherList(const QString& instruction, const std::vector<std::string>& lines) {
  hideLists();
  lstOther_->clear();
  for (const std::string& line : lines) lstOther_->addItem(ToQString(line));
  label1_->setText(instruction);
  lstOther_->show();
  lstOther_->setFocus();
}

void frmLists::showDisplayPrint(Pending pending) {
  hideLists();
  // The pending command tells displayPrintOk which list to make when O&k is pressed. Display is
  // checked again on every showing.
  pending_ = pending;
  optDisplay_->setChecked(true);
  fraDisplayPrint_->show();
}

void frmLists::displayPrintOk() {
  // pending_ is read and cleared before the list is made, so a second O&k reaches the default case
  // and does nothing.
  const Pending pending = pending_;
  const bool print = !optDisplay_->isChecked();
  pending_ = Pending::None;
  fraDisplayPrint_->hide();
  switch (pending) {
    case Pending::FamilyList:
      familyList();
      // Printing reuses the list just built: lstOther_ is filled by familyList, hidden, and its
      // items are read back as the printed lines. Only list.lines is filled here.
      if (!print) return;
      lstOther_->hide();
      // If the font chooser is cancelled, nothing prints, but the list has already been filled and
      // stays hidden.
      if (ChooseJobFont(session_, kFamilyListJob, "Courier New  or  Courier", 10)) {
        FamilyList list;
        for (int row = 0; row < lstOther_->count(); ++row) list.lines.push_back(FromQString(lstOther_->item(row)->text()));
        PrintFamilyList(session_, list);
      }
      return;
    case Pending::DeletedFamilies:
    case Pending::DeletedStudents:
      deletedList(pending == Pending::DeletedStudents);
      if (!print) return;
      lstOther_->hide();
      {
        std::vector<std::string> items;
        for (int row = 0; row < lstOther_->count(); ++row) items.push_back(FromQString(lstOther_->item(row)->text()));
        PrintDeletedList(session_, pending == Pending::DeletedStudents, items);
      }
      return;
    default:
      return;
  }
}

void frmLists::birthdays(int how) {
  hideLists();
  // By class (2): the font (12 point) comes before the month, and nothing prints yet. The print
  // waits for the class picker, with pending_ marking it as birthdays by class.
  if (how == 2) {
    if (!ChooseJobFont(session_, kBirthdayJob, "Courier New  or  Courier", 12)) return;
    const std::optional<int> month = AskBirthdayMonth(session_, true);
    if (!month) return;
    birthdayMonth_ = *month;
    showPicker(QStringLiteral("Highlight the class or classes to print, then click HERE."),
               QStringLiteral(" To Print Only ONE Class, Double-click The Class "), true);
    pending_ = Pending::BirthdaysByClass;
    return;
  }
  const std::optional<int> month = AskBirthdayMonth(session_, false);
  if (!month) return;
  // Shown (0) and printed (1) ask for the month first. Only printing asks for a font, at 10 point.
  if (how == 1 && !ChooseJobFont(session_, kBirthdayJob, "Courier New  or  Courier", 10)) return;
  const std::vector<StudentRecord> students = ReadStudentsInNameOrder(session_, "GeneralBirthday frmLists");
  const std::vector<std::string> lines = BirthdayLines(AllListedStudents(students), *month);
  if (how == 1) {
    PrintBirthdays(session_, *month, lines);
    return;
  }
  // The shown list starts with the title and a blank line, so the birthday lines begin at row 2.
  // Clearing otherFamilies_ makes openOtherLine ignore every row.
  std::vector<std::string> shown{BirthdayTitle(*month), ""};
  shown.insert(shown.end(), lines.begin(), lines.end());
  showOtherList(ToQString(BirthdayTitle(*month)), shown);
  otherFamilies_.clear();
  // The count is of birthday lines only, without the two heading rows.
  ShowBirthdayCount(session_, *month, lines.size());
}

void frmLists::birthdayLabels() {
  hideLists();
  const std::optional<int> month = AskBirthdayMonth(session_, false);
  if (!month) return;
  // The flag is kept so printBirthdayLabels does nothing when the font chooser was cancelled. The
  // month is stored only after a font is chosen.
  labelFontChosen_ = ChooseJobFont(session_, kBirthdayJob, "Courier New  or  Courier", 10);
  if (!labelFontChosen_) return;
  birthdayMonth_ = *month;
  fraLabels_->show();
}

void frmLists::printBirthdayLabels() {
  if (!labelFontChosen_) return;
  fraLabels_->hide();
  // The choices in their order: 1 x 4, 1 x 3 5/8, continuous form.
  const LabelStock stock = optLabelType_[1]->isChecked()   ? LabelStock::OneByTwoFiveEighths
                           : optLabelType_[2]->isChecked() ? LabelStock::ContinuousForm
                                                           : LabelStock::OneByFour;
  PrintBirthdayLabels(session_, birthdayMonth_, stock);
}

void frmLists::emailTextFile() {
  hideLists();
  EmailTextFile(session_);
}

void frmLists::emailList() {
  const std::vector<std::string> lines = EmailList(session_);
  showOtherList(QStringLiteral("E-Mail Addresses"), lines);
  otherFamilies_.clear();
  AskPrintEmailList(session_, lines);
}

void frmLists::familyList() {
  // Only this list keeps families. Its families vector is taken as giving one number per line, and
  // rows past its end are ignored by openOtherLine.
  const FamilyList list = MakeFamilyList(session_);
  showOtherList(QString::fromLatin1(kFamilyListInstruction), list.lines);
  otherFamilies_ = list.families;
}

void frmLists::recordAnalysis() {
  hideLists();
  RecordAnalysis(session_);
}

void frmLists::deletedList(bool students) {
  const std::vector<std::string> items = ReadDeletedList(session_, students);
  showOtherList(students ? QStringLiteral("DeletedStudents") : QStringLiteral("DeletedFamilies"), items);
  otherFamilies_.clear();
}

void frmLists::asciiFile(int kind) {
  hideLists();
  MakeAscii(session_, kind);
}

void frmLists::whosNotHere() {
  hideLists();
  const std::vector<std::string> lines = WhosNotHere(session_);
  // An empty result shows nothing. The lists stay hidden by the hideLists above.
  if (lines.empty()) return;
  showOtherList(QStringLiteral("Who's Not Here?"), lines);
  otherFamilies_.clear();
  AskPrintNotHere(session_, lines);
}

void frmLists::openOtherLine(int row) {
  // The bounds check also covers every list that cleared otherFamilies_, so only family-list rows
  // pass.
  if (row < 0 || static_cast<std::size_t>(row) >= otherFamilies_.size()) return;
  const std::int16_t family = otherFamilies_[static_cast<std::size_t>(row)];
  // A zero or negative number marks a line that names no family.
  if (family <= 0 || !doors_.toFamilyNumber) return;
  // The pending command is dropped and the window is hidden before the FRD is opened at that
  // family.
  pending_ = Pending::None;
  hideLists();
  hide();
  doors_.toFamilyNumber(family);
}

}  // namespace pv
