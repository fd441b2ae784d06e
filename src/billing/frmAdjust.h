#pragma once
// The Post An Adjustment window: a signed correction to one category of one
// account at a time, posted through the posting service as an "Adj " ledger
// entry, the balance list shown again after it.
#include <QDialog>
#include <QPointer>
#include <functional>

#include "billing/AccountPosting.h"
#include "billing/IncomeCategories.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace pv {

class frmAdjust : public QDialog {
  Q_OBJECT

 public:
  // Disables `opener` until the window closes; `closed` runs then.
  frmAdjust(Session& session, const AccountRef& account, const IncomeCategoryTable& categories, QWidget* opener,
            std::function<void()> closed);

  // Reads the account again and fills the balance list; false when it is gone.
  bool loadAccount();
  void save();

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showBalances();
  void refuse();

  Session& session_;
  AccountRef account_;
  IncomeCategoryTable categories_;
  AccountMoney money_;
  QPointer<QWidget> opener_;
  std::function<void()> closed_;

  QListWidget* lstBalances_;
  QLineEdit* txtAmount_;
  QLineEdit* txtMemo_;
};

// Post An Adjustment for the account: refused in read-only access, and
// nothing opens without the categories or the account's record (nullptr).
frmAdjust* ShowAdjust(Session& session, const AccountRef& account, QWidget* opener, std::function<void()> closed);

}  // namespace pv
