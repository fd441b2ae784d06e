#pragma once
// The Print Adjustment window: the vertical and horizontal print corrections,
// each picked from -8 to 8. Opened by a report window, which stays disabled
// until it closes.
#include <QDialog>
#include <QPointer>
#include <string>

#include "records/Session.h"

class QListWidget;

namespace pv {

class frmNudge : public QDialog {
  Q_OBJECT

 public:
  // `reportKey` names the window that opened it ("L", "AR", "C", "Lists",
  // "Class", "Portion", "Audit", "Attend", "AttendRoster", "Main"); `opener` is
  // that window, disabled until this one closes.
  frmNudge(Session& session, std::string reportKey, QWidget* opener);

  const std::string& reportKey() const { return reportKey_; }

 protected:
  // O&k and the close box alike: the highlighted numbers become the
  // adjustments (0 where none is highlighted) and the opener is enabled again.
  void done(int result) override;

 private:
  Session& session_;
  std::string reportKey_;
  QPointer<QWidget> opener_;
  QListWidget* vList_;
  QListWidget* hList_;
};

// The window, shown and deleted when it closes.
frmNudge* ShowNudge(Session& session, std::string reportKey, QWidget* opener);

}  // namespace pv
