/*
 * Takes a payment not tied to a student. The window gathers the method (check, cash, or a card),
 * the total, reference, memo and per-category amounts, and passes each edit to a
 * NonStudentPayment. That object decides the next step, and follow() turns the step into focus,
 * enabled boxes and captions. payment_ holds the state; the widgets mirror it, and the transaction
 * and unallocated labels are refreshed from it after each step. Once the payment is recorded,
 * clicks, focus into the boxes and edits close the window through closeRecorded(). start() must
 * succeed before the window shows.
 */
#include "billing/frmNonStudPay.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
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

#include "records/MoneyText.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "startup/QtProgramEnd.h"

namespace pv {

QListWidget* NonStudentListWidget(QWidget* parent, const NonStudentCategoryTable& categories) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QStringLiteral("lstBalWindow"));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  list->setFont(fixed);
  for (int k = 1; k <= kNonStudentCategories; ++k)
    list->addItem(ToQString(NonStudentPaymentLine(k, categories[static_cast<std::size_t>(k - 1)])));
  return list;
}

frmNonStudPay::frmNonStudPay(Session& session, const NonStudentCategoryTable& categories, QWidget* opener,
                             std::function<void()> closed)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      payment_(std::make_unique<NonStudentPayment>(session, categories)),
      opener_(opener),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("frmNonStudPay"));
  setWindowTitle(QStringLiteral("Enter A Non Student Payment"));

  auto* frame = new QGroupBox(QStringLiteral("Payment by "), this);
  optCheck_ = new QRadioButton(QStringLiteral("Check"), frame);
  optCheck_->setObjectName(QStringLiteral("optCheck"));
  optCash_ = new QRadioButton(QStringLiteral("Cash"), frame);
  optCash_->setObjectName(QStringLiteral("optCash"));
  optCharge_ = new QRadioButton(QStringLiteral("Charge"), frame);
  optCharge_->setObjectName(QStringLiteral("optCharge"));
  cboCharge_ = new QComboBox(frame);
  cboCharge_->setObjectName(QStringLiteral("cboCharge"));
  for (const char* card : kCardNames) cboCharge_->addItem(QString::fromLatin1(card));
  // No card is chosen at first and the list is disabled; showMethod() enables it only for Charge.
  cboCharge_->setCurrentIndex(-1);
  cboCharge_->setEnabled(false);
  auto* methods = new QHBoxLayout(frame);
  for (QWidget* w : std::initializer_list<QWidget*>{optCheck_, optCash_, optCharge_, cboCharge_}) methods->addWidget(w);

  lblTotal_ = NamedLabel(this, QStringLiteral("lblTotal"), QStringLiteral("TOTAL"));
  // Every box built here gets a length, an optional tooltip, the text-box setup and this window's
  // event filter, so the Enter and focus rules apply to all four.
  const auto box = [this](const char* name, int length, const QString& tip = {}) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(length);
    if (!tip.isEmpty()) edit->setToolTip(tip);
    MakeTextBox(edit);
    edit->installEventFilter(this);
    return edit;
  };
  txtCheckAmnt_ = box("txtCheckAmnt", 8);
  txtReference_ = box("txtReference", static_cast<int>(kReferenceWidth), QStringLiteral(" Enter Check Or Credit Card Number "));
  txtMemo_ = box("txtMemo", static_cast<int>(kPaymentMemoWidth));
  txtPayment_ = box("txtPayment", 8);
  lblTransNum_ = NamedLabel(this, QStringLiteral("lblTransNum"));
  lblRemaining_ = NamedLabel(this, QStringLiteral("lblRemaining"));
  lstBalWindow_ = NonStudentListWidget(this, categories);
  lstBalWindow_->installEventFilter(this);
  // Mouse presses land on the list's viewport, not the list, so the viewport is filtered as well.
  lstBalWindow_->viewport()->installEventFilter(this);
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
  layout->addWidget(label3_);
  layout->addLayout(buttons);

  // After recording, a click closes the window. Otherwise the method is stored and the labels
  // redone; Charge also moves focus to the card list.
  const auto choose = [this](QRadioButton* option, PayBy by) {
    connect(option, &QRadioButton::clicked, this, [this, by] {
      if (payment_->recorded()) return closeRecorded();
      payment_->choosePayBy(by);
      showMethod();
      if (by == PayBy::Charge) cboCharge_->setFocus();
    });
  };
  choose(optCheck_, PayBy::Check);
  choose(optCash_, PayBy::Cash);
  choose(optCharge_, PayBy::Charge);
  connect(cboCharge_, &QComboBox::activated, this, [this](int card) {
    if (payment_->recorded()) return closeRecorded();
    payment_->chooseCard(card);
    // The reference is sent again with the card, so the model has both together.
    payment_->setReference(FromQString(txtReference_->text()));
  });
  connect(txtCheckAmnt_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (payment_->recorded()) return closeRecorded();
    RunGuarded(session_, [&] {
      // The total box is cleared when typeTotal refuses the text; the unallocated label is redone
      // either way.
      if (!payment_->typeTotal(FromQString(text))) txtCheckAmnt_->clear();
      lblRemaining_->setText(ToQString(FormatCurrency(payment_->unallocated())));
    });
  });
  connect(txtReference_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (payment_->recorded()) return closeRecorded();
    payment_->setReference(FromQString(text));
  });
  connect(txtMemo_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (payment_->recorded()) return closeRecorded();
    payment_->setMemo(FromQString(text));
  });
  connect(txtPayment_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (payment_->recorded()) return closeRecorded();
    payment_->typePayment(FromQString(text));
  });
  connect(lstBalWindow_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (payment_->recorded()) return closeRecorded();
    const int row = lstBalWindow_->row(item);
    payment_->typePayment(FromQString(txtPayment_->text()));
    RunGuarded(session_, [&] { follow(payment_->chooseCategory(row + 1)); });
  });
  connect(cmdSave_, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { save(); }); });
  connect(help, &QPushButton::clicked, this, [this] {
    // After the help, the amount box is cleared and the first line selected.
    payment_->help();
    txtPayment_->clear();
    lstBalWindow_->setCurrentRow(0);
  });
  connect(cmdEsc_, &QPushButton::clicked, this, &frmNonStudPay::reject);
  if (opener_) opener_->setEnabled(false);
}

frmNonStudPay::~frmNonStudPay() = default;

bool frmNonStudPay::start() {
  // When the payment cannot be opened the window is never shown.
  if (!payment_->open()) return false;
  const std::string date = FormatMmmDdYyyy(session_.postingDate);
  const bool today = session_.postingDate == session_.clock.today();
  // When the posting date is not today, the label gets an Income Date heading; it is red either
  // way.
  lblIncDate_->setText(ToQString(today ? date : "Income Date\n" + date));
  lblIncDate_->setStyleSheet(QStringLiteral("color: red;"));
  showCounts();
  adjustSize();
  PlaceOnScreen(this, 0);
  return true;
}

void frmNonStudPay::showCounts() {
  lblTransNum_->setText(QString::number(payment_->nextTransaction()));
  lblRemaining_->setText(ToQString(FormatCurrency(payment_->unallocated())));
}

void frmNonStudPay::showMethod() {
  const bool cash = optCash_->isChecked();
  lblTotal_->setText(ToQString(payment_->totalLabel()));
  // Cash fixes the reference as "Cash" and locks its box; the other methods clear it. The card
  // list returns to no choice unless Charge is checked.
  txtReference_->setText(cash ? QStringLiteral("Cash") : QString());
  txtReference_->setEnabled(!cash);
  cboCharge_->setEnabled(optCharge_->isChecked());
  if (!optCharge_->isChecked()) cboCharge_->setCurrentIndex(-1);
}

void frmNonStudPay::save() {
  // Every box is pushed into the model first, so edits still in their boxes count; no current line
  // gives category 0.
  if (payment_->recorded()) return closeRecorded();
  payment_->setReference(FromQString(txtReference_->text()));
  payment_->setMemo(FromQString(txtMemo_->text()));
  payment_->typePayment(FromQString(txtPayment_->text()));
  follow(payment_->save(lstBalWindow_->currentRow() + 1));
}

void frmNonStudPay::follow(NonStudentStep step) {
  switch (step) {
    case NonStudentStep::Stay:
      // Stay clears the amount box only when the payment is zero.
      if (payment_->payment() == Money()) txtPayment_->clear();
      break;
    case NonStudentStep::Chosen:
      // The 1-based category maps back to its list line.
      lstBalWindow_->setCurrentRow(payment_->category() - 1);
      cmdSave_->setFocus();
      break;
    case NonStudentStep::Deselected:
      txtPayment_->clear();
      lstBalWindow_->setCurrentRow(0);
      break;
    case NonStudentStep::Allocated:
      // Allocated locks the total, the reference and the card, then clears the memo and puts focus
      // on it.
      txtCheckAmnt_->setEnabled(false);
      txtReference_->setEnabled(false);
      cboCharge_->setEnabled(false);
      txtMemo_->clear();
      setWindowTitle(ToQString(payment_->caption()));
      txtMemo_->setFocus();
      break;
    case NonStudentStep::Recorded:
      setWindowTitle(ToQString(payment_->caption()));
      // Recorded disables Save and leaves only Esc with focus.
      cmdSave_->setEnabled(false);
      cboCharge_->setEnabled(false);
      cmdEsc_->setFocus();
      break;
    case NonStudentStep::BackToReference:
      txtReference_->setFocus();
      break;
    case NonStudentStep::Close:
      reject();
      // Close returns before the refresh below, since the window is going.
      return;
  }
  // Every other step refreshes the tax line and the counts.
  label3_->setText(ToQString(payment_->taxLine()));
  showCounts();
}

void frmNonStudPay::closeRecorded() {
  // The closing_ check keeps reject() from running twice.
  if (!closing_) reject();
}

void frmNonStudPay::reject() {
  if (closing_) return;
  bool close = true;
  // close starts true, so only a false answer from mayClose keeps the window open.
  RunGuarded(session_, [&] { close = payment_->mayClose(); });
  if (!close) return;
  closing_ = true;
  QDialog::reject();
}

bool frmNonStudPay::eventFilter(QObject* watched, QEvent* event) {
  // Focus into the three entry boxes after recording closes the window and swallows the event. The
  // closing_ check keeps focus moves during teardown from coming back here.
  if (event->type() == QEvent::FocusIn && !closing_ && payment_->recorded() &&
      (watched == txtCheckAmnt_ || watched == txtReference_ || watched == txtPayment_)) {
    closeRecorded();
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress && watched == lstBalWindow_->viewport() && payment_->recorded()) {
    closeRecorded();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter in any watched widget moves focus on instead of reaching the dialog.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmNonStudPay::mousePressEvent(QMouseEvent* event) {
  // A press on the dialog itself after recording closes it as well.
  if (payment_->recorded()) return closeRecorded();
  QDialog::mousePressEvent(event);
}

void frmNonStudPay::done(int result) {
  // closing_ is set first, so focus events raised while closing do not call reject(). The payment
  // is closed before the opener is enabled and the callback runs.
  closing_ = true;
  payment_->close();
  if (opener_) opener_->setEnabled(true);
  if (closed_) RunGuarded(session_, closed_);
  QDialog::done(result);
}

frmNonStudPay* ShowNonStudentPayment(Session& session, const NonStudentCategoryTable& categories, QWidget* opener,
                                     std::function<void()> closed) {
  auto* window = new frmNonStudPay(session, categories, opener, std::move(closed));
  bool started = false;
  RunGuarded(session, [&] { started = window->start(); });
  // A failed start rejects the window and frees it later; it is never shown.
  if (!started) {
    window->reject();
    window->deleteLater();
    return nullptr;
  }
  return ShowInFront(window);
}

}  // namespace pv
