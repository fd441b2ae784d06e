/*
 * Builds the Student Record Display, loads it, shows it again and routes its events. The
 * constructor lays out the field grid, buttons, banner and menus, then adds the hidden picture and
 * code-list overlays and the enrolment widgets. load() reads the classes and student tables and
 * shows the first student. The event filter sends focus changes on the fields to fieldEntered and
 * fieldLeft, and sends clicks on labels to commands. Most handlers run through command(), which
 * checks the network counts first and may rebuild the name list, so list positions are found again
 * by student or record number inside it.
 */
#include "students/frmSRD.h"

#include <QAction>
#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "classes/ClassFile.h"
#include "records/DataFiles.h"
#include "records/QtPlacement.h"
#include "records/QtRecordDisplay.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "records/StudentLookup.h"
#include "startup/QtProgramEnd.h"
#include "students/StudentFieldRules.h"
#include "students/StudentHelpTopics.h"
#include "students/StudentInfoBoxes.h"

namespace pv {
namespace {

// The window's size in twips, turned into pixels with the screen's logical DPI when load() sizes
// the window.
constexpr int kWidthTwips = 9650;
constexpr int kHeightTwips = 7400;

// One field's label text and the most characters its box accepts, applied through setMaxLength.
struct Entry {
  const char* caption;
  int maxLength;
};

// The fields in entry order, with their labels and longest inputs.
constexpr Entry kEntries[kStudentEntries] = {
    {"Address", 30}, {"City", 30},         {"State", 4},    {"Postal (Zip) Code", 10},
    {"Guardian", 30}, {"Phone 1", 12},     {"Phone 2", 12}, {"Phone 3", 12},
    {"  Tuition", 9}, {"Year", 4},         {"BirthDate", 18}, {"Grade", 2},
    {"Code(s)", 4},   {"  Miscellaneous", 64},
    {" Bust", 4},     {"Waist", 4},        {"Hips", 4},     {"Inseam", 4}, {"Outseam", 4},
    {"Girth", 4},     {"Height", 4},       {"Size", 4},     {"Misc", 4},
};

// The number of the student at a record, from the number table; 0 for none.
std::int16_t StudentNumberOfRecord(const Session& session, std::int32_t recordNumber) {
  // Slot 0 of the table is never read: record numbers start at 1.
  const auto& numbers = session.studentTables.StudentNumberTable;
  // Out-of-range record numbers give 0 rather than indexing past the table. For example, with a
  // table of size 10, record 10 gives 0 and record 9 gives numbers[9].
  return recordNumber > 0 && static_cast<std::size_t>(recordNumber) < numbers.size() ? numbers[recordNumber] : 0;
}

}  // namespace

// Builds everything hidden and empty; load() must run before the window shows a student.
frmSRD::frmSRD(Session& session, std::function<void()> toMainWindow)
    : QMainWindow(nullptr), session_(session), toMainWindow_(std::move(toMainWindow)) {
  // The layout returned is the column that the fields, buttons and banner are stacked into, in
  // that order.
  QVBoxLayout* layout = RecordDisplayArea(this, "frmSRD", QStringLiteral("SRD - Student Record Display"), "picSRD");
  QWidget* central = centralWidget();
  layout->addWidget(buildFields());
  layout->addWidget(buildButtons());
  lblBanner_ = NamedLabel(central, QStringLiteral("lblBanner"));
  lblBanner_->setAlignment(Qt::AlignCenter);
  lblBanner_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Lets eventFilter catch the double-click on the banner that starts the hidden delete.
  lblBanner_->installEventFilter(this);
  layout->addWidget(lblBanner_);
  buildMenus();

  // The picture stands below the name box, the code list at the window's left;
  // both over the fields while shown.
  picStudent_ = NamedLabel(central, QStringLiteral("picStudent"));
  picStudent_->setFrameStyle(QFrame::Box | QFrame::Plain);
  picStudent_->hide();
  picStudent_->installEventFilter(this);
  // The code list is parented to the central widget, not placed in the layout, so toggleCodeList
  // can set its geometry over the fields.
  lstCodes_ = new QListWidget(central);
  lstCodes_->setObjectName(QStringLiteral("lstCodes"));
  lstCodes_->hide();
  // Clicks arrive at the list's viewport, not the list itself, so the filter watches the viewport
  // to hide the list on a click.
  lstCodes_->viewport()->installEventFilter(this);
  buildEnrolment();
}

QWidget* frmSRD::buildFields() {
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);

  cboName_ = MakeNameBox(panel, QStringLiteral(" To Change This Student's Name, Click Options "),
                         [this] { session_.dialogs.beep(); });
  // The chosen number is read before command() runs, because the network check inside it may
  // refill the combo box and shift the item indexes.
  connect(cboName_, &QComboBox::activated, this, [this](int index) {
    // The student chosen is the one the item carries (two students may share a
    // name), found again by number should the check of the counts rebuild the
    // list and move the records.
    const std::int16_t chosen = StudentNumberOfRecord(session_, cboName_->itemData(index).value<std::int32_t>());
    // Saves the student being left before searching. If the chosen number is no longer in the
    // list, found stays 0 and the first student is shown.
    command([&] {
      updateCurrentStudent();
      const auto& list = session_.studentTables.nameList;
      int found = 0;
      for (std::size_t i = 0; i < list.size(); ++i)
        if (StudentNumberOfRecord(session_, list[i].recordNumber) == chosen) {
          found = static_cast<int>(i);
          break;
        }
      showAStudent(found);
    });
  });
  lblStudentNumber_ = NamedLabel(panel, QStringLiteral("lblStudentNumber"));
  lblRecord_ = NamedLabel(panel, QStringLiteral("lblRecord"));
  grid->addWidget(cboName_, 0, 0, 1, 4);
  grid->addWidget(lblStudentNumber_, 0, 4, 1, 2);
  grid->addWidget(lblRecord_, 0, 6, 1, 2);

  // One box and label per entry of kEntries, named txtSRD0, txtSRD1 and so on, with the label as
  // the box's buddy for its mnemonic.
  for (int n = 0; n < kStudentEntries; ++n) {
    auto* box = new QLineEdit(panel);
    box->setObjectName(QStringLiteral("txtSRD%1").arg(n));
    box->setMaxLength(kEntries[n].maxLength);
    box->installEventFilter(this);
    MakeTextBox(box);
    SetTextBoxColour(box, Qt::darkGreen);
    // textEdited fires only for user typing, not for setText, so filling the fields from a record
    // does not mark them as typed into.
    connect(box, &QLineEdit::textEdited, this, [this, n] { typedInto_.set(static_cast<std::size_t>(n)); });
    txtSRD_[n] = box;
    lblSRD_[n] = NamedLabel(panel, QStringLiteral("lblSRD%1").arg(n), QString::fromLatin1(kEntries[n].caption));
    lblSRD_[n]->setBuddy(box);
  }
  // Only the tuition and codes labels get the filter; their left clicks open help and the code
  // definitions.
  lblSRD_[kTuitionEntry]->installEventFilter(this);
  // Entry 12 is "Code(s)" in kEntries order.
  lblSRD_[12]->installEventFilter(this);

  // Left: the address and telephones.
  for (int n = 0; n <= 7; ++n) {
    grid->addWidget(lblSRD_[n], 1 + n, 0);
    grid->addWidget(txtSRD_[n], 1 + n, 1, 1, 3);
  }
  // Middle: tuition, year, birth date and age, grade, codes, the family.
  lblCreditCard_ = NamedLabel(panel, QStringLiteral("lblCreditCard"), QStringLiteral("*"));
  lblCreditCard_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  lblCreditCard_->hide();
  auto* tuition = new QHBoxLayout;
  tuition->addWidget(txtSRD_[8]);
  tuition->addWidget(lblCreditCard_);
  grid->addWidget(lblSRD_[8], 1, 4);
  grid->addLayout(tuition, 1, 5);
  grid->addWidget(lblSRD_[9], 2, 4);
  grid->addWidget(txtSRD_[9], 2, 5);
  grid->addWidget(lblSRD_[10], 3, 4);
  grid->addWidget(txtSRD_[10], 3, 5);
  auto* lblAgeCaption = NamedLabel(panel, QStringLiteral("lblAgeCaption"), QStringLiteral("Age"));
  lblAge_ = NamedLabel(panel, QStringLiteral("lblAge"));
  lblAge_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lblAge_->setFixedWidth(lblAge_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
  grid->addWidget(lblAgeCaption, 4, 4);
  grid->addWidget(lblAge_, 4, 5);
  grid->addWidget(lblSRD_[11], 5, 4);
  grid->addWidget(txtSRD_[11], 5, 5);
  grid->addWidget(lblSRD_[12], 6, 4);
  grid->addWidget(txtSRD_[12], 6, 5);
  auto* lblFamilyCaption = NamedLabel(panel, QStringLiteral("lblFamilyCaption"), QStringLiteral("Family"));
  lblFamilyNumber_ = NamedLabel(panel, QStringLiteral("lblFamilyNumber"));
  lblFamilyNumber_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lblFamilyNumber_->installEventFilter(this);
  lblClickForFRD_ = NamedLabel(panel, QStringLiteral("lblClickForFRD"), QStringLiteral("Click for the FRD"));
  lblClickForFRD_->hide();
  lblFamilyNumber_->setFixedWidth(lblFamilyNumber_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 8);
  auto* family = new QHBoxLayout;
  family->addWidget(lblFamilyNumber_);
  family->addWidget(lblClickForFRD_);
  family->addStretch();
  grid->addWidget(lblFamilyCaption, 7, 4);
  grid->addLayout(family, 7, 5);
  // Widths are sized for a count of zeros: birth date (10) gets 12, tuition (8) gets 10, and year,
  // grade and codes get 5, plus 12 pixels of padding.
  for (int n : {8, 9, 10, 11, 12})
    txtSRD_[n]->setFixedWidth(txtSRD_[n]->fontMetrics().horizontalAdvance(
                                  QString(n == 10 ? 12 : (n == 8 ? 10 : 5), QChar('0'))) + 12);

  // Right: the measurements.
  for (int n = 14; n <= 22; ++n) {
    // Rows are 1 + (n-14) % 8: Bust (14) lands on row 1 and Size (21) on row 8, while Misc (22)
    // wraps to row 1. It is removed below and moved to row 9.
    grid->addWidget(lblSRD_[n], 1 + (n - 14) % 8, 6 + 0);
    grid->addWidget(txtSRD_[n], 1 + (n - 14) % 8, 7);
    txtSRD_[n]->setFixedWidth(txtSRD_[n]->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  }
  // The ninth measurement shares the last row with the eighth's column.
  grid->removeWidget(lblSRD_[22]);
  grid->removeWidget(txtSRD_[22]);
  auto* misc = new QHBoxLayout;
  misc->addWidget(lblSRD_[22]);
  misc->addWidget(txtSRD_[22]);
  grid->addWidget(lblSRD_[13], 9, 0);
  grid->addWidget(txtSRD_[13], 9, 1, 1, 5);
  grid->addLayout(misc, 9, 6, 1, 2);

  // A fixed-pitch font keeps the schedule lines' columns aligned; the list is tall enough for six
  // lines.
  lstSchedule_ = new QListWidget(panel);
  lstSchedule_->setObjectName(QStringLiteral("lstSchedule"));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSize(9);
  lstSchedule_->setFont(fixed);
  lstSchedule_->setFixedHeight(lstSchedule_->fontMetrics().height() * 6 + 8);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(5, 1);
  grid->addWidget(lstSchedule_, 10, 0, 1, 8);
  lblSummary_ = NamedLabel(panel, QStringLiteral("lblSummary"));
  lblIncomeDate_ = NamedLabel(panel, QStringLiteral("lblIncomeDate"));
  lblIncomeDate_->setToolTip(QStringLiteral(" Double-Click Here To Set The Income Date "));
  lblIncomeDate_->setMinimumWidth(lblIncomeDate_->fontMetrics().horizontalAdvance(QString(30, QChar('0'))));
  lblIncomeDate_->installEventFilter(this);
  QFont bold = lblSummary_->font();
  bold.setBold(true);
  lblSummary_->setFont(bold);
  lblIncomeDate_->setFont(bold);
  lblIncomeDate_->setStyleSheet(QStringLiteral("color: red;"));
  grid->addWidget(lblSummary_, 11, 0, 1, 4);
  grid->addWidget(lblIncomeDate_, 11, 4, 1, 4);
  return panel;
}

void frmSRD::load() {
  Dialogs& dialogs = session_.dialogs;
  // Opens the progress display only if a caller has not already opened it, but closes it at the
  // end either way.
  if (!dialogs.progress().visible()) dialogs.progress().show(1000);
  // The class file is the first thing read from the data folder: a missing
  // folder is reported there and ends the program.
  classLines_ = BuildClassLineTable(ReadAllClasses(session_, "Form Load frmSRD"),
                                    session_.settings.classListOrder == 1);
  // The student tables must be loaded before fillNameList reads the name list.
  LoadStudentTables(session_);
  fillNameList();
  // With no students, the fields are shown empty instead of indexing into an empty list.
  if (!session_.studentTables.nameList.empty()) showAStudent(0); else showNoStudent();
  showIncomeDate();
  WriteDefaultCodes(session_, "Form Load frmSRD");
  codes_ = LoadCodeTable(session_, "Form Load frmSRD");
  dialogs.progress().close();
  // Sized and placed only after everything is read; the window stays hidden until
  // showFromMainWindow or the family display shows it.
  resize(TwipsToPixels(kWidthTwips, logicalDpiX()), TwipsToPixels(kHeightTwips, logicalDpiY()));
  PlaceOnScreen(this, 0);
}

void frmSRD::showFromMainWindow() { showStudentFromFamilyDisplay(0); }

void frmSRD::showStudentFromFamilyDisplay(std::int16_t studentNumber) {
  // Enabled again because commands that open other windows disable it.
  setEnabled(true);
  show();
  raise();
  activateWindow();
  command([&] {
    // The family display's check of the counts may have rebuilt the tables.
    fillNameList();
    showIncomeDate();
    const auto& list = session_.studentTables.nameList;
    if (list.empty()) {
      showNoStudent();
      return;
    }
    // Keeps the last index within the refilled list. With 5 names, a last index of 7 becomes 4,
    // and -1 (nothing shown yet) becomes 0.
    int index = std::clamp(currentListIndex_, 0, static_cast<int>(list.size()) - 1);
    // The entry carrying the student's record: two students may share a name.
    const std::int64_t r = studentNumber > 0          ? StudentRecordNum(session_, studentNumber)
                           : currentStudentNumber_ > 0 ? StudentRecordNum(session_, currentStudentNumber_, true)
                                                       : 0;
    // The loop is skipped when no record is known. If the record is not found, the clamped last
    // position is shown.
    for (std::size_t i = 0; r > 0 && i < list.size(); ++i)
      if (list[i].recordNumber == r) index = static_cast<int>(i);
    showAStudent(index);
  });
}

void frmSRD::showIncomeDate() { lblIncomeDate_->setText(ToQString(IncomeDateLine(session_))); }

bool frmSRD::eventFilter(QObject* watched, QEvent* event) {
  // Finding the watched field ends the search: the function returns false after the switch, so the
  // label and overlay checks below never see field events.
  for (int n = 0; n < kStudentEntries; ++n) {
    if (watched != txtSRD_[n]) continue;
    switch (event->type()) {
      case QEvent::FocusIn:
        RunGuarded(session_, [&] { fieldEntered(n); });
        break;
      case QEvent::FocusOut:
        // Saving runs only when the user moved focus away and this field was the last one entered.
        if (LeftByTheUser(event) && lastFieldEntered_ == n)
          RunGuarded(session_, [&] { fieldLeft(n); });
        break;
      case QEvent::KeyPress:
        // The codes box lets codesKey consume the keys it handles.
        if (n == kCodesEntry && codesKey(static_cast<QKeyEvent*>(event))) return true;
        break;
      case QEvent::ShortcutOverride:
        if (PassWindowShortcut(this, event)) return true;
        break;
      case QEvent::ContextMenu:
        if (n == kTuitionEntry) {
          RunGuarded(session_, [&] { showHelp(kStudentTuitionReminderHelp); });
          return true;
        }
        if (n == kCodesEntry) {
          toggleCodeList();
          return true;
        }
        break;
      default:
        break;
    }
    return false;
  }
  const bool click = event->type() == QEvent::MouseButtonPress &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  if (click && watched == lblSRD_[12]) {
    command([&] { codeDefinition(); });
    return true;
  }
  if (click && watched == lblSRD_[kTuitionEntry]) {
    RunGuarded(session_, [&] { showHelp(kStudentTuitionHelp); });
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == lblBanner_) {
    command([&] { hiddenDelete(); });
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == lblIncomeDate_) {
    command([&] { incomePostingDate(); });
    return true;
  }
  if (click && watched == lblFamilyNumber_) {
    // The click is consumed even when the student has no family, so nothing else reacts to it.
    if (current_.FamilyNumber > 0) command([&] { studentsFamily(); });
    return true;
  }
  if (click && watched == picStudent_) {
    picStudent_->hide();
    return true;
  }
  if (click && watched == lstCodes_->viewport()) {
    lstCodes_->hide();
    return true;
  }
  // Any other object or event goes to the base class.
  return QMainWindow::eventFilter(watched, event);
}

void frmSRD::mousePressEvent(QMouseEvent* event) {
  // A right click on the window itself, not on a child, shows or hides the picture.
  if (event->button() == Qt::RightButton) {
    togglePicture();
    return;
  }
  QMainWindow::mousePressEvent(event);
}

void frmSRD::closeEvent(QCloseEvent* event) {
  // The close box leaves for the Main Window, the window staying loaded; while
  // the class pick list shows, it only ends the picking as Quit does.
  event->ignore();
  command([&] {
    if (picking_) quitEnrolment(); else toMainWindow();
  });
}

}  // namespace pv
