/*
 * Builds the Change A Payment window for transaction `number_` of one account. ShowChangePayment
 * refuses read-only access, loads the income categories and constructs the window. It calls load
 * and shows the window only when load succeeds. load reads the account's money and the transaction
 * record, checks that the record is a payment of this account, and fills the four boxes from it. A
 * double click chooses the category through chooseCategory, and the date label decides `newDate_`.
 * save voids the payment when the amount is 0, or sends a change to ChangePayment otherwise, and
 * maps the Corrected result to messages. done enables the opener again and runs `closed` on every
 * close.
 */
#include "billing/frmChangePayment.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "billing/Balances.h"
#include "billing/BillingHelpTopics.h"
#include "billing/Corrections.h"
#include "billing/MoneyMessages.h"
#include "billing/Payments.h"
#include "billing/PostingCategories.h"
#include "billing/QtMoneyWindows.h"
#include "billing/TransactionFile.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "startup/MainCommands.h"
#include "startup/QtProgramEnd.h"

namespace pv {
namespace {

// Another workstation changed or voided the payment since the ledger was read.
void MsgPaymentMoved(Session& session) {
  MsgDataEntryProblem(session,
                      "This payment was changed, voided or moved at another workstation. Open the ledger again.");
}

}  // namespace

frmChangePayment::frmChangePayment(Session& session, const AccountRef& account, const IncomeCategoryTable& categories,
                                   std::int64_t number, QWidget* opener, std::function<void()> closed)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      account_(account),
      categories_(categories),
      number_(number),
      opener_(opener),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("frmChangePayment"));
  setWindowTitle(QStringLiteral("Change A Payment"));
  lstBalances_ = BalanceListWidget(this);
  const auto box = [this](const char* name, int length, const QString& tip = {}) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(length);
    if (!tip.isEmpty()) edit->setToolTip(tip);
    MakeTextBox(edit);
    edit->installEventFilter(this);
    return edit;
  };
  // The Total and Amount boxes take at most 7 characters. The tooltip tells the user that 0
  // deletes the payment.
  txtTotal_ = box("txtTotal", 7);
  txtReference_ = box("txtReference", static_cast<int>(kReferenceWidth));
  txtMemo_ = box("txtMemo", static_cast<int>(kPaymentMemoWidth));
  txtAmount_ = box("txtAmount", 7, QStringLiteral(" Enter The New Amount (To Delete The Payment, Enter Zero) "));
  lblDate_ = NamedLabel(this, QStringLiteral("lblDate"));
  lblDate_->installEventFilter(this);
  // The label stacks the transaction number under its caption with an embedded newline.
  QLabel* lblTransNo = NamedLabel(this, QStringLiteral("lblTransNo"), QStringLiteral("Trans No\n ") + QString::number(number));
  QPushButton* cmdSave = CommandButton(this, "cmdSave", QStringLiteral("&Save"), QStringLiteral(" Save The Change "));
  QPushButton* help = CommandButton(this, "cmdHelp", QStringLiteral("?"), QStringLiteral(" Help "));
  QPushButton* esc = CommandButton(this, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  esc->setShortcut(QKeySequence(Qt::Key_Escape));

  auto* fields = new QGridLayout;
  const char* captions[] = {"Total Payment", "Reference", "Memo", "Amount"};
  QLineEdit* boxes[] = {txtTotal_, txtReference_, txtMemo_, txtAmount_};
  // Captions and boxes are paired by index. The labels are named lblField0 to lblField3 in the
  // order of the captions.
  for (int i = 0; i < 4; ++i) {
    fields->addWidget(NamedLabel(this, QStringLiteral("lblField%1").arg(i), QString::fromLatin1(captions[i])), i, 0);
    fields->addWidget(boxes[i], i, 1);
  }
  fields->addWidget(lblTransNo, 0, 2, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdSave);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(esc);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lstBalances_);
  layout->addLayout(fields);
  layout->addWidget(lblDate_);
  layout->addLayout(buttons);

  // The clicked row plus one is the category, so row 0 is category 1.
  connect(lstBalances_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    RunGuarded(session_, [&] { chooseCategory(lstBalances_->row(item) + 1); });
  });
  // Nonblank typed text that does not parse or fails IsPaymentAmount clears the box. The same test
  // runs again when the user leaves the box.
  connect(txtTotal_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const std::optional<Money> total = ReadTypedAmount(FromQString(text));
    if (!text.trimmed().isEmpty() && (!total || !IsPaymentAmount(*total))) {
      session_.dialogs.beep();
      txtTotal_->clear();
    }
  });
  connect(cmdSave, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { save(); }); });
  connect(help, &QPushButton::clicked, this, [this] {
    if (session_.help) session_.help->show(kChangingAPaymentHelp);
  });
  connect(esc, &QPushButton::clicked, this, &QDialog::reject);
  // The opener stays disabled until done enables it, including when load fails.
  if (opener_) opener_->setEnabled(false);
}

bool frmChangePayment::load() {
  const Posted read = ReadAccount(session_, "Form Load frmChangePayment", account_);
  if (read.outcome == PostingOutcome::AccountGone) MsgAccountGone(session_);
  // Any outcome other than Posted fails the load; only AccountGone shows a message here.
  if (read.outcome != PostingOutcome::Posted) return false;
  money_ = read.money;
  const std::optional<TransactionRecord> record = ReadOneTransaction(session_, "Form Load frmChangePayment", number_);
  // A missing record, or one that is not a payment of this account's code, means the payment
  // changed since the ledger was read.
  if (!record || !IsPaymentOf(*record, AccountCodeOf(account_))) {
    MsgPaymentMoved(session_);
    return false;
  }
  opened_ = *record;
  category_ = opened_.CategoryNumber;
  txtTotal_->setText(ToQString(FormatMoneyFixed(opened_.DocumentTotal)));
  txtReference_->setText(ToQString(opened_.Reference));
  txtMemo_->setText(ToQString(opened_.PaymentMemo));
  txtAmount_->setText(ToQString(FormatMoneyFixed(opened_.AllocatedAmount)));
  showBalances();
  // The row for the payment's own category is selected, so saving without a double click keeps the
  // category.
  lstBalances_->setCurrentRow(category_ - 1);
  showDateLine();
  return true;
}

// Clearing `newDate_` keeps the payment's own posting date. The word "unless" in the label is what
// eventFilter checks before it lets a click set a new date.
void frmChangePayment::showDateLine() {
  lblDate_->setText(ToQString("The payment date will be " + FormatMmmDdYyyy(opened_.PostingDate) + " unless you click here."));
  newDate_.reset();
}

// The selection is saved before the list is filled again and restored only when a row was
// selected.
void frmChangePayment::showBalances() {
  const int row = lstBalances_->currentRow();
  FillBalanceList(lstBalances_, LoadBalances(NameLinesOf(categories_), money_));
  if (row >= 0) lstBalances_->setCurrentRow(row);
}

// This refusal only beeps and shows help; the category and the typed amount stay as they were.
void frmChangePayment::refuse() {
  session_.dialogs.beep();
  if (session_.help) session_.help->show(kChangingAPaymentHelp);
}

void frmChangePayment::chooseCategory(int category) {
  // A category out of range is ignored silently, an inactive one is refused, and neither changes
  // `category_`.
  if (category < 1 || category > kLastCategory) return;
  if (!CategoryOf(categories_, category).active()) return refuse();
  // `status` is indexed by the category number itself. A natural, zero or paid status only warns,
  // and the category is still taken.
  const char status = money_.status[static_cast<std::size_t>(category)];
  if (status == kNaturalState || status == kZeroBalance || status == kPaid) {
    session_.dialogs.beep();
    session_.dialogs.show({"Changing A Payment Category . . .",
                           {"You are changing this payment to a category which has no balance due, so you might want "
                            "to post a charge after making this change."}});
  }
  category_ = category;
  lstBalances_->setCurrentRow(category - 1);
}

void frmChangePayment::save() {
  const std::optional<Money> amount = ReadTypedAmount(FromQString(txtAmount_->text()));
  // The apportionment warning appears whenever a readable amount differs from the original, before
  // any other check. It also appears for a void or a negative amount.
  if (amount && *amount != opened_.AllocatedAmount)
    session_.dialogs.show({"Apportionment Warning!",
                           {"Remember, if this transaction has been apportioned, and you change the amount of the "
                            "payment, you may also need to change the apportionment."},
                           Buttons::Ok, Icon::Warning});
  // A missing or negative amount, or a category out of range, is refused.
  if (!amount || *amount < Money() || category_ < 1 || category_ > kLastCategory) return refuse();
  Corrected corrected;
  if (*amount == Money()) {
    session_.dialogs.beep();
    const Answer answer = session_.dialogs.show({"Void A Payment", {"About to Void this Payment Transaction!"},
                                                 Buttons::OkCancel, Icon::Question, Answer::Cancel});
    if (answer != Answer::Ok) return;
    // A void is dated by the clock's today, whatever the date label shows.
    corrected = VoidPayment(session_, "PutChange frmChangePayment", account_, number_, opened_, session_.clock.today());
  } else {
    const std::optional<Money> total = ReadTypedAmount(FromQString(txtTotal_->text()));
    // A change needs both the total and the amount to pass IsPaymentAmount.
    if (!total || !IsPaymentAmount(*total) || !IsPaymentAmount(*amount)) return refuse();
    // The tax rate follows the chosen category. A `newDate_` that is not set keeps the payment's
    // original date.
    corrected = ChangePayment(session_, "PutChange frmChangePayment", account_,
                              {number_, opened_, category_, *amount, CategoryOf(categories_, category_).taxRate,
                               FromQString(txtReference_->text()), *total, FromQString(txtMemo_->text()), newDate_});
  }
  if (corrected.stale) return MsgPaymentMoved(session_);
  switch (corrected.posted.outcome) {
    // A successful change closes the window with no completion message.
    case PostingOutcome::Posted: accept(); return;
    // A refused change keeps the old `money_`, and the window stays open for another try.
    case PostingOutcome::Refused: return refuse();
    case PostingOutcome::AccountGone: MsgAccountGone(session_); return;
    case PostingOutcome::ReadOnly: MsgReadOnly(session_); return;
    case PostingOutcome::Failed: return;
  }
}

bool frmChangePayment::eventFilter(QObject* watched, QEvent* event) {
  // A right click runs the posting date prompt and resets the line, clearing `newDate_`. Any other
  // click picks the session posting date while the text still says "unless". The press is consumed
  // either way.
  if (watched == lblDate_ && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      RunGuarded(session_, [this] { GetPostingDate(session_); });
      showDateLine();
    } else if (lblDate_->text().contains(QStringLiteral("unless"))) {
      newDate_ = session_.postingDate;
      lblDate_->setText(ToQString("This changed Payment Date\nwill be " + FormatMmmDdYyyy(session_.postingDate) + "."));
    }
    return true;
  }
  // A user leaving the Total box with a value that fails IsPaymentAmount has the box cleared and
  // is refused. Focus is not forced back.
  if (event->type() == QEvent::FocusOut && watched == txtTotal_ && LeftByTheUser(event)) {
    const std::optional<Money> total = ReadTypedAmount(FromQString(txtTotal_->text()));
    if (!total || !IsPaymentAmount(*total)) {
      txtTotal_->clear();
      refuse();
    }
  }
  // Return and Enter move to the next field and are consumed before the dialog's own key handling
  // sees them.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Every close passes here, so the opener is enabled again and `closed_` runs once.
void frmChangePayment::done(int result) {
  if (opener_) opener_->setEnabled(true);
  if (closed_) RunGuarded(session_, closed_);
  QDialog::done(result);
}

frmChangePayment* ShowChangePayment(Session& session, const AccountRef& account, std::int64_t number,
                                    QWidget* opener, std::function<void()> closed) {
  if (RefuseReadOnly(session)) return nullptr;
  std::optional<IncomeCategoryTable> categories;
  RunGuarded(session, [&] { categories = LoadIncomeCategories(session, "Form Load frmChangePayment"); });
  if (!categories) return nullptr;
  auto* window = new frmChangePayment(session, account, *categories, number, opener, std::move(closed));
  bool loaded = false;
  RunGuarded(session, [&] { loaded = window->load(); });
  // On a failed load the window is rejected, which runs done, and deleted later; the caller gets
  // nullptr.
  if (!loaded) {
    window->reject();
    window->deleteLater();
    return nullptr;
  }
  return ShowInFront(window);
}

}  // namespace pv
