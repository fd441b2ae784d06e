/*
 * Builds the Change A Posted Charge window and turns what is typed into it into a change or a void
 * of one ledger entry. ShowChangeCharge refuses read-only access, loads the income categories,
 * constructs the window and calls load, and shows the window only when load succeeds. load copies
 * the account's money and the 1-based entry `entryNumber_` of the ledger into `opened_`. save then
 * picks VoidCharge for an amount of 0 or ChangeCharge otherwise, and reports the Corrected result.
 * The date label, handled in eventFilter, decides `newDate_`, and done restores the opener on
 * every close.
 */
#include "billing/frmChangeCharge.h"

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
#include "billing/Charges.h"
#include "billing/Corrections.h"
#include "billing/LedgerFile.h"
#include "billing/MoneyMessages.h"
#include "billing/PostingCategories.h"
#include "billing/QtMoneyWindows.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "startup/MainCommands.h"
#include "startup/QtProgramEnd.h"

namespace pv {
namespace {

// Another workstation changed or removed the entry since the ledger was read.
void MsgChargeMoved(Session& session) {
  MsgDataEntryProblem(session, "This charge was changed or removed at another workstation. Open the ledger again.");
}

}  // namespace

// The dialog has no parent and only a title bar, with no close button, so it closes only through
// Save, Esc or a failed load. Each of these passes through done.
frmChangeCharge::frmChangeCharge(Session& session, const AccountRef& account, const IncomeCategoryTable& categories,
                                 std::int64_t entryNumber, QWidget* opener, std::function<void()> closed)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      account_(account),
      categories_(categories),
      entryNumber_(entryNumber),
      opener_(opener),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("frmChangeCharge"));
  setWindowTitle(QStringLiteral("Change A Posted Charge"));
  lstBalances_ = BalanceListWidget(this);
  txtAmount_ = new QLineEdit(this);
  txtAmount_->setObjectName(QStringLiteral("txtAmount"));
  // The amount box takes at most 8 characters.
  txtAmount_->setMaxLength(8);
  txtMemo_ = new QLineEdit(this);
  txtMemo_->setObjectName(QStringLiteral("txtMemo"));
  // The memo is capped at the ledger's description width, so a typed memo always fits the entry it
  // replaces.
  txtMemo_->setMaxLength(static_cast<int>(kEntryDescriptionWidth));
  // The filter on both boxes is what turns Return or Enter into a move to the next field, in
  // eventFilter.
  for (QLineEdit* box : {txtAmount_, txtMemo_}) {
    MakeTextBox(box);
    box->installEventFilter(this);
  }
  lblDate_ = NamedLabel(this, QStringLiteral("lblDate"));
  // Clicks on the date label are read in eventFilter; the label is the only way to choose a new
  // date.
  lblDate_->installEventFilter(this);
  QPushButton* cmdSave = CommandButton(this, "cmdSave", QStringLiteral("&Save"), QStringLiteral(" Save The Change "));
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

  // A double click sets `category_` to the clicked row plus one, so row 0 is category 1. The
  // category is not checked here; save checks it.
  connect(lstBalances_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { category_ = lstBalances_->row(item) + 1; });
  connect(cmdSave, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { save(); }); });
  connect(help, &QPushButton::clicked, this, [this] {
    if (session_.help) session_.help->show(kChangingAChargeHelp);
  });
  connect(esc, &QPushButton::clicked, this, &QDialog::reject);
  // The opener stays disabled until done enables it again, including when load fails in
  // ShowChangeCharge.
  if (opener_) opener_->setEnabled(false);
}

// Any outcome other than Posted makes load fail, but only AccountGone shows a message here.
bool frmChangeCharge::load() {
  const Posted read = ReadAccount(session_, "LoadCharge frmChangeCharge", account_);
  if (read.outcome == PostingOutcome::AccountGone) MsgAccountGone(session_);
  if (read.outcome != PostingOutcome::Posted) return false;
  money_ = read.money;
  const std::vector<LedgerEntry> entries = ReadLedger(session_, "LoadCharge frmChangeCharge", account_.kind, account_.number);
  // The entry number counts from 1, so 3 picks `entries[2]`. A number past the ledger's end means
  // the ledger has changed since it was opened.
  if (entryNumber_ < 1 || entryNumber_ > static_cast<std::int64_t>(entries.size())) {
    MsgChargeMoved(session_);
    return false;
  }
  opened_ = entries[static_cast<std::size_t>(entryNumber_ - 1)];
  // The charge starts in its own category, so saving without a double click keeps the category.
  category_ = opened_.EntryCategory;
  txtAmount_->setText(ToQString(FormatMoneyFixed(opened_.EntryAmount)));
  txtMemo_->setText(ToQString(opened_.EntryDescription));
  showBalances();
  // A row is selected only for a category from 1 to kLastCategory. Otherwise no row is selected.
  if (category_ >= 1 && category_ <= kLastCategory) lstBalances_->setCurrentRow(category_ - 1);
  showDateLine();
  return true;
}

// Clearing `newDate_` keeps the entry's own date. eventFilter treats the word "unless" in this
// text as the sign that no new date is chosen yet.
void frmChangeCharge::showDateLine() {
  lblDate_->setText(ToQString("The charge will be dated " + FormatMmmDdYyyy(opened_.EntryDate) + " unless you click here."));
  newDate_.reset();
}

// Filling the list loses the selection, so the current row is saved first and restored when there
// was one (-1 means none).
void frmChangeCharge::showBalances() {
  const int row = lstBalances_->currentRow();
  FillBalanceList(lstBalances_, LoadBalances(NameLinesOf(categories_), money_));
  if (row >= 0) lstBalances_->setCurrentRow(row);
}

// Clears the category, the selection and the amount. After a refusal a nonzero save is refused
// again until a category is double-clicked.
void frmChangeCharge::refuse() {
  session_.dialogs.beep();
  if (session_.help) session_.help->show(kChangingAChargeHelp);
  category_ = 0;
  lstBalances_->setCurrentRow(-1);
  txtAmount_->clear();
}

void frmChangeCharge::save() {
  const std::optional<Money> amount = ReadTypedAmount(FromQString(txtAmount_->text()));
  // The amount must parse and lie between 0 and kLargestCharge; a negative amount is refused.
  if (!amount || *amount < Money() || *amount > kLargestCharge) return refuse();
  Corrected corrected;
  // An amount of exactly 0 means removing the charge, after a Yes/No question whose default is No.
  if (*amount == Money()) {
    session_.dialogs.beep();
    const Answer answer = session_.dialogs.show(
        {"Void A Charge",
         {"Remove (delete) posted charge No. " + std::to_string(entryNumber_) + ", " +
          FormatCurrency(opened_.EntryAmount) + "?"},
         Buttons::YesNo, Icon::Question, Answer::No});
    if (answer != Answer::Yes) return;
    corrected = VoidCharge(session_, "VoidIt frmChangeCharge", account_, entryNumber_, opened_);
  } else {
    if (category_ < 1 || category_ > kLastCategory || !CategoryOf(categories_, category_).active()) return refuse();
    // `without` is the category's balance without this charge, when the charge stays in its own
    // category. For example, a balance of 150 with this charge at 50 gives 100, and the new amount
    // is checked against 100. When the charge moves, the target category's full balance is used.
    Money without = money_.balance[static_cast<std::size_t>(category_)];
    if (category_ == opened_.EntryCategory) without -= opened_.EntryAmount;
    if (!FitsChargedBalance(without, *amount)) return refuse();
    corrected = ChangeCharge(session_, "cmdSave_click frmChangeCharge", account_,
                             {entryNumber_, opened_, category_, *amount, FromQString(txtMemo_->text()), newDate_});
  }
  // A stale correction is reported before the posting outcome is looked at, and the window stays
  // open.
  if (corrected.stale) return MsgChargeMoved(session_);
  switch (corrected.posted.outcome) {
    case PostingOutcome::Posted:
      MsgOperationComplete(session_);
      accept();
      return;
    case PostingOutcome::Refused:
      // On Refused, the money returned by the posting replaces `money_` and the list is redrawn
      // before refusing.
      money_ = corrected.posted.money;
      showBalances();
      return refuse();
    case PostingOutcome::AccountGone: MsgAccountGone(session_); return;
    case PostingOutcome::ReadOnly: MsgReadOnly(session_); return;
    case PostingOutcome::Failed: return;
  }
}

bool frmChangeCharge::eventFilter(QObject* watched, QEvent* event) {
  // A right click runs the posting date prompt and resets the line, so `newDate_` is cleared. Any
  // other click picks the session's posting date, but only while the text still says "unless", so
  // a second click changes nothing. The press is consumed either way.
  if (watched == lblDate_ && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      RunGuarded(session_, [this] { GetPostingDate(session_); });
      showDateLine();
    } else if (lblDate_->text().contains(QStringLiteral("unless"))) {
      newDate_ = session_.postingDate;
      lblDate_->setText(ToQString("This changed Charge Date will be " + FormatMmmDdYyyy(session_.postingDate) + "."));
    }
    return true;
  }
  // Return and Enter move to the next field and are consumed, so they never reach the dialog's own
  // key handling.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Every close passes here, whether by accept, reject or Esc, so the opener is enabled again and
// `closed_` runs exactly once per close.
void frmChangeCharge::done(int result) {
  if (opener_) opener_->setEnabled(true);
  if (closed_) RunGuarded(session_, closed_);
  QDialog::done(result);
}

frmChangeCharge* ShowChangeCharge(Session& session, const AccountRef& account, std::int64_t entryNumber,
                                  QWidget* opener, std::function<void()> closed) {
  if (RefuseReadOnly(session)) return nullptr;
  std::optional<IncomeCategoryTable> categories;
  RunGuarded(session, [&] { categories = LoadIncomeCategories(session, "LoadCharge frmChangeCharge"); });
  if (!categories) return nullptr;
  auto* window = new frmChangeCharge(session, account, *categories, entryNumber, opener, std::move(closed));
  bool loaded = false;
  RunGuarded(session, [&] { loaded = window->load(); });
  // A failed load rejects the window, which runs done, so the opener is restored and `closed_`
  // runs, and the window is deleted later. The caller gets nullptr.
  if (!loaded) {
    window->reject();
    window->deleteLater();
    return nullptr;
  }
  return ShowInFront(window);
}

}  // namespace pv
