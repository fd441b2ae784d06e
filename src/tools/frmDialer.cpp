/*
 * Builds the dialer dialog around a PhoneDialer that drives the given serial line. The buttons
 * call the dialer, characters arriving on the line are passed to it, and each change it reports
 * runs showState to set the buttons and the status text. While a dial is in progress, Dial and Esc
 * are disabled, and reject refuses to close the window until Esc is enabled again.
 */
#include "tools/frmDialer.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "tools/QtSerialLine.h"

namespace pv {
namespace {

QRadioButton* NumberOption(QWidget* parent, const char* name, const QString& caption) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(QString::fromLatin1(name));
  return option;
}

}  // namespace

// The members are built in their declared order, so line_ already holds the moved line when
// dialer_ is handed *line_.
frmDialer::frmDialer(Session& session, const PhoneNumbers& numbers, QWidget* opener, std::unique_ptr<SerialLine> line)
    // A window of its own, not the opener's child (a child would be disabled
    // with it), and without a close box.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      numbers_(numbers),
      opener_(opener),
      line_(std::move(line)),
      dialer_(session.dialogs, *line_, session.settings.dialerPort) {
  setObjectName(QStringLiteral("frmDialer"));
  setWindowTitle(QString::fromLatin1(kDialerTitle));

  auto* frame = new QGroupBox(QStringLiteral("Dial What Number?"), this);
  frame->setObjectName(QStringLiteral("fraDialWhat"));
  optPhone1_ = NumberOption(frame, "optPhone1", QStringLiteral("Phone 1"));
  optPhone2_ = NumberOption(frame, "optPhone2", QStringLiteral("Phone 2"));
  optPhone3_ = NumberOption(frame, "optPhone3", QStringLiteral("Phone 3"));
  optAnotherNumber_ = NumberOption(frame, "optAnotherNumber", QStringLiteral("Another Number"));
  optAnotherNumber_->setToolTip(QStringLiteral(" You Want To Enter A Different Phone Number "));
  // Phone 1 starts checked, which is the same choice chosenNumber falls back to.
  optPhone1_->setChecked(true);
  auto* options = new QVBoxLayout(frame);
  for (QRadioButton* option : {optPhone1_, optPhone2_, optPhone3_, optAnotherNumber_}) options->addWidget(option);

  Status_ = NamedLabel(this, QStringLiteral("Status"));
  DialButton_ = CommandButton(this, "DialButton", QStringLiteral("&Dial"), QStringLiteral(" Dial A Number "));
  // Enter presses Dial.
  DialButton_->setDefault(true);
  CancelButton_ =
      CommandButton(this, "CancelButton", QStringLiteral("&Cancel"), QStringLiteral(" Cancel The Dialing "));
  QuitButton_ = CommandButton(this, "QuitButton", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  connect(DialButton_, &QPushButton::clicked, this, [this] { dial(); });
  connect(CancelButton_, &QPushButton::clicked, this, [this] { cancel(); });
  connect(QuitButton_, &QPushButton::clicked, this, &frmDialer::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(DialButton_);
  buttons->addWidget(CancelButton_);
  buttons->addStretch();
  buttons->addWidget(QuitButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(Status_);
  layout->addLayout(buttons);

  dialer_.changed = [this] { showState(); };
  line_->setArrival([this] { dialer_.arrived(); });
  // Sets the buttons and the status before the dialer first reports a change.
  showState();

  // Room for the status line of a long number, so the window keeps its size while dialling.
  adjustSize();
  // Widened by half and then sized again, so the layout takes the new minimum width.
  setMinimumWidth(width() * 3 / 2);
  adjustSize();
  PlaceOnScreen(this, 0);
  if (opener_) opener_->setEnabled(false);
}

// Clears the line's callback before the members are destroyed, since dialer_ goes before line_ and
// the line must not call into a destroyed dialer.
frmDialer::~frmDialer() { line_->setArrival({}); }

NumberChoice frmDialer::chosenNumber() const {
  if (optPhone2_->isChecked()) return NumberChoice::Phone2;
  if (optPhone3_->isChecked()) return NumberChoice::Phone3;
  if (optAnotherNumber_->isChecked()) return NumberChoice::AnotherNumber;
  return NumberChoice::Phone1;
}

void frmDialer::dial() { dialer_.dial(chosenNumber(), numbers_); }

void frmDialer::cancel() { dialer_.cancel(); }

void frmDialer::showState() {
  // Dial and Esc are both off during a dial, while Cancel follows the dialer's own rule.
  DialButton_->setEnabled(!dialer_.dialing());
  QuitButton_->setEnabled(!dialer_.dialing());
  CancelButton_->setEnabled(dialer_.cancelEnabled());
  Status_->setText(ToQString(dialer_.status()));
}

void frmDialer::reject() {
  // Escape and a close from the window system also come here, and they are ignored while Esc is
  // disabled.
  if (!QuitButton_->isEnabled()) return;
  // The dialer is told to quit before the window closes.
  dialer_.quit();
  QDialog::reject();
}

void frmDialer::done(int result) {
  if (opener_) opener_->setEnabled(true);
  QDialog::done(result);
}

frmDialer* ShowDialer(Session& session, const PhoneNumbers& numbers, QWidget* opener) {
  // The window owns the Qt serial line through line_.
  return ShowInFront(new frmDialer(session, numbers, opener, std::make_unique<QtSerialLine>()));
}

}  // namespace pv
