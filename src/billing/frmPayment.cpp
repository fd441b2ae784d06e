/*
 * Builds the Enter A Payment window for one account and passes each edit, click and key to a
 * PaymentEntry, which keeps the payment's rules; the window mirrors what the entry reports. Calls
 * that can move the entry forward return a PaymentStep, which follow() turns into focus, enabling
 * and title changes before refreshing the tax line and the balances. Once the entry reports
 * recorded(), most further input closes the window through closeRecorded(). closing_ keeps
 * reject() and the focus filter from acting twice during shutdown, and done() closes the entry,
 * re-enables the opener and runs the closed callback. ShowPayment loads the income categories and
 * calls start() before the window is shown.
 */
#include "billing/frmPayment.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "billing/Balances.h"
#include "billing/BillingHelpTopics.h"
#include "billing/PostingCategories.h"
#include "billing/QtMoneyWindows.h"
#include "billing/Receipt.h"
#include "records/DisplayNames.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "startup/QtProgramEnd.h"

namespace pv {

frmPayment::frmPayment(Session& session, const AccountRef& account, const IncomeCategoryTable& categories,
                       std::vector<std::int16_t> classNumbers, QWidget* opener, std::function<void()> closed)
    // A window of its own, not the opener's child: a child would be disabled with it.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      entry_(std::make_unique<PaymentEntry>(session, account, categories, std::move(classNumbers))),
      categories_(categories),
      opener_(opener),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("frmPayment"));
  setWindowTitle(QStringLiteral("Enter A Payment"));

  auto* frame = new QGroupBox(QStringLiteral("Payment by "), this);
  optCheck_ = new QRadioButton(QStringLiteral("Check"), frame);
  optCheck_->setObjectName(QStringLiteral("optCheck"));
  optCash_ = new QRadioButton(QStringLiteral("Cash"), frame);
  optCash_->setObjectName(QStringLiteral("optCash"));
  optCharge_ = new QRadioButton(QStringLiteral("Charge"), frame);
  optCharge_->setObjectName(QStringLiteral("optCharge"));
  cboCharge_ = new QComboBox(frame);
  cboCharge_->setObjectName(QStringLiteral("cboCharge"));
  // The card box starts with no card and disabled; showMethod enables it only while Charge is
  // checked.
  for (const char* card : kCardNames) cboCharge_->addItem(QString::fromLatin1(card));
  cboCharge_->setCurrentIndex(-1);
  cboCharge_->setEnabled(false);
  auto* methods = new QHBoxLayout(frame);
  for (QWidget* w : std::initializer_list<QWidget*>{optCheck_, optCash_, optCharge_, cboCharge_}) methods->addWidget(w);

  lblTotal_ = NamedLabel(this, QStringLiteral("lblTotal"), QStringLiteral("TOTAL"));
  // The tooltip is optional: an empty one leaves the field without a tooltip.
  const auto box = [this](const char* name, int length, const QString& tip = {}) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(length);
    if (!tip.isEmpty()) edit->setToolTip(tip);
    MakeTextBox(edit);
    edit->installEventFilter(this);
    return edit;
  };
  // Amount fields are limited to 8 characters.
  txtCheckAmnt_ = box("txtCheckAmnt", 8);
  txtReference_ = box("txtReference", static_cast<int>(kReferenceWidth), QStringLiteral(" Enter Check Or Credit Card Number "));
  txtMemo_ = box("txtMemo", static_cast<int>(kPaymentMemoWidth));
  txtPayment_ = box("txtPayment", 8);
  lblTransNum_ = NamedLabel(this, QStringLiteral("lblTransNum"));
  lblRemaining_ = NamedLabel(this, QStringLiteral("lblRemaining"));
  lstBalWindow_ = BalanceListWidget(this);
  lstBalWindow_->setObjectName(QStringLiteral("lstBalWindow"));
  lstBalWindow_->installEventFilter(this);
  // Presses on list items arrive at the viewport, not the list, so the viewport needs the filter
  // for a click after recording to close the window.
  lstBalWindow_->viewport()->installEventFilter(this);
  lblBalance_ = NamedLabel(this, QStringLiteral("lblBalance"));
  lblIncDate_ = NamedLabel(this, QStringLiteral("lblIncDate"));
  label3_ = NamedLabel(this, QStringLiteral("Label3"));
  cmdSave_ = CommandButton(this, "cmdSave", QStringLiteral("&Save"), QStringLiteral(" Save This Payment "));
  QPushButton* help = CommandButton(this, "cmdHelp", QStringLiteral("?"), QStringLiteral(" Help "));
  cmdEsc_ = CommandButton(this, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  cmdEsc_->setShortcut(QKeySequence(Qt::Key_Escape));

  auto* fields = new QGridLayout;
  fields->addWidget(lblTotal_, 0, 0);
  fields->addWidget(txtCheckAmnt_, 0, 1);
  fields->addWidget(NamedLabel(this, QStringLiteral("lblReference"), QStringLiteral("Reference")), 1, 0);
  fields->addWidget(txtReference_, 1, 1);
  fields->addWidget(NamedLabel(this, QStringLiteral("lblMemo"), QStringLiteral("Memo")), 2, 0);
  fields->addWidget(txtMemo_, 2, 1);
  fields->addWidget(NamedLabel(this, QStringLiteral("lblAmount"), QStringLiteral("Amount")), 3, 0);
  fields->addWidget(txtPayment_, 3, 1);
  fields->addWidget(NamedLabel(this, QStringLiteral("lblTransaction"), QStringLiteral("Transaction")), 0, 2);
  fields->addWidget(lblTransNum_, 0, 3);
  fields->addWidget(NamedLabel(this, QStringLiteral("lblUnallocated"), QStringLiteral("Unallocated")), 1, 2);
  fields->addWidget(lblRemaining_, 1, 3);
  fields->addWidget(lblIncDate_, 2, 2, 2, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdSave_);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(cmdEsc_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(fields);
  layout->addWidget(lstBalWindow_);
  layout->addWidget(lblBalance_);
  layout->addWidget(label3_);
  layout->addLayout(buttons);

  // Each pay-by button first closes a recorded payment; otherwise it tells the entry and refreshes
  // the fields that depend on the method.
  connect(optCheck_, &QRadioButton::clicked, this, [this] {
    if (entry_->recorded()) return closeRecorded();
    entry_->choosePayBy(PayBy::Check);
    showMethod();
  });
  connect(optCash_, &QRadioButton::clicked, this, [this] {
    if (entry_->recorded()) return closeRecorded();
    entry_->choosePayBy(PayBy::Cash);
    showMethod();
  });
  connect(optCharge_, &QRadioButton::clicked, this, [this] {
    if (entry_->recorded()) return closeRecorded();
    entry_->choosePayBy(PayBy::Charge);
    showMethod();
    cboCharge_->setFocus();
  });
  // activated fires only on the user's choice, not on setCurrentIndex; the reference is resent
  // after the card so the entry holds both.
  connect(cboCharge_, &QComboBox::activated, this, [this](int card) {
    entry_->chooseCard(card);
    entry_->setReference(FromQString(txtReference_->text()));
  });
  // textEdited fires only on typing, not on clear() or setText(), so clearing the box here does
  // not call back into this handler. A total the entry refuses clears the box, and the unallocated
  // figure is refreshed after every keystroke.
  connect(txtCheckAmnt_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (entry_->recorded()) return closeRecorded();
    RunGuarded(session_, [&] {
      if (!entry_->typeTotal(FromQString(text))) txtCheckAmnt_->clear();
      lblRemaining_->setText(ToQString(FormatCurrency(entry_->unallocated())));
    });
  });
  connect(txtReference_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (entry_->recorded()) return closeRecorded();
    entry_->setReference(FromQString(text));
  });
  connect(txtMemo_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (entry_->recorded()) return closeRecorded();
    entry_->setMemo(FromQString(text));
  });
  connect(txtPayment_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (entry_->recorded()) return closeRecorded();
    entry_->typePayment(FromQString(text));
  });
  // The entry numbers categories from 1, so the first list row (row 0) is category 1.
  connect(lstBalWindow_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (entry_->recorded()) return closeRecorded();
    const int row = lstBalWindow_->row(item);
    RunGuarded(session_, [&] { follow(entry_->chooseCategory(row + 1)); });
  });
  connect(cmdSave_, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { save(); }); });
  // Help also empties the typed amount and selects the first row.
  connect(help, &QPushButton::clicked, this, [this] {
    if (session_.help) session_.help->show(kEnteringAPaymentHelp);
    entry_->typePayment("");
    txtPayment_->clear();
    lstBalWindow_->setCurrentRow(0);
  });
  connect(cmdEsc_, &QPushButton::clicked, this, &frmPayment::reject);
  // The opener stays disabled until done() enables it again.
  if (opener_) opener_->setEnabled(false);
}

frmPayment::~frmPayment() = default;

// Returns false when the entry cannot open; the title then stays generic and nothing is shown.
bool frmPayment::start() {
  if (!entry_->open()) return false;
  setWindowTitle(ToQString("Enter A Payment for " + NameInDisplayOrder(entry_->money().storedName)));
  // On today's date only the date shows; on any other date "Income Date" is placed above it.
  lblIncDate_->setText(session_.postingDate == session_.clock.today()
                           ? ToQString(FormatMmmDdYyyy(session_.postingDate))
                           : ToQString("Income Date\n" + FormatMmmDdYyyy(session_.postingDate)));
  showAccount();
  return true;
}

// The selected row is saved and restored because refilling the list loses it; row -1 (none) is
// left alone.
void frmPayment::showAccount() {
  const int row = lstBalWindow_->currentRow();
  const BalanceList balances = LoadBalances(NameLinesOf(categories_), entry_->money());
  FillBalanceList(lstBalWindow_, balances);
  if (row >= 0) lstBalWindow_->setCurrentRow(row);
  lblBalance_->setText(ToQString(" Balance " + FormatCurrency(balances.accountTotal)));
  lblTransNum_->setText(QString::number(entry_->nextTransaction()));
  lblRemaining_->setText(ToQString(FormatCurrency(entry_->unallocated())));
}

// Cash fills the reference with "Cash" and locks it; every other method empties and unlocks it,
// and the card is cleared unless Charge is checked.
void frmPayment::showMethod() {
  const bool cash = optCash_->isChecked();
  lblTotal_->setText(ToQString(entry_->totalLabel()));
  txtReference_->setText(cash ? QStringLiteral("Cash") : QString());
  txtReference_->setEnabled(!cash);
  cboCharge_->setEnabled(optCharge_->isChecked());
  if (!optCharge_->isChecked()) cboCharge_->setCurrentIndex(-1);
}

// The current text of reference, memo and amount is pushed first, since the entry otherwise sees
// only what typing and focus changes reported. With no row selected, currentRow() + 1 passes 0.
void frmPayment::save() {
  if (entry_->recorded()) return closeRecorded();
  entry_->setReference(FromQString(txtReference_->text()));
  entry_->setMemo(FromQString(txtMemo_->text()));
  entry_->typePayment(FromQString(txtPayment_->text()));
  follow(entry_->save(lstBalWindow_->currentRow() + 1));
}

void frmPayment::follow(PaymentStep step) {
  switch (step) {
    case PaymentStep::Stay:
      // A zero payment clears the amount box instead of showing a zero.
      if (entry_->payment() == Money()) txtPayment_->clear();
      break;
    case PaymentStep::Chosen:
      lstBalWindow_->setCurrentRow(entry_->category() - 1);
      cmdSave_->setFocus();
      break;
    case PaymentStep::Deselected:
      lstBalWindow_->setCurrentRow(-1);
      if (entry_->payment() == Money()) txtPayment_->clear();
      break;
    // After the first allocation the total, reference and card are fixed; memo and amount are
    // cleared for the next category.
    case PaymentStep::Allocated:
      txtCheckAmnt_->setEnabled(false);
      txtReference_->setEnabled(false);
      cboCharge_->setEnabled(false);
      txtMemo_->clear();
      txtPayment_->clear();
      setWindowTitle(ToQString(entry_->caption()));
      txtPayment_->setFocus();
      break;
    // Every field and Save are disabled; a receipt prints only when the entry wants one.
    case PaymentStep::Recorded:
      setWindowTitle(ToQString(entry_->caption()));
      cmdSave_->setEnabled(false);
      for (QLineEdit* field : {txtCheckAmnt_, txtReference_, txtMemo_, txtPayment_}) field->setEnabled(false);
      cboCharge_->setEnabled(false);
      cmdEsc_->setFocus();
      if (entry_->receiptWanted()) PrintReceipt(session_, entry_->receiptLines());
      break;
    case PaymentStep::BackToReference:
      txtReference_->setFocus();
      break;
    case PaymentStep::BackToAmount:
      txtPayment_->setFocus();
      break;
    case PaymentStep::Close:
      // Returns before the refresh below, since the window is closing.
      reject();
      return;
  }
  label3_->setText(ToQString(entry_->taxLine()));
  showAccount();
}

// closing_ keeps a second close from starting while one is under way.
void frmPayment::closeRecorded() {
  if (!closing_) reject();
}

void frmPayment::reject() {
  if (closing_) return;
  bool close = true;
  // mayClose can ask the office a question and say no; if the call does not complete, close keeps
  // its starting value true.
  RunGuarded(session_, [&] { close = entry_->mayClose(); });
  if (!close) return;
  closing_ = true;
  QDialog::reject();
}

bool frmPayment::eventFilter(QObject* watched, QEvent* event) {
  // While closing, focus changes are ignored. After recording, focus on the total, reference or
  // amount closes the window; focus on the memo asks the entry for its next step.
  if (event->type() == QEvent::FocusIn && !closing_) {
    if (entry_->recorded() && (watched == txtCheckAmnt_ || watched == txtReference_ || watched == txtPayment_)) {
      closeRecorded();
      return true;
    }
    if (watched == txtMemo_) RunGuarded(session_, [this] { follow(entry_->memoFocused()); });
  }
  if (event->type() == QEvent::MouseButtonPress && watched == lstBalWindow_->viewport() && entry_->recorded()) {
    closeRecorded();
    return true;
  }
  // Only focus the user moved away counts, so focus moved by the code does not trigger leaveTotal
  // or leaveReference; a refused reference is cleared.
  if (event->type() == QEvent::FocusOut && LeftByTheUser(event)) {
    if (watched == txtCheckAmnt_) RunGuarded(session_, [this] { entry_->leaveTotal(); });
    if (watched == txtReference_)
      RunGuarded(session_, [this] {
        if (!entry_->leaveReference(FromQString(txtReference_->text()))) txtReference_->clear();
      });
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return and Enter act as Tab in every filtered field and are consumed.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmPayment::mousePressEvent(QMouseEvent* event) {
  // A click on the window's own background after recording closes it too.
  if (entry_->recorded()) return closeRecorded();
  QDialog::mousePressEvent(event);
}

void frmPayment::done(int result) {
  // closing_ is set first so focus events raised while the window goes are ignored by eventFilter.
  closing_ = true;
  entry_->close();
  if (opener_) opener_->setEnabled(true);
  if (closed_) RunGuarded(session_, closed_);
  QDialog::done(result);
}

frmPayment* ShowPayment(Session& session, const AccountRef& account, std::vector<std::int16_t> classNumbers,
                        QWidget* opener, std::function<void()> closed) {
  // No window is built for a read-only session or when the categories cannot be loaded.
  if (RefuseReadOnly(session)) return nullptr;
  std::optional<IncomeCategoryTable> categories;
  RunGuarded(session, [&] { categories = LoadIncomeCategories(session, "Form Load frmPayment"); });
  if (!categories) return nullptr;
  auto* window = new frmPayment(session, account, *categories, std::move(classNumbers), opener, std::move(closed));
  bool started = false;
  RunGuarded(session, [&] { started = window->start(); });
  // A window whose start failed goes through reject(), where mayClose is still asked, and is
  // deleted later rather than shown.
  if (!started) {
    window->reject();
    window->deleteLater();
    return nullptr;
  }
  return ShowInFront(window);
}

}  // namespace pv
