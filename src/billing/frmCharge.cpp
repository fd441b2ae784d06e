/*
 * Posts charges to one account, one at a time. The balance list shows the account's money by
 * category; a double click on a line picks the category, and when no amount is typed it may fill
 * in that category's offered charge. Save checks the choice and posts it with the session's
 * posting date. After each post the window replaces its shown money with what the posting service
 * returns, so the list follows the record as last read. The constructor disables the opener;
 * done() enables it again and runs the closing callback.
 */
#include "billing/frmCharge.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "billing/Balances.h"
#include "billing/BillingHelpTopics.h"
#include "billing/Charges.h"
#include "billing/MoneyMessages.h"
#include "billing/PostingCategories.h"
#include "billing/QtMoneyWindows.h"
#include "records/DisplayNames.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "startup/QtProgramEnd.h"

namespace pv {

frmCharge::frmCharge(Session& session, const AccountRef& account, const IncomeCategoryTable& categories,
                     QWidget* opener, std::function<void()> closed)
    // A window of its own, not the opener's child: a child would be disabled with it.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      account_(account),
      categories_(categories),
      opener_(opener),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("frmCharge"));
  setWindowTitle(QStringLiteral("Post A Charge to An Account Ledger"));
  lstBalances_ = BalanceListWidget(this);
  txtAmount_ = new QLineEdit(this);
  txtAmount_->setObjectName(QStringLiteral("txtAmount"));
  txtMemo_ = new QLineEdit(this);
  txtMemo_->setObjectName(QStringLiteral("txtMemo"));
  txtMemo_->setMaxLength(16);
  // Both boxes get the shared text-box setup, and this window filters their events so that Enter
  // moves focus on and leaving the amount box reads it.
  for (QLineEdit* box : {txtAmount_, txtMemo_}) {
    MakeTextBox(box);
    box->installEventFilter(this);
  }
  lstBalances_->installEventFilter(this);
  lblDate_ = NamedLabel(this, QStringLiteral("lblDate"),
                        ToQString("The date of this charge will be " + FormatMmmDdYyyy(session.postingDate) + "."));
  QPushButton* cmdSave = CommandButton(this, "cmdSave", QStringLiteral("&Save"), QStringLiteral(" Post This Charge "));
  QPushButton* help = CommandButton(this, "cmdHelp", QStringLiteral("?"), QStringLiteral(" Help "));
  QPushButton* esc = CommandButton(this, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  esc->setShortcut(QKeySequence(Qt::Key_Escape));

  auto* fields = new QGridLayout;
  fields->addWidget(NamedLabel(this, QStringLiteral("lblAmount"), QStringLiteral("Amount of Charge:")), 0, 0);
  fields->addWidget(txtAmount_, 0, 1);
  fields->addWidget(NamedLabel(this, QStringLiteral("lblMemo"), QStringLiteral("Memo (<Tab> to bypass):")), 1, 0);
  fields->addWidget(txtMemo_, 1, 1);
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

  connect(lstBalances_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    RunGuarded(session_, [&] { chooseCategory(lstBalances_->row(item)); });
  });
  connect(cmdSave, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { save(); }); });
  connect(help, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { showHelp(); }); });
  connect(esc, &QPushButton::clicked, this, &QDialog::reject);
  // Disabled only after every widget exists; done() enables it again, and so does a failed load in
  // ShowCharge, because reject() goes through done().
  if (opener_) opener_->setEnabled(false);
}

bool frmCharge::loadAccount() {
  // AccountGone gets its message here; any other outcome that is not Posted returns false without
  // one.
  const Posted read = ReadAccount(session_, "Form Load frmCharge", account_);
  if (read.outcome == PostingOutcome::AccountGone) MsgAccountGone(session_);
  if (read.outcome != PostingOutcome::Posted) return false;
  money_ = read.money;
  setWindowTitle(ToQString("Post A Charge for " + NameInDisplayOrder(money_.storedName)));
  showBalances();
  return true;
}

void frmCharge::showBalances() {
  // The highlighted row is taken before the refill and set again after it, so the chosen category
  // stays highlighted across a post; -1 (no row) is left alone.
  const int row = lstBalances_->currentRow();
  FillBalanceList(lstBalances_, LoadBalances(NameLinesOf(categories_), money_));
  if (row >= 0) lstBalances_->setCurrentRow(row);
}

void frmCharge::amountLeft() {
  // Text that does not read as an amount counts as zero, the same as an empty box.
  const std::optional<Money> typed = ReadTypedAmount(FromQString(txtAmount_->text()));
  amount_ = typed ? *typed : Money();
}

void frmCharge::chooseCategory(int row) {
  // Rows outside the category range, including -1 when no line is current, leave both category_
  // and amount_ as they were.
  if (row < 0 || row >= kLastCategory) return;
  amountLeft();
  lstBalances_->setCurrentRow(row);
  category_ = row + 1;
  // An offered charge only fills an empty or unreadable amount; a typed amount is never replaced.
  if (amount_ == Money()) {
    const Money offered = OfferedCharge(CategoryOf(categories_, category_), money_.tuition);
    if (offered != Money()) {
      amount_ = offered;
      txtAmount_->setText(ToQString(FormatMoneyFixed(offered)));
    }
  }
  txtMemo_->setFocus();
}

void frmCharge::save() {
  // Reads the typed amount and the current line again, so an amount still in its box counts. With
  // no current line, category_ keeps its earlier value, which starts at 0 and is then refused.
  chooseCategory(lstBalances_->currentRow());
  const auto c = static_cast<std::size_t>(category_);
  // The checks short-circuit, so the balance is indexed only once category_ is at least 1.
  const bool refused = category_ < 1 || !IsChargeAmount(amount_) || !CategoryOf(categories_, category_).active() ||
                       !FitsChargedBalance(money_.balance[c], amount_);
  if (refused) {
    showHelp();
    return;
  }
  const Posted posted = PostCharge(session_, "cmdSave_click frmCharge", account_,
                                   {category_, amount_, FromQString(txtMemo_->text()), session_.postingDate});
  switch (posted.outcome) {
    case PostingOutcome::Posted:
      money_ = posted.money;
      showBalances();
      // The amount is cleared but the category kept, so the next charge can go to the same line.
      amount_ = Money();
      txtAmount_->clear();
      txtAmount_->setFocus();
      return;
    case PostingOutcome::Refused:
      // Another workstation's charge took the balance near the limit meanwhile.
      money_ = posted.money;
      showBalances();
      showHelp();
      return;
    case PostingOutcome::AccountGone:
      MsgAccountGone(session_);
      return;
    case PostingOutcome::ReadOnly:
      MsgReadOnly(session_);
      return;
    case PostingOutcome::Failed:
      return;
  }
}

void frmCharge::showHelp() {
  if (session_.help) session_.help->show(kPostingAChargeHelp);
}

bool frmCharge::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && watched == txtAmount_ && LeftByTheUser(event)) amountLeft();
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (watched == txtAmount_) amountLeft();
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmCharge::done(int result) {
  // The opener is enabled before the callback runs, so the callback finds it usable.
  if (opener_) opener_->setEnabled(true);
  if (closed_) RunGuarded(session_, closed_);
  QDialog::done(result);
}

frmCharge* ShowCharge(Session& session, const AccountRef& account, QWidget* opener, std::function<void()> closed) {
  // Read-only access is refused before any window is built, so the opener is never disabled.
  if (RefuseReadOnly(session)) return nullptr;
  std::optional<IncomeCategoryTable> categories;
  RunGuarded(session, [&] { categories = LoadIncomeCategories(session, "Form Load frmCharge"); });
  if (!categories) return nullptr;
  auto* window = new frmCharge(session, account, *categories, opener, std::move(closed));
  bool loaded = false;
  RunGuarded(session, [&] { loaded = window->loadAccount(); });
  // reject() runs done(), which enables the opener and runs the callback; the window is never
  // shown, so it is freed later.
  if (!loaded) {
    window->reject();
    window->deleteLater();
    return nullptr;
  }
  return ShowInFront(window);
}

}  // namespace pv
