#pragma once
// "Add Class Dates Globally": a range of classes and a first month; every class
// in the range that has students gets the weekly dates of that month and the
// next on its day of the week. Its opener stays disabled while it is open.
#include <QDialog>
#include <QPointer>

#include "attendance/AttendanceFiles.h"
#include "records/Session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace pv {

class frmGlobalDates : public QDialog {
  Q_OBJECT

 public:
  // Takes the class count afresh and disables `opener` until the window closes.
  // `held`: the opener's open CLASS.DAT and ATTEND.DAT, worked through.
  frmGlobalDates(Session& session, QWidget* opener, AttendanceFiles* held = nullptr);

  // cmdPrint ("O&k").
  void accept() override;

 protected:
  // Every way out clears the class date list and gives the opener back.
  void done(int result) override;

 private:
  Session& session_;
  QPointer<QWidget> opener_;
  AttendanceFiles* held_;
  QLineEdit* txtFrom_;
  QLineEdit* txtTo_;
  QListWidget* lstMonths_;
  QCheckBox* chkDates_;
};

// The attendance window's "Add Class Dates Globally": the read-only refusal and
// the help box first (nullptr when refused or cancelled); otherwise the window,
// shown and deleted when it closes.
frmGlobalDates* ShowGlobalDates(Session& session, QWidget* opener, AttendanceFiles* held = nullptr);

}  // namespace pv
