#pragma once
// The access dialog, shown once as the Main Window first loads: a Level 1
// password gives read access, a Level 2 password read and write access; Esc or
// a second wrong entry ends the program.
#include <QDialog>
#include <optional>

#include "startup/AccessCheck.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pv {

class frmPassWord : public QDialog {
  Q_OBJECT

 public:
  // Reads JEC.DAT.
  explicit frmPassWord(Session& session, QWidget* parent = nullptr);

  // The level given, once the entry has been checked as good.
  std::optional<AccessLevel> level() const { return level_; }
  // True when the dialog closed because the program is to end.
  bool programEnds() const { return programEnds_; }

  // The entry checked as the cursor leaves the box.
  void checkEntry();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;  // the cancel key: "Esc"
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void take(CheckResult result);
  void endProgram();

  Session& session_;
  AccessCheck check_;
  QLineEdit* txtEntry_;
  QLabel* lblLevel_;
  QPushButton* cmdEsc_;
  std::optional<AccessLevel> level_;
  bool programEnds_ = false;
  bool checking_ = false;
  bool closing_ = false;
  bool placed_ = false;
};

// Shows the access dialog modally. Sets the session's access mode, or, when the
// user chose Esc or failed twice, throws ProgramEnd once the dialog has closed.
void AskAccessLevel(Session& session);

}  // namespace pv
