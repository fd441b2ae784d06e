/*
 * Runs the Reminder window on top of the reminder file functions. LoadReminders fills it at the
 * start, StepReminder moves between reminders, and SaveReminder and DeleteReminder write the
 * changes; every button command runs through RunGuarded. The window is in one of three editing
 * states. In browsing, a command is taken. Add and Change enter editing by disabling the other
 * commands and enabling Save, and a successful Save calls setBrowsing to return to browsing.
 * number_ is the number of the shown reminder, 0 while none is shown. The event filter on the two
 * text boxes checks the date as the cursor leaves it, and it works with saveReminder through
 * dateRefused_.
 */
#include "tools/frmReminder.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "records/DateInput.h"
#include "records/HelpViewer.h"
#include "records/MessageBoxes.h"
#include "records/QtText.h"
#include "records/QtPlacement.h"
#include "records/QtTextBox.h"
#include "startup/QtProgramEnd.h"

namespace pv {
namespace {

const HelpTopic kReminderHelp{892, 918, "Pavolistra Reminder", ""};
constexpr int kHelpTopTwips = 1710;
// The most characters the date box accepts.
constexpr int kDateBoxLength = 11;

}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close button. The window
// is then left by the Esc button or key, or by a successful Delete, and each of these goes through
// done.
frmReminder::frmReminder(Session& session, QWidget* mainWindow)
    // A window of its own, not the Main Window's child: a child would be disabled with it.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("frmReminder"));
  setWindowTitle(QStringLiteral("PVW Reminder . . ."));

  txtDate_ = new QLineEdit(this);
  txtDate_->setObjectName(QStringLiteral("txtDate"));
  txtDate_->setMaxLength(kDateBoxLength);
  txtReminder_ = new QLineEdit(this);
  txtReminder_->setObjectName(QStringLiteral("txtReminder"));
  // The reminder text is cut at kReminderTextWidth characters, the width of the record's text.
  txtReminder_->setMaxLength(static_cast<int>(kReminderTextWidth));
  txtReminder_->setMinimumWidth(txtReminder_->fontMetrics().horizontalAdvance(QString(50, QChar('N'))));
  txtDate_->setFixedWidth(txtDate_->fontMetrics().horizontalAdvance(QStringLiteral("MMM 00 00000")) + 12);
  for (QLineEdit* box : {txtDate_, txtReminder_}) {
    box->installEventFilter(this);
    // Installed last, so its colours are set before this window moves the cursor on.
    MakeTextBox(box);
  }

  auto* lblDate = NamedLabel(this, "lblDate", QStringLiteral("Date"));
  lblDate->setBuddy(txtDate_);
  auto* lblMessage = NamedLabel(this, "lblMessage", QStringLiteral("Reminder Message"));
  lblMessage->setBuddy(txtReminder_);
  // Shows number_. The starting "0" means that no reminder is shown.
  lblNumber_ = NamedLabel(this, "lblNumber", QStringLiteral("0"));
  lblNumber_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblReminder0_ = NamedLabel(this, "lblReminder0", QStringLiteral("Reminder!"));
  lblReminder1_ = NamedLabel(this, "lblReminder1", QStringLiteral("Reminder!"));
  // Both red "Reminder!" labels stay hidden unless LoadReminders reports a reminder due today.
  for (QLabel* label : {lblReminder0_, lblReminder1_}) {
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: red;"));
    label->hide();
  }

  cmdAdd_ = CommandButton(this, "cmdAdd", QStringLiteral("&Add"), QStringLiteral(" Create A New Reminder "));
  cmdDelete_ = CommandButton(this, "cmdDelete", QStringLiteral("&Delete"),
                      QStringLiteral(" Delete The Currently Displayed Reminder "));
  cmdChange_ = CommandButton(this, "cmdChange", QStringLiteral("&Change"),
                      QStringLiteral(" Change The Currently Displayed Reminder "));
  cmdPrevious_ = CommandButton(this, "cmdPrevious", QStringLiteral("<"), QStringLiteral(" Previous Reminder "));
  cmdNext_ = CommandButton(this, "cmdNext", QStringLiteral(">"), QStringLiteral(" Next Reminder "));
  cmdSave_ = CommandButton(this, "cmdSave", QStringLiteral("&Save"), QStringLiteral(" Save This Data "));
  // The Help button shows only the standard icon, so its accessible name carries the word.
  cmdHelp_ = CommandButton(this, "cmdHelp", QString(), QStringLiteral("Help"));
  cmdHelp_->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  cmdHelp_->setAccessibleName(QStringLiteral("Help"));
  cmdExit_ = CommandButton(this, "cmdExit", QStringLiteral("Esc"), QStringLiteral("Close Window"));

  // Turns a member command into a slot that runs it under RunGuarded. The returned lambda copies
  // this and the member pointer, so it stays valid after guarded returns.
  auto guarded = [this](void (frmReminder::*command)()) {
    return [this, command] { RunGuarded(session_, [&] { (this->*command)(); }); };
  };
  connect(cmdAdd_, &QPushButton::clicked, this, guarded(&frmReminder::addReminder));
  connect(cmdDelete_, &QPushButton::clicked, this, guarded(&frmReminder::deleteReminder));
  connect(cmdChange_, &QPushButton::clicked, this, guarded(&frmReminder::changeReminder));
  connect(cmdPrevious_, &QPushButton::clicked, this, guarded(&frmReminder::previousReminder));
  connect(cmdNext_, &QPushButton::clicked, this, guarded(&frmReminder::nextReminder));
  connect(cmdSave_, &QPushButton::clicked, this, guarded(&frmReminder::saveReminder));
  connect(cmdHelp_, &QPushButton::clicked, this, guarded(&frmReminder::showHelp));
  // The Esc key rejects the window anywhere in it, as the button does.
  connect(cmdExit_, &QPushButton::clicked, this, &QDialog::reject);

  auto* fields = new QGridLayout;
  fields->addWidget(lblReminder0_, 0, 0, 2, 1, Qt::AlignCenter);
  fields->addWidget(lblDate, 0, 1);
  fields->addWidget(txtDate_, 1, 1, Qt::AlignLeft);
  fields->addWidget(lblNumber_, 1, 2);
  fields->addWidget(lblReminder1_, 0, 3, 2, 1, Qt::AlignCenter);
  fields->addWidget(lblMessage, 2, 1);
  fields->addWidget(txtReminder_, 3, 0, 1, 4);
  fields->setColumnStretch(2, 1);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {cmdPrevious_, cmdAdd_, cmdChange_, cmdDelete_, cmdSave_, cmdNext_, cmdHelp_, cmdExit_})
    buttons->addWidget(button);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);

  // The cursor goes through the boxes first, then the buttons as they stand.
  setTabOrder(txtDate_, txtReminder_);
  setTabOrder(txtReminder_, cmdPrevious_);

  // Save stays disabled until Add or Change enables it.
  cmdSave_->setEnabled(false);
  const ShownReminder shown = LoadReminders(session_);
  due_ = shown.due;
  if (due_) {
    setWindowTitle(QStringLiteral("Pavolistra Reminds You . . ."));
    lblReminder0_->show();
    lblReminder1_->show();
  }
  // With no reminder to show, only Add, Save (already disabled), Help and Esc remain. The boxes
  // then send the cursor on to Help, because number_ is still 0.
  if (shown.number > 0) {
    showReminder(shown);
  } else {
    for (QPushButton* button : {cmdChange_, cmdDelete_, cmdPrevious_, cmdNext_}) button->setEnabled(false);
  }

  adjustSize();
  PlaceOnScreen(this, 650);
  // mainWindow_ is a QPointer, so a destroyed Main Window reads as null here and in done.
  if (mainWindow_) mainWindow_->setEnabled(false);
}

// Keeps number_ and the label in step. The event filter and the commands test number_, not the
// label.
void frmReminder::setNumber(std::int64_t number) {
  number_ = number;
  lblNumber_->setText(QString::number(number));
}

// Keeps the record as read in shown_. leaveDateBox restores the date from it, and Save and Delete
// pass it to the file functions.
void frmReminder::showReminder(const ShownReminder& shown) {
  txtDate_->setText(ToQString(FormatMmmDdYyyy(shown.record.reminderDate)));
  txtReminder_->setText(ToQString(shown.record.reminderText));
  shown_ = shown.record;
  setNumber(shown.number);
}

void frmReminder::setBrowsing() {
  editing_ = Editing::None;
  cmdSave_->setEnabled(false);
  for (QPushButton* button : {cmdAdd_, cmdDelete_, cmdChange_, cmdPrevious_, cmdNext_}) button->setEnabled(true);
}

// If RefuseReadOnly refuses, or CountReminders gives nothing, the window stays as it was. Clearing
// dateRefused_ drops a refusal left over from earlier.
void frmReminder::addReminder() {
  if (RefuseReadOnly(session_)) return;
  const std::optional<std::int64_t> count = CountReminders(session_);
  if (!count) return;
  editing_ = Editing::NewReminder;
  dateRefused_ = false;
  for (QPushButton* button : {cmdDelete_, cmdPrevious_, cmdNext_, cmdChange_, cmdAdd_}) button->setEnabled(false);
  cmdSave_->setEnabled(true);
  // Only a guide: Save appends after whatever the file holds by then.
  setNumber(*count + 1);
  txtDate_->clear();
  txtReminder_->clear();
  txtDate_->setFocus(Qt::OtherFocusReason);
}

void frmReminder::changeReminder() {
  if (RefuseReadOnly(session_)) return;
  // Nothing is shown, so there is nothing to change.
  if (number_ == 0) return;
  editing_ = Editing::ShownReminder;
  dateRefused_ = false;
  cmdSave_->setEnabled(true);
  for (QPushButton* button : {cmdAdd_, cmdDelete_, cmdPrevious_, cmdNext_}) button->setEnabled(false);
}

// When StepReminder gives nothing, the shown reminder stays as it is.
void frmReminder::step(Step direction) {
  if (const std::optional<ShownReminder> shown = StepReminder(session_, number_, direction)) showReminder(*shown);
}

void frmReminder::previousReminder() { step(Step::Previous); }

void frmReminder::nextReminder() { step(Step::Next); }

bool frmReminder::leaveDateBox() {
  // The text is read against today's date. On success the box is rewritten through
  // FormatMmmDdYyyy, so the text always ends up in one form.
  const std::optional<DayNumber> date = ReadReminderDate(FromQString(txtDate_->text()), session_.clock.today());
  if (!date) {
    MsgDataEntryProblem(session_, kIncorrectReminderDate);
    // The date as it was: the shown reminder's, or none yet for a new one.
    txtDate_->setText(editing_ == Editing::ShownReminder ? ToQString(FormatMmmDdYyyy(shown_.reminderDate))
                                                         : QString());
    txtDate_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  txtDate_->setText(ToQString(FormatMmmDdYyyy(*date)));
  return true;
}

void frmReminder::saveReminder() {
  // A click on Save while browsing does nothing.
  if (editing_ == Editing::None) return;
  if (dateRefused_) {
    // The click that took the cursor out of a refused date box.
    dateRefused_ = false;
    return;
  }
  // A date box never left since Add is checked as leaving it would be.
  if ((txtDate_->hasFocus() || !ReadReminderDate(FromQString(txtDate_->text()), session_.clock.today())) &&
      !leaveDateBox())
    return;
  const std::string message = FromQString(txtReminder_->text());
  // An empty or all-blank message beeps and puts the cursor in the message box. Nothing is saved.
  if (message.find_first_not_of(' ') == std::string::npos) {
    session_.dialogs.beep();
    txtReminder_->setFocus(Qt::OtherFocusReason);
    return;
  }
  const DayNumber today = session_.clock.today();
  ReminderRecord record{*ReadReminderDate(FromQString(txtDate_->text()), today), message};
  // Number 0 asks SaveReminder for a new reminder. Otherwise it asks for number_, the shown
  // reminder, to be replaced. The number it returns is then shown in place of the Add guide.
  const std::int64_t number = editing_ == Editing::NewReminder ? 0 : number_;
  const std::optional<SavedReminder> saved = SaveReminder(session_, number, record, shown_);
  if (!saved) return;
  shown_ = saved->record;
  setNumber(saved->number);
  MsgOperationComplete(session_);
  setBrowsing();
}

void frmReminder::deleteReminder() {
  if (RefuseReadOnly(session_)) return;
  if (number_ == 0) return;
  // Anything but Yes leaves the reminder. A completed delete closes the window through reject,
  // which runs done.
  const Answer answer = session_.dialogs.show(
      {"Delete this Reminder", {"Do you want to remove this Reminder?"}, Buttons::YesNo, Icon::Question});
  if (answer != Answer::Yes) return;
  if (!DeleteReminder(session_, number_, shown_)) return;
  MsgOperationComplete(session_);
  reject();
}

void frmReminder::showHelp() {
  if (session_.help) session_.help->show(kReminderHelp, kHelpTopTwips);
}

bool frmReminder::eventFilter(QObject* watched, QEvent* event) {
  // Only the two text boxes are filtered. Events for every other object go straight to the base
  // class.
  if (watched != txtDate_ && watched != txtReminder_) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn && number_ == 0) {
    // Nothing shown: nothing to type into.
    cmdHelp_->setFocus(Qt::OtherFocusReason);
    return true;
  }
  // LeftByTheUser filters which focus losses are checked. The check also needs a reminder shown or
  // being added, that is, number_ not 0.
  if (event->type() == QEvent::FocusOut && number_ != 0 && LeftByTheUser(event)) {
    if (watched == txtDate_) {
      // A refused date keeps the cursor in the box and sets dateRefused_, so the next saveReminder
      // skips its run.
      dateRefused_ = !leaveDateBox();
      // Only the click that moved the cursor is swallowed, not a later one.
      if (dateRefused_) QTimer::singleShot(0, this, [this] { dateRefused_ = false; });
    } else if (cmdSave_->isEnabled()) {
      cmdSave_->setFocus(Qt::OtherFocusReason);
    }
  }
  // Filtered events still reach the boxes, and the boxes still take focus.
  return QDialog::eventFilter(watched, event);
}

// Every way of closing comes through here: Esc, a completed delete, or reject. The Main Window is
// enabled and shown again each time.
void frmReminder::done(int result) {
  if (mainWindow_) {
    mainWindow_->setEnabled(true);
    mainWindow_->show();
  }
  QDialog::done(result);
}

frmReminder* ShowReminder(Session& session, QWidget* mainWindow) {
  return ShowInFront(new frmReminder(session, mainWindow));
}

}  // namespace pv
