#pragma once
// The Change A Non Student Payment window: one non-student transaction, found
// by its number, changed or voided in its place. The change itself is
// ChangeNonStudentIncome's, which reads the record again under TRANS.DAT's
// lock before writing.
#include <QDialog>
#include <QPointer>
#include <functional>

#include "billing/NonStudentIncome.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pv {

class frmChangeNonStudPay : public QDialog {
  Q_OBJECT

 public:
  // Disables `opener` until the window closes; `closed` runs then.
  frmChangeNonStudPay(Session& session, const NonStudentCategoryTable& categories, const FoundNonStudent& found,
                      QWidget* opener, std::function<void()> closed);

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void save();
  void showHelp();
  bool categoryInUse(int row) const;

  Session& session_;
  NonStudentCategoryTable categories_;
  FoundNonStudent found_;
  QPointer<QWidget> opener_;
  std::function<void()> closed_;

  QListWidget* lstBalWindow_;
  QLineEdit* txtCheckAmnt_;
  QLineEdit* txtReference_;
  QLineEdit* txtMemo_;
  QLineEdit* txtPayment_;
};

frmChangeNonStudPay* ShowChangeNonStudentPayment(Session& session, const NonStudentCategoryTable& categories,
                                                 const FoundNonStudent& found, QWidget* opener,
                                                 std::function<void()> closed);

}  // namespace pv
