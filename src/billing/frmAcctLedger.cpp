/*
 * Builds and drives the Account Ledger window. ShowAccountLedger constructs the window, shows it
 * and calls reload. reload reads the income categories and the account, fills ledger_ through
 * LoadAccountLedger and hands its rows to LedgerRowsModel behind a sorting proxy. Buttons and a
 * row's double click run their work under RunGuarded; every posting window they open gets reload
 * as its closing callback, so the ledger is read again when it closes. money_ holds the account's
 * figures for the balance panel and Change Status, and is replaced by what each posting returns.
 */
#include "billing/frmAcctLedger.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "billing/BillingHelpTopics.h"
#include "billing/LedgerPrintout.h"
#include "billing/MoneyMessages.h"
#include "billing/PostingCategories.h"
#include "billing/QtLedgerRows.h"
#include "billing/frmAdjust.h"
#include "billing/frmChangeCharge.h"
#include "billing/frmChangePayment.h"
#include "billing/frmCharge.h"
#include "billing/frmPayment.h"
#include "records/DisplayNames.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "startup/MainCommands.h"
#include "startup/QtProgramEnd.h"

namespace pv {
namespace {

constexpr int kWidthTwips = 9540;
constexpr int kHeightTwips = 5700;
constexpr int kListWithPanelTwips = 6730;
constexpr int kListAloneTwips = 9470;
constexpr const char* kChangeStatusTitle = "Change Category Status";

}  // namespace

// The window has no parent, so disabling the opener does not disable it as well.
frmAcctLedger::frmAcctLedger(Session& session, const AccountRef& account, QWidget* opener,
                             std::function<void()> closed)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      account_(account),
      opener_(opener),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("frmAcctLedger"));
  setWindowTitle(QStringLiteral("Account Ledger"));
  model_ = new LedgerRowsModel(this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  sorted_->setSortRole(LedgerRowsModel::kSortRole);
  lvLedger_ = new QTreeView(this);
  lvLedger_->setObjectName(QStringLiteral("ListView1"));
  lvLedger_->setModel(sorted_);
  lvLedger_->setRootIsDecorated(false);
  lvLedger_->setUniformRowHeights(true);
  lvLedger_->setSortingEnabled(true);
  // A sort column of -1 keeps the model's own order until the user clicks a header; the proxy then
  // sorts by kSortRole rather than by the shown text.
  lvLedger_->sortByColumn(-1, Qt::AscendingOrder);
  lvLedger_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvLedger_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvLedger_->header()->setSectionsClickable(true);
  // A double click on a charge or a payment opens it to be changed or removed.
  connect(lvLedger_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    // The view shows proxy rows, so the row is mapped back to the model, whose rows follow
    // ledger_.rows in order. A row outside that range is ignored.
    const int row = sorted_->mapToSource(index).row();
    if (row < 0 || row >= static_cast<int>(ledger_.rows.size())) return;
    const LedgerRow& chosen = ledger_.rows[static_cast<std::size_t>(row)];
    // The kind and number are taken as values, so the guarded work below does not refer into
    // ledger_.rows, which reload refills.
    const bool payment = chosen.payment;
    const std::int64_t number = chosen.number;
    RunGuarded(session_, [&] {
      // Here the Accounts Receivable window closes before the read-only check; in Change Status
      // the order is the other way round.
      closeReceivables();
      if (RefuseReadOnly(session_)) return;
      showPanel(false);
      if (payment)
        ShowChangePayment(session_, account_, number, this, [this] { reload(); });
      else
        ShowChangeCharge(session_, account_, number, this, [this] { reload(); });
    });
  });
  lblEmpty_ = NamedLabel(this, QStringLiteral("lblEmpty"),
                         QStringLiteral(" PVW can find no charges or payemnts for this ledger."));
  lblEmpty_->hide();
  lstBalances_ = new QListWidget(this);
  lstBalances_->setObjectName(QStringLiteral("lstBalances"));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSize(8);
  lstBalances_->setFont(fixed);
  lstBalances_->hide();
  // The filter is on the viewport, where mouse presses arrive, so a click anywhere in the panel
  // hides it.
  lstBalances_->viewport()->installEventFilter(this);
  lblTotalCharges_ = NamedLabel(this, QStringLiteral("lblTotalCharges"));
  lblTotalPayments_ = NamedLabel(this, QStringLiteral("lblTotalPayments"));
  lblBalance_ = NamedLabel(this, QStringLiteral("lblBalance"));
  lblIncDate_ = NamedLabel(this, QStringLiteral("lblIncDate"));
  lblIncDate_->setToolTip(QStringLiteral(" Double-Click Here To Set The Income Date "));
  // A double click on the income date label is caught in eventFilter and opens changePostingDate.
  lblIncDate_->installEventFilter(this);

  auto* buttons = new QHBoxLayout;
  auto button = [&](int index, const QString& caption, const QString& tip, void (frmAcctLedger::*command)()) {
    const std::string name = "cmdMenu" + std::to_string(index);
    QPushButton* b = CommandButton(this, name.c_str(), caption, tip);
    // Each command runs under RunGuarded; the pointer-to-member lets one lambda serve every
    // button.
    if (command)
      connect(b, &QPushButton::clicked, this, [this, command] { RunGuarded(session_, [&] { (this->*command)(); }); });
    // The payment and adjustment windows come with their own work.
    b->setEnabled(command != nullptr);
    buttons->addWidget(b);
    return b;
  };
  // Button indices skip 2, so no cmdMenu2 exists.
  button(0, QStringLiteral("&Balances"), QStringLiteral(" Show / Hide The Balances "), &frmAcctLedger::toggleBalances);
  button(1, QStringLiteral("?"), QStringLiteral(" Help "), &frmAcctLedger::showHelp);
  button(3, QStringLiteral("Change &Status"), QStringLiteral(" Change A Category Status "),
         &frmAcctLedger::changeStatus);
  button(4, QStringLiteral("Prin&t"), QStringLiteral(" Print The Ledger "), &frmAcctLedger::printLedger);
  button(5, QStringLiteral("&Charge"), QStringLiteral(" Post A Charge "), &frmAcctLedger::postACharge);
  button(6, QStringLiteral("&Pay"), QStringLiteral(" Post A Payment "), &frmAcctLedger::postAPayment);
  button(7, QStringLiteral("&Adjust"), QStringLiteral(" Make An Adjustment "), &frmAcctLedger::postAnAdjustment);
  button(8, QStringLiteral("&Delete All Charges"), QStringLiteral(" Delete All Charges "),
         &frmAcctLedger::deleteAllCharges);
  buttons->addStretch();
  QPushButton* esc = CommandButton(this, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  esc->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(esc, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(esc);

  auto* lists = new QHBoxLayout;
  lists->addWidget(lvLedger_, 1);
  // The list and the empty label share one stretch slot; reload shows exactly one of the two.
  lists->addWidget(lblEmpty_, 1);
  lists->addWidget(lstBalances_);
  auto* totals = new QHBoxLayout;
  for (QLabel* label : {lblTotalCharges_, lblTotalPayments_, lblBalance_}) totals->addWidget(label);
  totals->addStretch();
  totals->addWidget(lblIncDate_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(totals);
  layout->addLayout(buttons);
  resize(TwipsToPixels(kWidthTwips, logicalDpiX()), TwipsToPixels(kHeightTwips, logicalDpiY()));
  // The window is disabled only after it is fully built; done enables it again.
  PlaceOnScreen(this, -840);
  if (opener_) opener_->setEnabled(false);
}

bool frmAcctLedger::reload() {
  const std::optional<IncomeCategoryTable> categories = LoadIncomeCategories(session_, "Activate frmAcctLedger");
  // Missing categories or an account that cannot be read leave the window untouched and return
  // false. Only AccountGone also tells the user.
  if (!categories) return false;
  categories_ = *categories;
  const Posted read = ReadAccount(session_, "Activate frmAcctLedger", account_);
  if (read.outcome == PostingOutcome::AccountGone) MsgAccountGone(session_);
  if (read.outcome != PostingOutcome::Posted) return false;
  money_ = read.money;
  setWindowTitle(ToQString("Account Ledger of " + NameInDisplayOrder(money_.storedName)));
  // The label is blank when the posting date is today and shows the date only when it differs;
  // changePostingDate uses the same rule.
  lblIncDate_->setText(session_.postingDate == session_.clock.today()
                           ? QString()
                           : ToQString("Income Date\n" + FormatMmmDdYyyy(session_.postingDate)));
  session_.dialogs.setBusyPointer(true);
  LoadAccountLedger(session_, account_, ledger_);
  // The category names are passed along so the model can label each row's category.
  model_->setRows(ledger_, NameLinesOf(categories_));
  session_.dialogs.setBusyPointer(false);
  for (int c = 0; c < kLedgerColumns; ++c) lvLedger_->resizeColumnToContents(c);
  showTotals();
  // An open balance panel is rebuilt from the new money_, so it does not show figures from before
  // the posting.
  if (lstBalances_->isVisible()) showPanel(true);
  lvLedger_->setVisible(!ledger_.empty());
  lblEmpty_->setVisible(ledger_.empty());
  if (ledger_.empty())
    session_.dialogs.show({"Income Information", {"There are no transactions to display."}, Buttons::Ok});
  return true;
}

void frmAcctLedger::showTotals() {
  lblTotalCharges_->setText(ToQString("Total Charges " + FormatCurrency(ledger_.totalCharges)));
  lblTotalPayments_->setText(ToQString("Total Payments " + FormatCurrency(ledger_.totalPayments)));
  lblBalance_->setText(ToQString("Balance " + FormatCurrency(ledger_.balance())));
}

void frmAcctLedger::showPanel(bool shown) {
  if (shown) {
    lstBalances_->clear();
    // LoadBalances builds the panel's text from the category names and money_; the list is cleared
    // first so lines are not doubled.
    for (const std::string& line : LoadBalances(NameLinesOf(categories_), money_).lines)
      lstBalances_->addItem(ToQString(line));
    // The width is 9470 minus 6730, or 2740 twips, converted at the window's horizontal DPI.
    lstBalances_->setFixedWidth(TwipsToPixels(kListAloneTwips - kListWithPanelTwips, logicalDpiX()));
  }
  lstBalances_->setVisible(shown);
}

void frmAcctLedger::toggleBalances() { showPanel(!lstBalances_->isVisible()); }

void frmAcctLedger::closeReceivables() {
  if (closeReceivables_) closeReceivables_();
}

void frmAcctLedger::showHelp() {
  if (session_.help) session_.help->show(kAccountLedgerHelp);
}

void frmAcctLedger::changeStatus() {
  if (RefuseReadOnly(session_)) return;
  closeReceivables();
  showPanel(true);
  const std::optional<std::string> typed =
      session_.dialogs.input({"Enter the Category Number of the category\r\nwhose status you wish to change.",
                              "Change A Category Status"});
  if (!typed || typed->empty()) return;
  int category = 0;
  try {
    std::size_t used = 0;
    // stoi accepts leading spaces, but the used-length check turns trailing text into 0. Example:
    // "12" gives 12, "12a" gives 0, and 0 is refused below.
    category = std::stoi(*typed, &used);
    if (used != typed->size()) category = 0;
  } catch (const std::exception&) {
    category = 0;
  }
  // The number must lie from 1 to kLastCategory and name an active category.
  if (category < 1 || category > kLastCategory || !CategoryOf(categories_, category).active()) {
    MsgBadCategory(session_);
    return;
  }
  const char status = money_.status[static_cast<std::size_t>(category)];
  // Only a balance due or a credit balance asks first, because only those lose money when the
  // status changes.
  if (status == kBalanceDue || status == kCreditBalance) {
    const std::vector<std::string> lines =
        account_.kind == AccountKind::Student
            ? std::vector<std::string>{"Category " + std::to_string(category) + " shows a balance.", "",
                                       "Changing the status", "will eliminate the balance.", "", "Continue anyway?"}
            : std::vector<std::string>{"This currently shows a balance.", "",
                                       "Changing the status will eliminate the balance!", "", "Continue anyway?"};
    if (session_.dialogs.show({kChangeStatusTitle, lines, Buttons::YesNo}) != Answer::Yes) return;
  }
  const std::optional<std::string> letter = session_.dialogs.input(
      {"Current status is " + StatusName(status) +
           "\r\n\r\nEnter:\r\n        P  for Paid   (Paid)\r\n        Z  for Zero   ($0.00)\r\n"
           "        V  for Natural State   (-0-)",
       kChangeStatusTitle});
  // A cancelled prompt or any answer other than a single character becomes '\0', which the test
  // below refuses with a beep. A lowercase letter is accepted after toupper.
  const char chosen = letter && letter->size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>((*letter)[0]))) : '\0';
  if (chosen != kPaid && chosen != kZeroBalance && chosen != kNaturalState) {
    session_.dialogs.beep();
    return;
  }
  const Posted posted = ChangeCategoryStatus(session_, account_, category, chosen);
  if (posted.outcome == PostingOutcome::AccountGone) MsgAccountGone(session_);
  if (posted.outcome != PostingOutcome::Posted) return;
  // Only money_ is updated here; ledger_ and the totals are not read again.
  money_ = posted.money;
  if (account_.kind == AccountKind::Student) {
    // A student account shows the panel with the new status; a family account hides it.
    showPanel(true);
    session_.dialogs.show({" Done ",
                           {"The status has been changed.", "", "Exit the ledger; then re-enter it; then click Balances.",
                            "You should see that the status has been changed."},
                           Buttons::Ok});
  } else {
    showPanel(false);
  }
}

void frmAcctLedger::printLedger() {
  // If printing fails or is cancelled, the window stays open. A finished printout closes it
  // through reject.
  if (!PrintAccountLedger(session_, LedgerPrintTitle(account_, money_.storedName), ledger_, NameLinesOf(categories_)))
    return;
  MsgOperationComplete(session_);
  reject();
}

void frmAcctLedger::postACharge() {
  if (RefuseReadOnly(session_)) return;
  showPanel(false);
  ShowCharge(session_, account_, this, [this] { reload(); });
}

void frmAcctLedger::postAPayment() {
  if (RefuseReadOnly(session_)) return;
  showPanel(false);
  closeReceivables();
  // classNumbers_ lets the payment window split a payment evenly over the account's classes; it is
  // empty unless setClassNumbers was called.
  ShowPayment(session_, account_, classNumbers_, this, [this] { reload(); });
}

void frmAcctLedger::postAnAdjustment() {
  if (RefuseReadOnly(session_)) return;
  showPanel(false);
  ShowAdjust(session_, account_, this, [this] { reload(); });
}

void frmAcctLedger::deleteAllCharges() {
  if (RefuseReadOnly(session_)) return;
  session_.dialogs.beep();
  // The question defaults to No, so pressing Enter keeps the charges.
  const Answer sure = session_.dialogs.show(
      {"Delete All Charges",
       {"This will remove ALL of the posted charges from this ledger.",
        "As a result of the operation, there will be no charges listed on the ledger.", "",
        "Are you sure that this is what you want to do?"},
       Buttons::YesNo,
       Icon::Question,
       Answer::No});
  if (sure != Answer::Yes) return;
  const Posted posted = DeleteAllCharges(session_, account_);
  if (posted.outcome == PostingOutcome::AccountGone) MsgAccountGone(session_);
  if (posted.outcome != PostingOutcome::Posted) return;
  money_ = posted.money;
  // The ledger is read again before the window closes, so the closing callback and anything
  // reading ledger() see the account without its charges.
  LoadAccountLedger(session_, account_, ledger_);
  model_->setRows(ledger_, NameLinesOf(categories_));
  showTotals();
  MsgOperationComplete(session_);
  reject();
}

void frmAcctLedger::changePostingDate() {
  GetPostingDate(session_);
  // This runs before the label changes so other record displays can follow the new posting date.
  if (postingDateShown_) postingDateShown_();
  lblIncDate_->setText(session_.postingDate == session_.clock.today()
                           ? QString()
                           : ToQString("Income Date\n" + FormatMmmDdYyyy(session_.postingDate)));
}

bool frmAcctLedger::eventFilter(QObject* watched, QEvent* event) {
  // Returning true consumes the event, so the label and the list see neither the double click nor
  // the press.
  if (watched == lblIncDate_ && event->type() == QEvent::MouseButtonDblClick) {
    RunGuarded(session_, [this] { changePostingDate(); });
    return true;
  }
  if (watched == lstBalances_->viewport() && event->type() == QEvent::MouseButtonPress) {
    showPanel(false);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmAcctLedger::done(int result) {
  // QPointer makes this test false if the opener was destroyed while this window was open.
  if (opener_) opener_->setEnabled(true);
  // The callback runs under RunGuarded, so an error it raises is handled there instead of leaving
  // done unfinished.
  if (closed_) RunGuarded(session_, closed_);
  QDialog::done(result);
}

frmAcctLedger* ShowAccountLedger(Session& session, const AccountRef& account, QWidget* opener,
                                 std::function<void()> closed) {
  auto* window = new frmAcctLedger(session, account, opener, std::move(closed));
  // The window is shown before reload, so the empty-ledger message appears over it.
  ShowInFront(window);
  bool loaded = false;
  RunGuarded(session, [&] { loaded = window->reload(); });
  if (!loaded) {
    // close on a shown QDialog goes through reject and so through done, which enables the opener
    // again and runs the closed callback.
    window->close();
    return nullptr;
  }
  return window;
}

}  // namespace pv
