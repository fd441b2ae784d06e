#pragma once
// The Change A Payment window, opened from a double click on a payment in
// the account ledger: the payment's total, reference, memo, amount, category
// and date changed, or the payment voided (an amount of 0), through the
// corrections of billing/Corrections.h.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>

#include "billing/AccountPosting.h"
#include "billing/IncomeCategories.h"
#include "billing/TransactionRecord.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace pv {

class frmChangePayment : public QDialog {
  Q_OBJECT

 public:
  frmChangePayment(Session& session, const AccountRef& account, const IncomeCategoryTable& categories,
                   std::int64_t number, QWidget* opener, std::function<void()> closed);

  // Reads the account and transaction n; false when either is gone or the
  // transaction is not this account's.
  bool load();
  void save();

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showBalances();
  void refuse();
  void showDateLine();
  void chooseCategory(int category);

  Session& session_;
  AccountRef account_;
  IncomeCategoryTable categories_;
  std::int64_t number_;
  TransactionRecord opened_;
  AccountMoney money_;
  std::optional<DayNumber> newDate_;
  int category_ = 0;
  QPointer<QWidget> opener_;
  std::function<void()> closed_;

  QListWidget* lstBalances_;
  QLineEdit* txtTotal_;
  QLineEdit* txtReference_;
  QLineEdit* txtMemo_;
  QLineEdit* txtAmount_;
  QLabel* lblDate_;
};

// Change A Payment for transaction `number`: refused in read-only access;
// nullptr when the account or the payment cannot be read.
frmChangePayment* ShowChangePayment(Session& session, const AccountRef& account, std::int64_t number,
                                    QWidget* opener, std::function<void()> closed);

}  // namespace pv
