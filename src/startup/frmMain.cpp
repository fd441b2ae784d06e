#include "startup/frmMain.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include "records/FileErrors.h"
#include "records/QtPrinter.h"
#include "records/QtText.h"
#include "startup/CommandLine.h"
#include "startup/PrintFonts.h"
#include "startup/QtProgramEnd.h"
#include "startup/Startup.h"
#include "tools/frmCode.h"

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
  buildMenus();
  resize(800, 600);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  loadCaptions();
}

void frmMain::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* setup = file->addAction(QStringLiteral("&Printer Setup"), this, &frmMain::printerSetup);
  setup->setObjectName(QStringLiteral("mnuPrinterSetup"));
  QMenu* goTo = menuBar()->addMenu(QStringLiteral("&GoTo"));
  goTo->setObjectName(QStringLiteral("mnuGoTo"));
  QAction* codes = goTo->addAction(QStringLiteral("&Codes"), this, &frmMain::openCodes);
  codes->setObjectName(QStringLiteral("mnuCodes"));
}

void frmMain::printerSetup() {
  RunGuarded(session_, [&] {
    if (auto* printer = dynamic_cast<QtPrinter*>(session_.printer)) printer->setup(this);
    GetFonts(session_);
  });
}

void frmMain::openCodes() {
  RunGuarded(session_, [&] { ShowCodes(session_, this); });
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
