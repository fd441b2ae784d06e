#include "startup/frmMain.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "records/FileErrors.h"
#include "records/QtText.h"
#include "startup/CommandLine.h"
#include "startup/Startup.h"

namespace pv {

frmMain::frmMain(Session& session, QWidget* parent) : QMainWindow(parent), session_(session) {
  setObjectName(QStringLiteral("frmMain"));
  lblSchool_ = new QLabel(this);
  lblSchool_->setObjectName(QStringLiteral("lblSchool"));
  lblSchool_->setAlignment(Qt::AlignCenter);
  lblSchool_->setTextFormat(Qt::PlainText);
  QFont font = lblSchool_->font();
  font.setPointSize(18);
  font.setBold(true);
  lblSchool_->setFont(font);
  setCentralWidget(lblSchool_);
  resize(800, 600);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  loadCaptions();
}

void frmMain::loadCaptions() {
  setWindowTitle(QStringLiteral("Pavolistra Network Version, for ") + ToQString(session_.yearName()) +
                 QStringLiteral(", Location ") + QString::number(session_.locationNumber()));
  lblSchool_->setText(ToQString(session_.settings.schoolName));
}

void frmMain::load() {
  if (loaded_) return;
  bool refused = false;
  try {
    refused = !instanceLock_.acquire(InstanceLockPath());
  } catch (const FileError&) {
    // No place for the lock file: a second copy cannot be told apart, so run.
  }
  if (refused) {
    QCoreApplication::setApplicationName(QStringLiteral("... duplicate instance."));
    EndSecondCopy(session_);
  }
  loaded_ = true;
  loadCaptions();
}

}  // namespace pv
