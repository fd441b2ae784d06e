#pragma once
// The Account Ledger window: an account's charges and payments with their
// totals, the balance panel, and the doors to posting, Change Status, Delete
// All Charges and the printout. It holds no file between the user's actions;
// a window it opens disables it, and closing that window reloads it.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <vector>

#include "billing/AccountLedger.h"
#include "billing/IncomeCategories.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSortFilterProxyModel;
class QTreeView;

namespace pv {

class LedgerRowsModel;

class frmAcctLedger : public QDialog {
  Q_OBJECT

 public:
  // Disables `opener` until the window closes; `closed` runs then (the opener
  // reads the account again).
  frmAcctLedger(Session& session, const AccountRef& account, QWidget* opener, std::function<void()> closed);

  // The activation: categories, charges, payments and panel read again; the
  // empty state when there is nothing. False when the account's record is gone.
  bool reload();
  void toggleBalances();
  void showHelp();
  void changeStatus();
  void printLedger();
  void postACharge();
  void postAPayment();
  void postAnAdjustment();
  void deleteAllCharges();
  void changePostingDate();

  const AccountLedger& ledger() const { return ledger_; }
  // How the record displays' income date lines follow a posting date set here.
  void setPostingDateShown(std::function<void()> shown) { postingDateShown_ = std::move(shown); }
  // The account's classes, for the equal split of a payment taken with "&Pay".
  void setClassNumbers(std::vector<std::int16_t> classNumbers) { classNumbers_ = std::move(classNumbers); }
  // How Change Status, a row's change and "&Pay" close the Accounts
  // Receivable window first, so that its figures are never left stale.
  void setReceivablesClose(std::function<void()> closeReceivables) {
    closeReceivables_ = std::move(closeReceivables);
  }

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showPanel(bool shown);
  void showTotals();
  void closeReceivables();

  Session& session_;
  AccountRef account_;
  QPointer<QWidget> opener_;
  std::function<void()> closed_;
  std::function<void()> postingDateShown_;
  std::function<void()> closeReceivables_;
  std::vector<std::int16_t> classNumbers_;
  IncomeCategoryTable categories_;
  AccountMoney money_;
  AccountLedger ledger_;

  LedgerRowsModel* model_;
  QSortFilterProxyModel* sorted_;
  QTreeView* lvLedger_;
  QLabel* lblEmpty_;
  QListWidget* lstBalances_;
  QLabel* lblTotalCharges_;
  QLabel* lblTotalPayments_;
  QLabel* lblBalance_;
  QLabel* lblIncDate_;
};

// The account ledger of the account, shown and deleted when it closes;
// nullptr when the categories or the account's record cannot be read.
frmAcctLedger* ShowAccountLedger(Session& session, const AccountRef& account, QWidget* opener,
                                 std::function<void()> closed);

}  // namespace pv
