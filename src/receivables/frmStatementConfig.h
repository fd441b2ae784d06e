#pragma once
// The Statement Configuration window: the due date, the "Please Return . . ."
// line (a setting of the settings file), the previous date and balance line,
// the return address (Address.dat) and the statement date. Opened from the
// Accounts Receivable window, which stays disabled meanwhile.
#include <QDialog>

#include "receivables/frmAR.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace pv {

class frmStatementConfig : public QDialog {
  Q_OBJECT

 public:
  frmStatementConfig(Session& session, StatementSettings& settings, QWidget* parent);

  // Shown with the values as they stand; `opener` is enabled again on Esc.
  void openFrom(QWidget* opener);

  void setDueDate();
  void noDueDate();
  void setPleaseReturn(bool on);
  void setPreviousLine(bool on);
  void saveReturnAddress();
  void setStatementDate();
  void done(int result) override;

 private:
  void showValues();

  Session& session_;
  StatementSettings& settings_;
  QWidget* opener_ = nullptr;
  QTabWidget* tabs_;
  QLabel* lblDueDate_;
  QLineEdit* txtDueDate_;
  QCheckBox* chkPleaseReturn_;
  QCheckBox* chkPrevious_;
  QLineEdit* txtAddress1_;
  QLineEdit* txtAddress2_;
  QLineEdit* txtStatementDate_;
};

}  // namespace pv
