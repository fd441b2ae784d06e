/*
 * Builds the Statement Configuration dialog as five tabs and applies each change as soon as its
 * button or checkbox is used. The due date goes into the session, the "Please Return" choice into
 * the session settings and the settings file, and the previous-line choice, return address and
 * statement date into the StatementSettings the caller passed by reference. Most handlers end with
 * showValues, which redraws every control from the stored values, so a refused entry puts the old
 * value back on screen. openFrom records the window to re-enable, and done enables it again when
 * the dialog ends.
 */
#include "receivables/frmStatementConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "receivables/ReceivableHelpTopics.h"
#include "records/DateInput.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "startup/QtProgramEnd.h"
#include "startup/SettingsFile.h"

namespace pv {
namespace {

// A date entry shorter than a whole date ("mmm dd yyyy" is 11 characters).
constexpr std::size_t kShortestDateEntry = 10;

// The length limit is `width` characters: 11 for the two date boxes and kReturnAddressWidth for
// the two address lines.
QLineEdit* Box(QWidget* parent, const char* name, int width) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMaxLength(width);
  MakeTextBox(box);
  return box;
}

}  // namespace

frmStatementConfig::frmStatementConfig(Session& session, StatementSettings& settings, QWidget* parent)
    : QDialog(parent), session_(session), settings_(settings) {
  setObjectName(QStringLiteral("frmStatementConfig"));
  setWindowTitle(QStringLiteral("Statement Configuration"));
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("tabConfig"));

  auto* due = new QWidget;
  lblDueDate_ = NamedLabel(due, QStringLiteral("lblDueDate"));
  txtDueDate_ = Box(due, "txtDueDate", 11);
  QPushButton* setDue = CommandButton(due, "cmdSetDue", QStringLiteral("&Set Due Date"));
  QPushButton* noDue = CommandButton(due, "cmdNoDue", QStringLiteral("&No Due Date"));
  // The button handlers do their work inside RunGuarded with the session; the previous-line
  // checkbox, Help and Esc below call their code directly.
  connect(setDue, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { setDueDate(); }); });
  connect(noDue, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { noDueDate(); }); });
  auto* dueLayout = new QGridLayout(due);
  dueLayout->addWidget(lblDueDate_, 0, 0, 1, 2);
  dueLayout->addWidget(txtDueDate_, 1, 0, 1, 2);
  dueLayout->addWidget(setDue, 2, 0);
  dueLayout->addWidget(noDue, 2, 1);
  tabs_->addTab(due, QStringLiteral("Due Date"));

  auto* please = new QWidget;
  chkPleaseReturn_ = new QCheckBox(
      QStringLiteral("Print \"(Please return the top part of the statement with your payment.  Thank you!)\""), please);
  chkPleaseReturn_->setObjectName(QStringLiteral("chkPleaseReturn"));
  connect(chkPleaseReturn_, &QCheckBox::clicked, this,
          [this](bool on) { RunGuarded(session_, [this, on] { setPleaseReturn(on); }); });
  (new QVBoxLayout(please))->addWidget(chkPleaseReturn_);
  tabs_->addTab(please, QStringLiteral("\"Please Return . . .\" line"));

  auto* previous = new QWidget;
  chkPrevious_ = new QCheckBox(QStringLiteral("Print the previous statement date and balance"), previous);
  chkPrevious_->setObjectName(QStringLiteral("chkPrevious"));
  // Only the in-memory StatementSettings changes here, so nothing is written and no read-only
  // check is made.
  connect(chkPrevious_, &QCheckBox::clicked, this, [this](bool on) { setPreviousLine(on); });
  (new QVBoxLayout(previous))->addWidget(chkPrevious_);
  tabs_->addTab(previous, QStringLiteral("Previous Date/Balance"));

  auto* address = new QWidget;
  txtAddress1_ = Box(address, "txtAddress1", static_cast<int>(kReturnAddressWidth));
  txtAddress2_ = Box(address, "txtAddress2", static_cast<int>(kReturnAddressWidth));
  QPushButton* saveAddress = CommandButton(address, "cmdSaveAddress", QStringLiteral("&Save Return Address"));
  connect(saveAddress, &QPushButton::clicked, this,
          [this] { RunGuarded(session_, [this] { saveReturnAddress(); }); });
  auto* addressLayout = new QVBoxLayout(address);
  addressLayout->addWidget(txtAddress1_);
  addressLayout->addWidget(txtAddress2_);
  addressLayout->addWidget(saveAddress);
  tabs_->addTab(address, QStringLiteral("Your Return Address"));

  auto* date = new QWidget;
  txtStatementDate_ = Box(date, "txtStatementDate", 11);
  QPushButton* setDate = CommandButton(date, "cmdSetDate", QStringLiteral("Set Statement &Date"));
  connect(setDate, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { setStatementDate(); }); });
  auto* dateLayout = new QVBoxLayout(date);
  dateLayout->addWidget(txtStatementDate_);
  dateLayout->addWidget(setDate);
  tabs_->addTab(date, QStringLiteral("Statement Date"));

  QPushButton* help = CommandButton(this, "cmdHelp", QStringLiteral("&Help"));
  connect(help, &QPushButton::clicked, this, [this] {
    // Help does nothing when the session has no help viewer.
    if (session_.help) session_.help->show(kStatementConfigHelp);
  });
  QPushButton* esc = CommandButton(this, "cmdEsc", QStringLiteral("Esc"));
  esc->setShortcut(QKeySequence(Qt::Key_Escape));
  // Esc goes through done, so the opener is enabled again before the dialog closes.
  connect(esc, &QPushButton::clicked, this, [this] { done(0); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(esc);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
}

// Use this rather than a plain show, since done relies on opener_ to re-enable the opening window;
// the controls are refreshed on every opening.
void frmStatementConfig::openFrom(QWidget* opener) {
  opener_ = opener;
  showValues();
  ShowWidgetInFront(this);
}

void frmStatementConfig::showValues() {
  // A due date of 0 stands for no due date, so the label and the box show a date only when it is
  // nonzero.
  lblDueDate_->setText(session_.statementDueDate != 0
                           ? QStringLiteral("Due Date is: ") + ToQString(FormatMmmDdYyyy(session_.statementDueDate))
                           : QStringLiteral("There is no Due Date."));
  txtDueDate_->setText(session_.statementDueDate != 0 ? ToQString(FormatMmmDdYyyy(session_.statementDueDate))
                                                      : QString());
  // Only a stored value of exactly 1 shows the line as chosen.
  chkPleaseReturn_->setChecked(session_.settings.pleaseReturn == 1);
  chkPrevious_->setChecked(settings_.previousLine);
  txtAddress1_->setText(ToQString(settings_.returnAddress[0]));
  txtAddress2_->setText(ToQString(settings_.returnAddress[1]));
  txtStatementDate_->setText(ToQString(settings_.statementDate));
}

void frmStatementConfig::setDueDate() {
  const std::string typed = FromQString(txtDueDate_->text());
  // Entries shorter than kShortestDateEntry are refused without parsing; a short or unparsable
  // entry also clears any due date already set before the format problem is reported.
  const std::optional<DayNumber> date =
      typed.size() < kShortestDateEntry ? std::nullopt : ParseDate(typed, session_.clock.today());
  if (!date) {
    session_.statementDueDate = 0;
    MsgDataEntryProblem(session_, "Incorrect Date Format");
  } else {
    session_.statementDueDate = *date;
  }
  showValues();
}

void frmStatementConfig::noDueDate() {
  session_.statementDueDate = 0;
  showValues();
}

void frmStatementConfig::setPleaseReturn(bool on) {
  // When the session refuses changes, showValues sets the checkbox back to the stored setting,
  // undoing the click; otherwise the new value is written to the settings file at once.
  if (RefuseReadOnly(session_)) return showValues();
  session_.settings.pleaseReturn = on ? 1 : 0;
  WriteIni(session_);
}

void frmStatementConfig::setPreviousLine(bool on) { settings_.previousLine = on; }

void frmStatementConfig::saveReturnAddress() {
  const ReturnAddress address{StoredStatementText(FromQString(txtAddress1_->text()), kReturnAddressWidth),
                              StoredStatementText(FromQString(txtAddress2_->text()), kReturnAddressWidth)};
  // settings_ takes the address only when WriteReturnAddress reports success, so after a failed
  // write the boxes go back to the address held before.
  if (WriteReturnAddress(session_, "Statement Configuration", address)) settings_.returnAddress = address;
  showValues();
}

void frmStatementConfig::setStatementDate() {
  const std::string typed = FromQString(txtStatementDate_->text());
  // A short entry is refused with a message, and the old statement date stays.
  if (typed.size() < kShortestDateEntry) {
    MsgDataEntryProblem(session_, "Incorrect Date Format");
    return showValues();
  }
  const DayNumber today = session_.clock.today();
  const std::optional<DayNumber> date = ParseDate(typed, today);
  // A long enough entry that does not parse is not reported: the statement date becomes today.
  // Either way it is stored as FormatMmmDdYyyy writes it, not as typed.
  settings_.statementDate = FormatMmmDdYyyy(date ? *date : today);
  showValues();
}

void frmStatementConfig::done(int result) {
  // When the dialog was shown without openFrom, opener_ is null and nothing is re-enabled.
  if (opener_) opener_->setEnabled(true);
  QDialog::done(result);
}

}  // namespace pv
