#pragma once
// The Enter A Payment window: one payment from one account, allocated over
// the balance list's categories. The window arranges the controls and
// forwards their events to PaymentEntry, which does the work and asks the
// questions; TRANS.DAT is held from opening to closing.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "billing/PaymentEntry.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace pv {

class frmPayment : public QDialog {
  Q_OBJECT

 public:
  // Disables `opener` until the window closes; `closed` runs then.
  frmPayment(Session& session, const AccountRef& account, const IncomeCategoryTable& categories,
             std::vector<std::int16_t> classNumbers, QWidget* opener, std::function<void()> closed);
  ~frmPayment() override;

  // Reads the account and holds TRANS.DAT; false when either failed.
  bool start();
  PaymentEntry& entry() { return *entry_; }

  void done(int result) override;
  void reject() override;  // "Esc" and the window's close: the unallocated warning first

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void follow(PaymentStep step);
  void show(PaymentStep step);
  void showAccount();
  void showMethod();
  void save();
  void closeRecorded();

  Session& session_;
  std::unique_ptr<PaymentEntry> entry_;
  IncomeCategoryTable categories_;
  QPointer<QWidget> opener_;
  std::function<void()> closed_;
  bool closing_ = false;

  QRadioButton* optCheck_;
  QRadioButton* optCash_;
  QRadioButton* optCharge_;
  QComboBox* cboCharge_;
  QLabel* lblTotal_;
  QLineEdit* txtCheckAmnt_;
  QLineEdit* txtReference_;
  QLineEdit* txtMemo_;
  QLineEdit* txtPayment_;
  QLabel* lblTransNum_;
  QLabel* lblRemaining_;
  QListWidget* lstBalWindow_;
  QLabel* lblBalance_;
  QLabel* lblIncDate_;
  QLabel* label3_;
  QPushButton* cmdSave_;
  QPushButton* cmdEsc_;
};

// Enter A Payment for the account: refused in read-only access, and nothing
// opens without the categories, the account's record or TRANS.DAT (nullptr);
// otherwise the window, shown and deleted when it closes. `classNumbers`:
// the account's classes, for the equal split.
frmPayment* ShowPayment(Session& session, const AccountRef& account, std::vector<std::int16_t> classNumbers,
                        QWidget* opener, std::function<void()> closed);

}  // namespace pv
