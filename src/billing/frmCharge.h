#pragma once
// The Post A Charge window: one charge at a time to one account, each posted
// through the posting service (the balance moved on the record as the file
// holds it, the ledger entry appended), the balance list shown again after it.
#include <QDialog>
#include <QPointer>
#include <functional>

#include "billing/AccountPosting.h"
#include "billing/IncomeCategories.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace pv {

class frmCharge : public QDialog {
  Q_OBJECT

 public:
  // Disables `opener` until the window closes; `closed` runs then (the
  // opener reads the account again).
  frmCharge(Session& session, const AccountRef& account, const IncomeCategoryTable& categories, QWidget* opener,
            std::function<void()> closed);

  // Reads the account again and fills the balance list; false when it is gone.
  bool loadAccount();
  // A double click on the balance list's line `row` (category row + 1).
  void chooseCategory(int row);
  void save();
  void showHelp();
  int chosenCategory() const { return category_; }

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showBalances();
  void amountLeft();

  Session& session_;
  AccountRef account_;
  IncomeCategoryTable categories_;
  AccountMoney money_;
  QPointer<QWidget> opener_;
  std::function<void()> closed_;
  Money amount_;
  int category_ = 0;

  QListWidget* lstBalances_;
  QLineEdit* txtAmount_;
  QLineEdit* txtMemo_;
  QLabel* lblDate_;
};

// Post A Charge for the account: refused in read-only access, and nothing
// opens without the categories or the account's record (nullptr); otherwise
// the window, shown and deleted when it closes.
frmCharge* ShowCharge(Session& session, const AccountRef& account, QWidget* opener, std::function<void()> closed);

}  // namespace pv
