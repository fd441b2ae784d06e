#pragma once
// The Enter A Non Student Payment window: one payment allocated over the ten
// non-student categories. The window arranges the controls and forwards their
// events to NonStudentPayment, which does the work and asks the questions.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

#include "billing/NonStudentIncome.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace pv {

class frmNonStudPay : public QDialog {
  Q_OBJECT

 public:
  // Disables `opener` until the window closes; `closed` runs then.
  frmNonStudPay(Session& session, const NonStudentCategoryTable& categories, QWidget* opener,
                std::function<void()> closed);
  ~frmNonStudPay() override;

  // Holds TRANS.DAT; false when that failed.
  bool start();
  NonStudentPayment& payment() { return *payment_; }

  void done(int result) override;
  void reject() override;  // "Esc" and the window's close: the unallocated warning first

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void follow(NonStudentStep step);
  void showCounts();
  void showMethod();
  void save();
  void closeRecorded();

  Session& session_;
  std::unique_ptr<NonStudentPayment> payment_;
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
  QLabel* lblIncDate_;
  QLabel* label3_;
  QPushButton* cmdSave_;
  QPushButton* cmdEsc_;
};

// The window over `opener`, shown and deleted when it closes; nullptr when
// TRANS.DAT could not be taken.
frmNonStudPay* ShowNonStudentPayment(Session& session, const NonStudentCategoryTable& categories, QWidget* opener,
                                     std::function<void()> closed);

// The ten lines of the payment and change windows in a fixed font.
QListWidget* NonStudentListWidget(QWidget* parent, const NonStudentCategoryTable& categories);

}  // namespace pv
