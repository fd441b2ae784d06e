#pragma once
// The Change A Posted Charge window, opened from a double click on a charge
// in the account ledger: the charge's amount, memo, category and date
// changed, or the charge removed (an amount of 0), through the corrections
// of billing/Corrections.h.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>

#include "billing/AccountPosting.h"
#include "billing/IncomeCategories.h"
#include "billing/LedgerEntry.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace pv {

class frmChangeCharge : public QDialog {
  Q_OBJECT

 public:
  frmChangeCharge(Session& session, const AccountRef& account, const IncomeCategoryTable& categories,
                  std::int64_t entryNumber, QWidget* opener, std::function<void()> closed);

  // Reads the account and entry n; false when either is gone.
  bool load();
  void save();

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showBalances();
  void refuse();
  void showDateLine();

  Session& session_;
  AccountRef account_;
  IncomeCategoryTable categories_;
  std::int64_t entryNumber_;
  LedgerEntry opened_;
  AccountMoney money_;
  std::optional<DayNumber> newDate_;
  int category_ = 0;
  QPointer<QWidget> opener_;
  std::function<void()> closed_;

  QListWidget* lstBalances_;
  QLineEdit* txtAmount_;
  QLineEdit* txtMemo_;
  QLabel* lblDate_;
};

// Change A Posted Charge for entry `entryNumber`: refused in read-only access;
// nullptr when the account or the entry cannot be read.
frmChangeCharge* ShowChangeCharge(Session& session, const AccountRef& account, std::int64_t entryNumber,
                                  QWidget* opener, std::function<void()> closed);

}  // namespace pv
