/*
 * Runs the dialog where the office picks a range of classes and print options, then prints
 * attendance rosters. The constructor builds two frames (the class range and the print options)
 * plus four buttons, and disables the opening window while the dialog is up. Print reads every
 * class record, puts the class numbers in the order the class list setting names, turns the From
 * and To entries into a list of classes, checks the month choice and asks for a font once per
 * opening before printing. Every close, by Esc or otherwise, passes through done(), which clears
 * the form, re-enables the opener and calls the closed callback.
 */
#include "attendance/frmAttendRoster.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "attendance/AttendanceRoster.h"
#include "attendance/ClassDates.h"
#include "classes/ClassFile.h"
#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtPrinter.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "reports/ListPrinting.h"
#include "startup/QtProgramEnd.h"
#include "tools/frmNudge.h"

namespace pv {

namespace {

// Each class box takes at most three characters, enough for a class number or the word All that
// the note below the boxes asks for.
QLineEdit* ClassBox(QWidget* parent, const char* name, const QString& toolTip) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setToolTip(toolTip);
  box->setMaxLength(3);
  MakeTextBox(box);
  return box;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

// A classListOrder of 1 gives the chronological wording and any other value the numerical one, the
// same test print() uses to order the classes.
QString AttendanceRosterNote(bool chronological) {
  return chronological ? QStringLiteral("(Enter [All] in each of the above text       boxes to print Rosters for all "
                                        "of your    classes in CHRONOLOGICAL order.)")
                       : QStringLiteral("(Enter [All] in each of the above text       boxes to print Rosters for all "
                                        "of your          classes in NUMERICAL order.)");
}

// No parent makes this a top-level window, and the customized hints leave a title bar without a
// close button, so the dialog is left through its own buttons.
frmAttendRoster::frmAttendRoster(Session& session, QWidget* opener, std::function<void()> closed)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      opener_(opener),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("frmAttendRoster"));
  setWindowTitle(QStringLiteral("Attendance Selections"));

  auto* classes = new QGroupBox(QStringLiteral(" What Classes? "), this);
  classes->setObjectName(QStringLiteral("Frame1"));
  txtFrom_ = ClassBox(classes, "txtFrom", QStringLiteral(" From What Class? "));
  txtTo_ = ClassBox(classes, "txtTo", QStringLiteral(" To What Class? "));
  auto* label1 = NamedLabel(classes, "Label1", QStringLiteral("From:"));
  auto* label2 = NamedLabel(classes, "Label2", QStringLiteral("To:"));
  label1->setBuddy(txtFrom_);
  label2->setBuddy(txtTo_);
  auto* label5 = NamedLabel(classes, "Label5", AttendanceRosterNote(session_.settings.classListOrder == 1));
  label5->setWordWrap(true);
  auto* classGrid = new QGridLayout(classes);
  classGrid->addWidget(label1, 0, 0);
  classGrid->addWidget(txtFrom_, 0, 1);
  classGrid->addWidget(label2, 1, 0);
  classGrid->addWidget(txtTo_, 1, 1);
  classGrid->addWidget(label5, 2, 0, 1, 2);

  auto* options = new QGroupBox(QStringLiteral(" Print Options "), this);
  options->setObjectName(QStringLiteral("Frame2"));
  chkPhones_ = CheckBox(options, "chkPhones", QStringLiteral(" Include P&hone Numbers"));
  chkCodes_ = CheckBox(options, "chkCodes", QStringLiteral(" Include Student Codes"));
  chkDates_ = CheckBox(options, "chkDates", QStringLiteral(" Include Class &Dates"));
  lblMonth_ = NamedLabel(options, "Label3", QStringLiteral(" Month:"));
  lstMonths_ = new QListWidget(options);
  lstMonths_->setObjectName(QStringLiteral("lstMonths"));
  lstMonths_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Rows hold "01" to "12", so a row index plus one is the month number that print() reads back.
  for (int month = 1; month <= 12; ++month) lstMonths_->addItem(QStringLiteral("%1").arg(month, 2, 10, QChar('0')));
  // Sized to show four months at a time, so the rest are reached by scrolling, as the month error
  // message describes.
  lstMonths_->setFixedHeight(lstMonths_->sizeHintForRow(0) * 4 + 2 * lstMonths_->frameWidth());
  // The month label and list stay disabled until Include Class Dates is checked, and follow that
  // box through the toggled connection below.
  lblMonth_->setEnabled(false);
  lstMonths_->setEnabled(false);
  connect(chkDates_, &QCheckBox::toggled, this, [this](bool on) {
    lblMonth_->setEnabled(on);
    lstMonths_->setEnabled(on);
  });
  auto* optionRows = new QVBoxLayout(options);
  optionRows->addWidget(chkPhones_);
  optionRows->addWidget(chkCodes_);
  optionRows->addWidget(chkDates_);
  auto* monthRow = new QHBoxLayout;
  monthRow->addWidget(lblMonth_, 0, Qt::AlignTop);
  monthRow->addWidget(lstMonths_);
  optionRows->addLayout(monthRow);

  auto* cmdPrint = CommandButton(this, "cmdPrint", QStringLiteral("&Print"));
  auto* cmdAdjust = CommandButton(this, "cmdAdjust", QStringLiteral("&Adjust"));
  auto* cmdHelp = CommandButton(this, "cmdHelp", QStringLiteral("&Help"));
  auto* cmdCancel = CommandButton(this, "cmdCancel", QStringLiteral("Esc"));
  connect(cmdPrint, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { print(); }); });
  connect(cmdAdjust, &QPushButton::clicked, this, &frmAttendRoster::adjust);
  connect(cmdHelp, &QPushButton::clicked, this, &frmAttendRoster::help);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* frames = new QHBoxLayout;
  frames->addWidget(classes);
  frames->addWidget(options);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {cmdPrint, cmdAdjust, cmdHelp, cmdCancel}) {
    // With auto-default off, Return does not press a button; in the class boxes the event filter
    // turns it into a move to the next field.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(buttons);

  for (QLineEdit* box : {txtFrom_, txtTo_}) box->installEventFilter(this);
  setTabOrder(txtFrom_, txtTo_);
  setTabOrder(txtTo_, chkPhones_);
  txtFrom_->setFocus();
  adjustSize();
  PlaceOnScreen(this, 0);
  // The opener stays disabled until done() enables it again.
  if (opener_) opener_->setEnabled(false);
}

void frmAttendRoster::print() {
  const bool chronological = session_.settings.classListOrder == 1;
  const std::vector<ClassRecord> records = ReadAllClasses(session_, "LoadTheClasses frmAttendRoster");
  const std::vector<int> order = LoadTheClasses(records, chronological);
  const std::optional<std::vector<int>> classes =
      RosterClasses(session_, FromQString(txtFrom_->text()), FromQString(txtTo_->text()), order,
                    static_cast<std::int64_t>(records.size()), chronological);
  if (!classes) return;
  RosterOptions options;
  options.phones = chkPhones_->isChecked();
  options.codes = chkCodes_->isChecked();
  options.dates = chkDates_->isChecked();
  const QList<QListWidgetItem*> selected = lstMonths_->selectedItems();
  // For example, picking "03" selects row 2, which gives month 3; with no selection the month is
  // 0, which is refused when dates are included.
  options.month = selected.isEmpty() ? 0 : lstMonths_->row(selected.first()) + 1;
  if (options.dates && options.month == 0) {
    MsgDataEntryProblem(session_,
                        "You must select a month by scrolling\r\nthen clicking your choice\r\nso that it is highlighted.");
    return;
  }
  // The font is asked for only on the first print of each opening; if the choice is refused
  // nothing prints, and done() clears the flag so the next opening asks again.
  if (!fontChosen_) {
    if (!ChooseJobFont(session_, kAttendanceRosterJob, "Courier  or  Courier New", 10)) return;
    fontChosen_ = true;
  }
  // Each sheet is a job of its own: into a PDF file they go numbered, under one name asked once.
  auto* qt = dynamic_cast<QtPrinter*>(session_.printer);
  // The cast gives null when the session's printer is not a QtPrinter, and then the series calls
  // are skipped.
  if (qt) qt->startJobSeries();
  PrintAttendanceRosters(session_, *classes, options);
  if (qt) qt->endJobSeries();
}

void frmAttendRoster::adjust() { ShowNudge(session_, "AttendRoster", this); }

void frmAttendRoster::help() {
  if (session_.help) session_.help->show(kAttendanceRosterHelp);
}

// Installed only on the two class boxes: Return or Enter is consumed and moves focus along the tab
// order (From, then To, then Phones), and other keys pass through.
bool frmAttendRoster::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Esc's reject() also ends here, so the cleanup runs on every close, before QDialog::done finishes
// it.
void frmAttendRoster::done(int result) {
  ClearClassDates(session_);
  txtFrom_->clear();
  txtTo_->clear();
  fontChosen_ = false;
  if (opener_) opener_->setEnabled(true);
  if (closed_) closed_();
  QDialog::done(result);
}

// Each call builds a new dialog and returns whatever ShowInFront hands back for it.
frmAttendRoster* ShowAttendRoster(Session& session, QWidget* opener, std::function<void()> closed) {
  return ShowInFront(new frmAttendRoster(session, opener, std::move(closed)));
}

}  // namespace pv
