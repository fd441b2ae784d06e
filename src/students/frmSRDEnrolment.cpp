// Enrolment in the Student Record Display: adding the shown student to classes
// from the class picker or by class numbers, and dropping one class or all.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include "classes/ClassFile.h"
#include "records/DisplayNames.h"
#include "records/MessageBoxes.h"
#include "records/QtText.h"
#include "records/TextRecords.h"
#include "students/frmSRD.h"

namespace pv {
namespace {

// Strips leading and trailing spaces only, not tabs. Text that is empty or all spaces gives an
// empty string. For example, "  Ballet 1 " has its first non-space at index 2 and its last at
// index 9, so the length is 9 - 2 + 1 = 8 and the result is "Ballet 1".
std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Creates the class picker as a hidden child of the central area. A double-click on a picker row
// goes to pickClass, and a double-click on a schedule line goes to dropScheduleLine. Each is
// passed the row index and runs through command().
void frmSRD::buildEnrolment() {
  // The picker stands over the fields while the student is being enrolled.
  lstClasses_ = new QListWidget(centralWidget());
  lstClasses_->setObjectName(QStringLiteral("lstClasses"));
  // A fixed-pitch font gives every character of a pick line the same width.
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSize(9);
  lstClasses_->setFont(fixed);
  // Stays hidden until setEnrolmentMode is called with picking set.
  lstClasses_->hide();
  connect(lstClasses_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { command([&] { pickClass(lstClasses_->row(item)); }); });
  connect(lstSchedule_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { command([&] { dropScheduleLine(lstSchedule_->row(item)); }); });
}

std::string frmSRD::shownName() const { return NameInDisplayOrder(current_.StudentName); }

// Picking or dropping locks out the name box, the fields, the menu bar, the family number label
// and every button except All and Quit. Going back to normal re-enables each of those buttons by
// object name through enableCommand. That call also reaches a menu action of the same name.
void frmSRD::setEnrolmentMode(bool picking, bool dropping) {
  picking_ = picking;
  dropping_ = dropping;
  const bool normal = !picking && !dropping;
  cboName_->setEnabled(normal);
  for (QLineEdit* box : txtSRD_) box->setEnabled(normal);
  menuBar()->setEnabled(normal);
  lblFamilyNumber_->setEnabled(normal);
  for (QPushButton* button : findChildren<QPushButton*>()) {
    const QString name = button->objectName();
    // All and Quit are handled below by visibility instead of by enabling.
    if (name == QLatin1String("cmdAll") || name == QLatin1String("cmdCancel")) continue;
    if (normal) enableCommand(name.toLatin1().constData(), true); else button->setEnabled(false);
  }
  // All is shown only while dropping. Quit is shown while either picking or dropping.
  findChild<QPushButton*>(QStringLiteral("cmdAll"))->setVisible(dropping);
  cmdCancel_->setVisible(!normal);
  // The schedule stays usable while dropping because a double-click on one of its lines is what
  // drops that class. It is disabled while picking.
  lstSchedule_->setEnabled(normal || dropping);
  if (picking) {
    const QWidget* area = centralWidget();
    // The picker covers the top two thirds of the area, with a 4-pixel margin. For example, a 600
    // x 300 area gives a list 592 wide and 200 tall at (4, 4).
    lstClasses_->setGeometry(4, 4, area->width() - 8, area->height() * 2 / 3);
    lstClasses_->show();
    // Raised so that it draws over the fields it covers.
    lstClasses_->raise();
    lstClasses_->setFocus();
  } else {
    lstClasses_->hide();
  }
}

// Saves what was typed, then applies the change through ChangeStudentClasses. The change callback
// returns an empty ClassMoves when it changes nothing. A vanished record gives the not-found
// message and a network count check, then returns false. Any other outcome except Written also
// returns false, and the class lines are left as they were. Only a written record rebuilds the
// class lines and returns true.
bool frmSRD::changeClasses(std::string_view location, const std::function<ClassMoves(StudentRecord&)>& change) {
  updateCurrentStudent();  // what was typed goes first
  const SavedRecord<StudentRecord> saved =
      ChangeStudentClasses(session_, location, currentRecordNum_, currentStudentNumber_, change);
  if (saved.outcome == SaveOutcome::RecordGone) {
    MsgStudentNotFound(session_, currentStudentNumber_);
    CheckNetworkCounts(session_);
    afterNetworkCheck();
    return false;
  }
  if (saved.outcome != SaveOutcome::Written) return false;
  rebuildClassLines();
  return true;
}

void frmSRD::addClass() {
  if (RefuseReadOnly(session_)) return;
  // A full student is refused, with a beep, before the checks that end silently.
  if (ClassCount(current_) >= kMostClassSlots) {
    session_.dialogs.beep();
    session_.dialogs.show(MaximumClassesBox(shownName()));
    return;
  }
  if (session_.studentTables.nameList.empty() || currentRecordNum_ == 0 || temporarilyDeleted_) return;
  updateCurrentStudent();
  // Any setting other than 1 opens the picker; 1 asks for typed class numbers.
  if (session_.settings.addStudentToClass != 1) {
    // Rebuilt first so that the pick list reflects the student's current classes.
    rebuildClassLines();
    lstClasses_->clear();
    for (const std::string& line : classLines_.pickList) lstClasses_->addItem(ToQString(line));
    setEnrolmentMode(true, false);
    return;
  }
  const std::optional<std::string> answer = session_.dialogs.input(AddWhatClassesBox(shownName()));
  // Cancelling the box or leaving it empty adds nothing.
  if (!answer || answer->empty()) return;
  const std::vector<int> numbers = ParseClassNumbers(*answer);
  // The typed total is checked against kMostTypedClasses. For example, a student holding 3 classes
  // who types 4 numbers gives 7.
  if (ClassCount(current_) + static_cast<int>(numbers.size()) > kMostTypedClasses) {
    MsgDataEntryProblem(session_, kTooManyTypedClasses);
    return;
  }
  // Class numbers are 1-based positions in this list, so class c is classes[c - 1].
  const std::vector<ClassRecord> classes = ReadAllClasses(session_, "cmdAdd_Click frmSRD");
  for (int c : numbers) {
    // The first bad number stops the loop. Classes already added by earlier numbers stay added.
    if (c < 1 || c > static_cast<int>(classes.size())) {
      MsgDataEntryProblem(session_, kNoSuchClass);
      break;
    }
    const ClassRecord& record = classes[static_cast<std::size_t>(c - 1)];
    std::optional<MessageBox> refusal;
    // Only the first refusal applies, checked in order: deleted, then closed, then already held.
    if (IsDeletedClass(record)) refusal = ClassDeletedBox(c);
    else if (IsClosedClass(record)) refusal = ClassClosedBox(c);
    else if (HoldsClass(current_, c)) refusal = AlreadyInClassBox(shownName(), c);
    if (refusal) {
      session_.dialogs.beep();
      session_.dialogs.show(*refusal);
      break;
    }
    // The callback checks HoldsClass again on the record as it is read for saving. It returns
    // empty moves when the class is already held or PutInClass fails. Otherwise it lists c as
    // added; the second list, for dropped classes, stays empty.
    if (!changeClasses("cmdAdd_Click frmSRD", [c](StudentRecord& s) {
          if (HoldsClass(s, c) || !PutInClass(s, c)) return ClassMoves{};
          return ClassMoves{{c}, {}};
        }))
      break;
    reshowCurrent();
  }
  // Also runs when the loop stopped early or added nothing.
  reshowCurrent();
}

void frmSRD::pickClass(int row) {
  if (!picking_ || row < 0 || row >= lstClasses_->count()) return;
  // Same limit as addClass: at kMostClassSlots classes, picking ends with the maximum-classes box.
  if (ClassCount(current_) > kMostClassSlots - 1) {
    session_.dialogs.beep();
    session_.dialogs.show(MaximumClassesBox(shownName()));
    rebuildClassLines();
    setEnrolmentMode(false, false);
    reshowCurrent();
    return;
  }
  const std::string line = FromQString(lstClasses_->item(row)->text());
  // The class number is read from the start of the picked line.
  const int c = WholeValue(line);
  std::optional<MessageBox> refusal;
  // The line's text marks its state: the deleted description means deleted, and a trailing '*'
  // means closed. These two boxes get 0 instead of the class number. A refusal returns with the
  // picker still open.
  if (line.find(kDeletedDescription) != std::string::npos) refusal = ClassDeletedBox(0);
  else if (!line.empty() && line.back() == '*') refusal = ClassClosedBox(0);
  else if (HoldsClass(current_, c)) refusal = AlreadyInClassBox(shownName(), c);
  if (refusal) {
    session_.dialogs.beep();
    session_.dialogs.show(*refusal);
    return;
  }
  const bool added = changeClasses("lstClasses_DblClick frmSRD", [c](StudentRecord& s) {
    if (HoldsClass(s, c) || !PutInClass(s, c)) return ClassMoves{};
    return ClassMoves{{c}, {}};
  });
  if (added) {
    reshowCurrent();
    const std::string& entry = classLines_.entry(c).line;
    // The class text is up to 31 characters starting at index 3 of the schedule entry, trimmed. An
    // entry of 3 characters or fewer gives an empty text.
    const std::string classText = Trimmed(entry.size() > 3 ? entry.substr(3, 31) : std::string());
    if (session_.dialogs.show(AddAnotherClassBox(classText, shownName())) == Answer::Yes) {
      // The picker's counts follow the enrolment.
      lstClasses_->item(row)->setText(ToQString(classLines_.pickList.at(static_cast<std::size_t>(row))));
      return;
    }
  }
  // Reached on a failed save or a No answer: picking ends.
  setEnrolmentMode(false, false);
  reshowCurrent();
}

void frmSRD::dropClass() {
  if (RefuseReadOnly(session_)) return;
  if (session_.studentTables.nameList.empty() || currentRecordNum_ == 0 || temporarilyDeleted_) return;
  // A student with no classes gets only a beep and never enters dropping mode.
  if (ClassCount(current_) == 0) {
    session_.dialogs.beep();
    return;
  }
  updateCurrentStudent();
  // From here, a double-click on a schedule line drops that class, and All drops every class.
  setEnrolmentMode(false, true);
  lstSchedule_->setFocus();
}

void frmSRD::dropScheduleLine(int row) {
  if (!dropping_ || row < 0 || row >= lstSchedule_->count()) return;
  // Dropping mode ends before anything else, so each Drop command drops at most one class.
  setEnrolmentMode(false, false);
  // The class number is read from the start of the schedule line.
  const int c = WholeValue(FromQString(lstSchedule_->item(row)->text()));
  // A line whose class the shown student does not hold gets the class array box.
  if (!HoldsClass(current_, c)) {
    session_.dialogs.show(ClassArrayProblemBox());
    session_.dialogs.beep();
    reshowCurrent();
    return;
  }
  if (ClassCount(current_) == 0) {
    session_.dialogs.beep();
    reshowCurrent();
    return;
  }
  // The drop is listed in the moves only when TakeOutOfClass reports Dropped. The display is
  // reshown whether or not the save succeeded.
  changeClasses("lstSchedule_DblClick frmSRD", [c](StudentRecord& s) {
    return TakeOutOfClass(s, c) == DropOutcome::Dropped ? ClassMoves{{}, {c}} : ClassMoves{};
  });
  reshowCurrent();
}

void frmSRD::dropAllClasses() {
  if (!dropping_) return;
  // Any answer other than Yes leaves dropping mode as Quit does.
  if (session_.dialogs.show(DropAllBox(shownName())) != Answer::Yes) {
    quitEnrolment();
    return;
  }
  setEnrolmentMode(false, false);
  // The dropped list is whatever TakeOutOfAllClasses returns. The third member is set true only
  // here.
  changeClasses("cmdAll_Click frmSRD", [](StudentRecord& s) { return ClassMoves{{}, TakeOutOfAllClasses(s), true}; });
  reshowCurrent();
}

// Leaves either mode without a change to classes, saving what was typed first.
void frmSRD::quitEnrolment() {
  setEnrolmentMode(false, false);
  updateCurrentStudent();
  reshowCurrent();
}

}  // namespace pv
