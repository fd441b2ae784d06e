/*
 * Builds the Classes window: seven boxes for one class's day, time, description, teacher, studio,
 * length and amount, a row of labels above them, two rows of command buttons and an Options menu.
 * Every button and menu command goes through run(), which hands it to RunGuarded with the session.
 * The class-maintenance functions (ShowClass, SaveIt, StepClass and the rest) change state_, and
 * showState or showEmptyFile then copy state_ into the boxes and labels. An event filter on every
 * box turns the Day box's keys into day names, tests Time, Length and Amount as the cursor leaves
 * them, and lets Ctrl+Z and Ctrl+X reach the menu. The constructor disables the opener, and done()
 * enables and shows it again.
 */
#include "classes/frmClasses.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "classes/ClassMessages.h"
#include "classes/frmAddStudents2Class.h"
#include "classes/frmClassList.h"
#include "classes/frmClassMeasure.h"
#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "startup/QtProgramEnd.h"

namespace pv {
namespace {

// The window's size in twips, turned into pixels per axis with the logical DPI by TwipsToPixels
// when the constructor resizes the window.
constexpr int kWidthTwips = 9620;
constexpr int kHeightTwips = 6315;
// Handed to PlaceOnScreen after the resize, so the placement uses the final size.
constexpr int kAboveCentreTwips = 100;

// The parent owns the new box; the caller only keeps the pointer. The object name and the length
// cap are set here so every box gets both.
QLineEdit* Box(QWidget* parent, const char* name, int maxLength) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMaxLength(maxLength);
  return box;
}

// A label's text with its access key underlined, as the notice shows it.
QString UnderlineAccessKey(const QString& text) {
  // Escaping first turns any '<' or '&' in the notice into text, and a '&' becomes "&amp;", so the
  // access key is the character right after those five. For example, "&Refresh" becomes
  // "&amp;Refresh", amp is 0, and the six characters "&amp;R" become "<u>R</u>". Only the first
  // '&' is used, and a trailing '&' with nothing after it is left as it is.
  QString shown = text.toHtmlEscaped();
  const qsizetype amp = shown.indexOf(QStringLiteral("&amp;"));
  if (amp >= 0 && amp + 5 < shown.size())
    shown.replace(amp, 6, QStringLiteral("<u>") + shown.at(amp + 5) + QStringLiteral("</u>"));
  return shown;
}

// The window's Ctrl+Z and Ctrl+X step through the classes, even from a text
// box, whose own undo and cut would otherwise take these keys.
bool IsStepKey(const QKeyEvent* key) {
  // The modifiers must equal Ctrl alone, so Ctrl+Shift+Z still goes to the box.
  return key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_Z || key->key() == Qt::Key_X);
}

}  // namespace

frmClasses::frmClasses(Session& session, QWidget* opener)
    // A window of its own, not the opener's child: a child would be disabled with it.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      opener_(opener) {
  setObjectName(QStringLiteral("frmClasses"));
  setWindowTitle(QStringLiteral("Classes - Add/Change/Delete"));

  // The length caps come from the k...BoxLength constants, so a box cannot hold more than its
  // field takes.
  txtDay_ = Box(this, "txtDay", kDayBoxLength);
  txtDay_->setContextMenuPolicy(Qt::NoContextMenu);  // the day comes from its keys only
  txtTime_ = Box(this, "txtTime", kTimeBoxLength);
  txtDescription_ = Box(this, "txtDescription", kDescriptionBoxLength);
  txtTeacher_ = Box(this, "txtTeacher", kTeacherBoxLength);
  txtStudio_ = Box(this, "txtStudio", kStudioBoxLength);
  txtLength_ = Box(this, "txtLength", kLengthBoxLength);
  txtAmount_ = Box(this, "txtAmount", kAmountBoxLength);
  const QList<QLineEdit*> boxes{txtDay_, txtTime_, txtDescription_, txtTeacher_, txtStudio_, txtLength_, txtAmount_};
  for (QLineEdit* box : boxes) {
    // The filter sees each event before the box does, which is what lets dayKey and the
    // ShortcutOverride test take keys away from it.
    box->installEventFilter(this);
    // Installed last, so its colours are set before this window moves the cursor on.
    MakeTextBox(box);
    // textEdited fires only on the user's typing, not on setText, so filling the boxes in
    // showEntry does not mark the class as changed.
    connect(box, &QLineEdit::textEdited, this, [this] { state_.changed = true; });
  }
  // As they are typed, 'a' and 'p' in the time become 'A' and 'P', so "7:30p" becomes "7:30P". The
  // early return skips setText when nothing changed. The cursor is saved first because setText
  // moves it to the end. setText does not emit textEdited, so this does not call itself again.
  connect(txtTime_, &QLineEdit::textEdited, this, [this](const QString& text) {
    QString upper = text;
    upper.replace(QLatin1Char('a'), QLatin1Char('A')).replace(QLatin1Char('p'), QLatin1Char('P'));
    if (upper == text) return;
    const int cursor = txtTime_->cursorPosition();
    txtTime_->setText(upper);
    txtTime_->setCursorPosition(cursor);
  });

  lblClassNumber_ = NamedLabel(this, "lblClassNumber");
  lblStudents_ = NamedLabel(this, "lblStudents");
  lblDateTime_ = NamedLabel(this, "lblDateTime");
  // The label shows the notice as rich text with its key underlined, while the accessible name
  // keeps the plain text. The notice stays hidden until a save, close or empty shows it.
  lblNotice_ = new QLabel(UnderlineAccessKey(QString::fromLatin1(kRefreshNotice)), this);
  lblNotice_->setObjectName(QStringLiteral("lblNotice"));
  lblNotice_->setTextFormat(Qt::RichText);
  lblNotice_->setAccessibleName(QString::fromLatin1(kRefreshNotice));
  lblNotice_->setWordWrap(true);
  lblNotice_->setStyleSheet(QStringLiteral("color: red;"));
  lblNotice_->hide();
  auto* lblFoot = NamedLabel(this, "lblFoot", QString::fromLatin1(kClassesFootNote));

  cmdAdd_ = CommandButton(this, "cmdAdd", QStringLiteral("&New"));
  cmdDelete_ = CommandButton(this, "cmdDelete", QStringLiteral("&Delete"));
  cmdSave_ = CommandButton(this, "cmdSave", QStringLiteral("&Save"));
  cmdEmpty_ = CommandButton(this, "cmdEmpty", QStringLiteral("&Empty"));
  cmdClose_ = CommandButton(this, "cmdClose", QStringLiteral("&Close"));
  cmdGoTo_ = CommandButton(this, "cmdGoTo", QStringLiteral("&GoTo"));
  cmdPrevious_ = CommandButton(this, "cmdPrevious", QStringLiteral("<"));
  cmdNext_ = CommandButton(this, "cmdNext", QStringLiteral(">"));
  cmdListClasses_ = CommandButton(this, "cmdListClasses", QStringLiteral("&Lists of Classes"));
  cmdEscape_ = CommandButton(this, "cmdEscape", QStringLiteral("Esc"));
  connect(cmdAdd_, &QPushButton::clicked, this, [this] { run(&frmClasses::newClass); });
  connect(cmdDelete_, &QPushButton::clicked, this, [this] { run(&frmClasses::deleteClass); });
  connect(cmdSave_, &QPushButton::clicked, this, [this] { run(&frmClasses::saveClass); });
  connect(cmdEmpty_, &QPushButton::clicked, this, [this] { run(&frmClasses::emptyClass); });
  connect(cmdClose_, &QPushButton::clicked, this, [this] { run(&frmClasses::closeClass); });
  connect(cmdGoTo_, &QPushButton::clicked, this, [this] { run(&frmClasses::goToClass); });
  connect(cmdPrevious_, &QPushButton::clicked, this, [this] { run(&frmClasses::previousClass); });
  connect(cmdNext_, &QPushButton::clicked, this, [this] { run(&frmClasses::nextClass); });
  connect(cmdListClasses_, &QPushButton::clicked, this, [this] { run(&frmClasses::listClasses); });
  connect(cmdEscape_, &QPushButton::clicked, this, &frmClasses::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(NamedLabel(this, "lblClassNumberCaption", QStringLiteral("Class No.")));
  top->addWidget(lblClassNumber_);
  top->addSpacing(24);
  top->addWidget(NamedLabel(this, "lblStudentsCaption", QStringLiteral("Students")));
  top->addWidget(lblStudents_);
  top->addStretch();
  top->addWidget(lblDateTime_);

  auto* fields = new QGridLayout;
  const struct {
    const char* name;
    const char* caption;
  } captions[] = {{"lblDay", "Day"},         {"lblTime", "Time"},     {"lblDescription", "Description"},
                  {"lblTeacher", "Teacher"}, {"lblStudio", "Studio"}, {"lblLength", "Length"},
                  {"lblAmount", "Amount"}};
  // captions and boxes match by index, seven each, so each caption sits above its box in the same
  // column and is its buddy. Reordering one list means reordering the other.
  for (int i = 0; i < boxes.size(); ++i) {
    QLabel* caption = NamedLabel(this, captions[i].name, QString::fromLatin1(captions[i].caption));
    caption->setBuddy(boxes[i]);
    fields->addWidget(caption, 0, i);
    fields->addWidget(boxes[i], 1, i);
  }
  const QFontMetrics metrics = txtDay_->fontMetrics();
  // Minimum widths as a count of 'N's in the box font, in the order of boxes; Day, for example, is
  // five 'N's wide.
  const int characters[] = {5, 13, 14, 19, 4, 5, 7};
  for (int i = 0; i < boxes.size(); ++i)
    boxes[i]->setMinimumWidth(metrics.horizontalAdvance(QString(characters[i], QLatin1Char('N'))));

  auto* commands = new QGridLayout;
  const QList<QPushButton*> firstRow{cmdAdd_, cmdSave_, cmdDelete_, cmdClose_, cmdEmpty_};
  const QList<QPushButton*> secondRow{cmdPrevious_, cmdGoTo_, cmdNext_, cmdListClasses_, cmdEscape_};
  for (int i = 0; i < firstRow.size(); ++i) commands->addWidget(firstRow[i], 0, i);
  for (int i = 0; i < secondRow.size(); ++i) commands->addWidget(secondRow[i], 1, i);

  auto* layout = new QVBoxLayout(this);
  // buildMenu calls layout() and casts it to QVBoxLayout, so it must run after that layout is
  // created just above.
  buildMenu();
  layout->addLayout(top);
  layout->addSpacing(12);
  layout->addLayout(fields);
  layout->addWidget(lblNotice_);
  layout->addStretch();
  layout->addLayout(commands);
  layout->addWidget(lblFoot);

  // The cursor goes through the boxes in order, and from Amount to Save.
  QWidget* order[] = {txtDay_, txtTime_, txtDescription_, txtTeacher_, txtStudio_, txtLength_, txtAmount_, cmdSave_,
                      cmdAdd_, cmdDelete_, cmdClose_, cmdEmpty_, cmdPrevious_, cmdGoTo_, cmdNext_, cmdEscape_};
  // Each call chains one widget to the next, so the order array alone decides where Tab goes, from
  // Amount on to Save.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // Every command starts on. Empty then goes off, and showState turns it back on only for a class
  // with enrolled students.
  setCommandsEnabled(true);
  cmdEmpty_->setEnabled(false);
  // Shows class 1 when it can be shown and the file holds classes; otherwise the window starts as
  // an empty file with Save, Delete and Empty off.
  RunGuarded(session_, [this] {
    if (ShowClass(session_, state_, 1) && session_.classCount > 0) {
      showState();
    } else {
      showEmptyFile();
    }
  });

  resize(TwipsToPixels(kWidthTwips, logicalDpiX()), TwipsToPixels(kHeightTwips, logicalDpiY()));
  PlaceOnScreen(this, kAboveCentreTwips);
  // opener_ is a QPointer, so an opener deleted in the meantime reads as null here and in done().
  if (opener_) opener_->setEnabled(false);
}

void frmClasses::buildMenu() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("mnuBar"));
  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("mnuOptions"));
  // Each entry gets an object name and an optional shortcut, and triggering it runs its command
  // through run(), like the buttons.
  auto add = [&](const char* name, const QString& caption, const QKeySequence& shortcut, void (frmClasses::*command)()) {
    QAction* action = options->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    if (command) connect(action, &QAction::triggered, this, [this, command] { run(command); });
    return action;
  };
  // eventFilter makes the boxes give up these two keys, so Ctrl+Z and Ctrl+X step through classes
  // even while the cursor is in a box.
  mnuPrevious_ = add("mnuPrevious", QStringLiteral("&Previous Class"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                     &frmClasses::previousClass);
  mnuNext_ = add("mnuNext", QStringLiteral("&Next Class"), QKeySequence(Qt::CTRL | Qt::Key_X), &frmClasses::nextClass);
  options->addSeparator();
  mnuLists_ = add("mnuLists", QStringLiteral("&Lists of Classes"), QKeySequence(Qt::CTRL | Qt::Key_L),
                  &frmClasses::listClasses);
  mnuAddStudentsToaClass_ = add("mnuAddStudentsToaClass", QStringLiteral("&Add Students To A Class"), {},
                                &frmClasses::addStudentsToaClass);
  mnuEnterMeasurements_ =
      add("mnuEnterMeasurements", QStringLiteral("&Enter Measurements for A Class"), {},
          &frmClasses::enterMeasurements);
  options->addSeparator();
  add("mnuInformation", QStringLiteral("&Information"), {}, &frmClasses::showInformation);
  static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
}

// Every command reaches its code only through RunGuarded with the session.
void frmClasses::run(void (frmClasses::*command)()) {
  RunGuarded(session_, [this, command] { (this->*command)(); });
}

void frmClasses::setCommandsEnabled(bool enabled) {
  // Escape is never switched. Lists of Classes is switched through both its button and its menu
  // entry. The Add Students and Enter Measurements entries are not touched.
  for (QPushButton* button : {cmdAdd_, cmdDelete_, cmdSave_, cmdEmpty_, cmdClose_, cmdGoTo_, cmdPrevious_, cmdNext_})
    button->setEnabled(enabled);
  mnuPrevious_->setEnabled(enabled);
  mnuNext_->setEnabled(enabled);
  mnuLists_->setEnabled(enabled);
  cmdListClasses_->setEnabled(enabled);
}

ClassEntry frmClasses::entry() const {
  // The braces fill ClassEntry in member order, so this order must follow the struct's fields.
  return {FromQString(txtDay_->text()),     FromQString(txtTime_->text()),   FromQString(txtDescription_->text()),
          FromQString(txtTeacher_->text()), FromQString(txtStudio_->text()), FromQString(txtLength_->text()),
          FromQString(txtAmount_->text())};
}

void frmClasses::showEntry(const ClassEntry& entry) {
  txtDay_->setText(ToQString(entry.day));
  txtTime_->setText(ToQString(entry.time));
  txtDescription_->setText(ToQString(entry.description));
  txtTeacher_->setText(ToQString(entry.teacher));
  txtStudio_->setText(ToQString(entry.studio));
  txtLength_->setText(ToQString(entry.length));
  txtAmount_->setText(ToQString(entry.amount));
}

void frmClasses::showDateTime() { lblDateTime_->setText(ToQString(ClassDateTimeLine(session_.clock.now()))); }

void frmClasses::showState() {
  lblClassNumber_->setText(ToQString(state_.record.ClassNumber));
  // The students text depends on both the enrolled count and whether the record counts as closed.
  lblStudents_->setText(ToQString(StudentsText(state_.enrolled, IsClosedClass(state_.record))));
  showEntry(EntryOfClass(state_.record));
  for (QPushButton* button : {cmdAdd_, cmdDelete_, cmdSave_}) button->setEnabled(true);
  // Empty is switched on here only when students are enrolled.
  if (state_.enrolled > 0) cmdEmpty_->setEnabled(true);
  showDateTime();
}

void frmClasses::showEmptyFile() {
  // Resetting state_ makes later commands see no class, and no new class in progress.
  state_ = ClassWindowState{};
  lblClassNumber_->clear();
  lblStudents_->clear();
  showEntry({});
  cmdSave_->setEnabled(false);
  cmdDelete_->setEnabled(false);
  cmdEmpty_->setEnabled(false);
  showDateTime();
}

void frmClasses::showRefreshNotice() { lblNotice_->show(); }

void frmClasses::newClass() {
  if (RefuseReadOnly(session_)) return;
  if (!StartNewClass(session_, state_)) return;
  // Length and Amount keep their text; the other five boxes are cleared for the new class.
  for (QLineEdit* box : {txtDay_, txtTime_, txtTeacher_, txtDescription_, txtStudio_}) box->clear();
  lblClassNumber_->setText(QString::number(state_.current));
  lblStudents_->setText(QStringLiteral("0"));
  // Only Save stays on during a New; Esc (reject) cancels it and turns the commands back on.
  setCommandsEnabled(false);
  cmdSave_->setEnabled(true);
  txtDay_->setFocus(Qt::OtherFocusReason);
}

void frmClasses::saveClass() {
  if (RefuseReadOnly(session_)) return;
  if (boxRefused_) {
    // The click that took the cursor out of a refused box.
    boxRefused_ = false;
    return;
  }
  // When Save runs with the cursor still in a checked box, no focus-out test has run for that box,
  // so it is tested here first.
  for (QLineEdit* box : {txtTime_, txtLength_, txtAmount_})
    if (box->hasFocus() && !leaveCheckedBox(box)) return;
  ClassEntry typed = entry();
  const SaveResult result = SaveIt(session_, state_, typed);
  // SaveIt may rewrite the amount it was given, and the box then shows the amount as SaveIt left
  // it.
  if (typed.amount != entry().amount) txtAmount_->setText(ToQString(typed.amount));
  // A refused field is put back as stored, with the cursor in it; the other boxes keep what was
  // typed.
  if (result == SaveResult::TimeRefused) return restoreBox(txtTime_);
  if (result == SaveResult::LengthRefused) return restoreBox(txtLength_);
  if (result == SaveResult::AmountRefused) return restoreBox(txtAmount_);
  // Any other result that is not Saved leaves the window as it is, with no notice.
  if (result != SaveResult::Saved) return;
  setCommandsEnabled(true);
  showState();
  cmdAdd_->setFocus(Qt::OtherFocusReason);
  showRefreshNotice();
}

void frmClasses::deleteClass() {
  if (RefuseReadOnly(session_)) return;
  DeleteClass(session_, state_);
  showState();
}

void frmClasses::closeClass() {
  if (RefuseReadOnly(session_)) return;
  if (!CloseOrReopenClass(session_, state_)) return;
  showState();
  showRefreshNotice();
}

void frmClasses::emptyClass() {
  if (RefuseReadOnly(session_)) return;
  if (!EmptyClass(session_, state_)) return;
  showState();
  showRefreshNotice();
}

void frmClasses::goToClass() {
  // A cancelled input reaches GoToClass as an empty answer.
  const std::optional<std::string> answer = session_.dialogs.input(WhatClassInput());
  if (GoToClass(session_, state_, answer.value_or(""))) showState();
}

void frmClasses::previousClass() {
  // Steps one class back (-1) or forward (+1); showState runs only when StepClass reports a move.
  if (StepClass(session_, state_, -1)) showState();
}

void frmClasses::nextClass() {
  if (StepClass(session_, state_, +1)) showState();
}

void frmClasses::addStudentsToaClass() { ShowAddStudents2Class(session_, this); }

void frmClasses::listClasses() {
  // Ctrl+L reaches the menu entry even while New has it off.
  if (!mnuLists_->isEnabled()) return;
  ShowClassList(session_, this);
}

void frmClasses::enterMeasurements() { ShowClassMeasure(session_, this); }

void frmClasses::showInformation() { session_.dialogs.show(ClassInformationBox()); }

bool frmClasses::leaveCheckedBox(QLineEdit* box) {
  const std::string text = FromQString(box->text());
  if (box == txtTime_) {
    // An empty Time box passes, while Length and Amount are always tested. A refused time beeps
    // and shows the time-form box; the other two go through MsgDataEntryProblem.
    if (text.empty() || IsValidClassTime(text)) return true;
    session_.dialogs.beep();
    session_.dialogs.show(ClassTimeFormBox());
  } else if (box == txtLength_) {
    if (IsValidClassLength(text)) return true;
    MsgDataEntryProblem(session_, kIncorrectClassLength);
  } else {
    if (IsValidClassAmount(text)) return true;
    MsgDataEntryProblem(session_, kIncorrectClassAmount);
  }
  restoreBox(box);
  return false;
}

void frmClasses::restoreBox(QLineEdit* box) {
  // The stored text of the same field, taken from StoredEntry using state_.newClass.
  const ClassEntry stored = StoredEntry(state_.record, state_.newClass);
  const std::string& text = box == txtTime_ ? stored.time : box == txtLength_ ? stored.length : stored.amount;
  box->setText(ToQString(text));
  box->setFocus(Qt::OtherFocusReason);
}

bool frmClasses::dayKey(QKeyEvent* key) {
  // Paste is swallowed so the day can only come from a single key.
  if (key->matches(QKeySequence::Paste)) return true;
  const QString text = key->text();
  // Keys that are not one printable character, or that carry Ctrl or Alt, go on to the box, so
  // Tab, arrows and shortcuts still work.
  if (text.size() != 1 || !text.at(0).isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  // A key DayOfKey knows sets the day, marks the class changed (setText emits no textEdited) and
  // moves on to Time. Any other printable key beeps, shows the day box and is swallowed, so the
  // box keeps its text.
  if (const std::optional<std::string> day = DayOfKey(text.at(0).toLatin1())) {
    txtDay_->setText(ToQString(*day));
    state_.changed = true;
    txtTime_->setFocus(Qt::TabFocusReason);
    return true;
  }
  session_.dialogs.beep();
  session_.dialogs.show(ClassDayBox());
  return true;
}

bool frmClasses::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box) return QDialog::eventFilter(watched, event);
  // Ignoring ShortcutOverride keeps the box from claiming Ctrl+Z or Ctrl+X for its own undo or
  // cut, so the window's menu shortcuts fire instead. Returning true keeps the box from seeing the
  // event at all.
  if (event->type() == QEvent::ShortcutOverride && IsStepKey(static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  if (box == txtDay_ && event->type() == QEvent::KeyPress && dayKey(static_cast<QKeyEvent*>(event))) return true;
  const bool checked = box == txtTime_ || box == txtLength_ || box == txtAmount_;
  // Only focus-outs that LeftByTheUser accepts are tested. A refusal sets boxRefused_ so that
  // saveClass drops the click that moved the cursor.
  if (checked && event->type() == QEvent::FocusOut && LeftByTheUser(event)) {
    RunGuarded(session_, [this, box] {
      if (!leaveCheckedBox(box)) {
        boxRefused_ = true;
        // Only the click that moved the cursor is swallowed, not a later one.
        QTimer::singleShot(0, this, [this] { boxRefused_ = false; });
      }
    });
  }
  // Except in the cases above, the event still goes on to the box.
  return QDialog::eventFilter(watched, event);
}

void frmClasses::reject() {
  // During a New, Esc or the close box only cancels it: the commands come back on, and the window
  // shows the class CancelNewClass returns to, or an empty file. The window stays open.
  if (state_.newClass) {
    RunGuarded(session_, [this] {
      setCommandsEnabled(true);
      if (CancelNewClass(session_, state_)) {
        showState();
      } else {
        showEmptyFile();
      }
    });
    return;
  }
  QDialog::reject();
}

void frmClasses::done(int result) {
  // The window state is cleared, then the opener is enabled and shown again before the dialog
  // finishes.
  state_ = ClassWindowState{};
  if (opener_) {
    opener_->setEnabled(true);
    opener_->show();
  }
  QDialog::done(result);
}

frmClasses* ShowClasses(Session& session, QWidget* opener) {
  // The window is created without a parent and handed to ShowInFront.
  return ShowInFront(new frmClasses(session, opener));
}

}  // namespace pv
