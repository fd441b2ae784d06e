/*
 * Runs the window that posts one adjustment to one income category of an account. ShowAdjust
 * refuses a read-only session, loads the categories, builds the window and reads the account
 * before showing it. save checks the selected category, the typed amount and the memo, asks for
 * the status when the balance will reach zero, and calls PostAdjustment. It asks and posts once
 * more when another workstation's change makes a zero balance it had not asked about. The window
 * stays open after a posting, so several adjustments can be made in a row.
 */
#include "billing/frmAdjust.h"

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
#include "billing/Corrections.h"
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

frmAdjust::frmAdjust(Session& session, const AccountRef& account, const IncomeCategoryTable& categories,
                     QWidget* opener, std::function<void()> closed)
    // A window of its own, not the opener's child: a child would be disabled with it.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      account_(account),
      categories_(categories),
      opener_(opener),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("frmAdjust"));
  setWindowTitle(QStringLiteral("Post An Adjustment to An Acount Ledger"));
  lstBalances_ = BalanceListWidget(this);
  txtAmount_ = new QLineEdit(this);
  txtAmount_->setObjectName(QStringLiteral("txtAmount"));
  // Both boxes cap their length: 8 characters for the amount, 12 for the memo.
  txtAmount_->setMaxLength(8);
  txtAmount_->setToolTip(QStringLiteral(" Enter Amount Of Adjustment (Positive Or Negative) "));
  txtMemo_ = new QLineEdit(this);
  txtMemo_->setObjectName(QStringLiteral("txtMemo"));
  txtMemo_->setMaxLength(12);
  for (QLineEdit* box : {txtAmount_, txtMemo_}) {
    MakeTextBox(box);
    // Both boxes pass through eventFilter, which turns Enter into a move to the next field.
    box->installEventFilter(this);
  }
  QLabel* lblDate = NamedLabel(this, QStringLiteral("lblDate"),
                               ToQString("The date of this adjustment will be " +
                                         FormatMmmDdYyyy(session.postingDate) + "."));
  QPushButton* cmdSave = CommandButton(this, "cmdSave", QStringLiteral("&Save"), QStringLiteral(" Post This Adjustment "));
  QPushButton* help = CommandButton(this, "cmdHelp", QStringLiteral("?"), QStringLiteral(" Help "));
  QPushButton* esc = CommandButton(this, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  esc->setShortcut(QKeySequence(Qt::Key_Escape));

  auto* fields = new QGridLayout;
  fields->addWidget(NamedLabel(this, QStringLiteral("lblAmount"), QStringLiteral("Amount:")), 0, 0);
  fields->addWidget(txtAmount_, 0, 1);
  fields->addWidget(NamedLabel(this, QStringLiteral("lblMemo"), QStringLiteral("Memo (explaination):")), 1, 0);
  fields->addWidget(txtMemo_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdSave);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(esc);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lstBalances_);
  layout->addLayout(fields);
  layout->addWidget(lblDate);
  layout->addLayout(buttons);

  connect(cmdSave, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { save(); }); });
  connect(help, &QPushButton::clicked, this, [this] {
    if (session_.help) session_.help->show(kPostingAnAdjustmentHelp);
  });
  connect(esc, &QPushButton::clicked, this, &QDialog::reject);
  if (opener_) opener_->setEnabled(false);
}

bool frmAdjust::loadAccount() {
  const Posted read = ReadAccount(session_, "Form Load frmAdjust", account_);
  if (read.outcome == PostingOutcome::AccountGone) MsgAccountGone(session_);
  if (read.outcome != PostingOutcome::Posted) return false;
  money_ = read.money;
  showBalances();
  return true;
}

void frmAdjust::showBalances() {
  // The selected row is kept across the refill, so the same category stays chosen after a posting.
  const int row = lstBalances_->currentRow();
  FillBalanceList(lstBalances_, LoadBalances(NameLinesOf(categories_), money_));
  if (row >= 0) lstBalances_->setCurrentRow(row);
}

void frmAdjust::refuse() {
  session_.dialogs.beep();
  if (session_.help) session_.help->show(kPostingAnAdjustmentHelp);
  txtAmount_->clear();
  // The selection returns to row 0, so the next try starts at category 1.
  lstBalances_->setCurrentRow(0);
}

void frmAdjust::save() {
  // Row 0 is category 1. With no selection the row is -1, giving category 0, which the test below
  // refuses.
  const int category = lstBalances_->currentRow() + 1;
  const std::optional<Money> typed = ReadTypedAmount(FromQString(txtAmount_->text()));
  // The adjustment is built before validation because askAtZero below records the chosen status in
  // it.
  Adjustment adjustment{category, typed ? *typed : Money(), FromQString(txtMemo_->text()), session_.postingDate, 0};
  if (category < 1 || !typed || !IsAdjustmentAmount(*typed) || FromQString(txtMemo_->text()).find_first_not_of(' ') == std::string::npos ||
      !CategoryOf(categories_, category).active())
    return refuse();
  const auto c = static_cast<std::size_t>(category);
  const auto askAtZero = [&](const AccountMoney& money) {
    // The status question is asked only when the category's balance plus the adjustment, as
    // AppliedAdjustment works it out, comes to exactly zero; Yes marks it Paid, No marks it Zero.
    if (money.balance[c] + AppliedAdjustment(money.balance[c], adjustment.amount) == Money())
      adjustment.statusAtZero = AskCategoryPaid(session_) == Answer::Yes ? kPaid : kZeroBalance;
  };
  askAtZero(money_);
  Posted posted = PostAdjustment(session_, "cmdSave frmAdjust", account_, adjustment);
  // A second try happens only if the first was refused with no status chosen. askAtZero then
  // checks the figures that PostAdjustment returned, and a second refusal goes to refuse below.
  if (posted.outcome == PostingOutcome::Refused && adjustment.statusAtZero == 0) {
    // Another workstation's posting brought this adjustment to a zero balance.
    askAtZero(posted.money);
    posted = PostAdjustment(session_, "cmdSave frmAdjust", account_, adjustment);
  }
  switch (posted.outcome) {
    case PostingOutcome::Posted:
      money_ = posted.money;
      showBalances();
      // Only the amount is cleared; the memo and the category stay for the next adjustment.
      txtAmount_->clear();
      return;
    case PostingOutcome::Refused: return refuse();
    case PostingOutcome::AccountGone: MsgAccountGone(session_); return;
    case PostingOutcome::ReadOnly: MsgReadOnly(session_); return;
    case PostingOutcome::Failed: return;
  }
}

bool frmAdjust::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Returning true keeps Enter from reaching the dialog's default button.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmAdjust::done(int result) {
  if (opener_) opener_->setEnabled(true);
  if (closed_) RunGuarded(session_, closed_);
  QDialog::done(result);
}

frmAdjust* ShowAdjust(Session& session, const AccountRef& account, QWidget* opener, std::function<void()> closed) {
  if (RefuseReadOnly(session)) return nullptr;
  std::optional<IncomeCategoryTable> categories;
  RunGuarded(session, [&] { categories = LoadIncomeCategories(session, "Form Load frmAdjust"); });
  if (!categories) return nullptr;
  auto* window = new frmAdjust(session, account, *categories, opener, std::move(closed));
  bool loaded = false;
  RunGuarded(session, [&] { loaded = window->loadAccount(); });
  if (!loaded) {
    // The window was never shown, but reject still goes through done, so the opener is enabled
    // again and the closed callback runs. deleteLater then frees the window.
    window->reject();
    window->deleteLater();
    return nullptr;
  }
  return ShowInFront(window);
}

}  // namespace pv
