// Pavolistra: wires the Qt implementations to the start-up pass and runs the
// event loop.
#include <QApplication>

#include "records/Clock.h"
#include "records/FileErrors.h"
#include "records/QtClipboard.h"
#include "records/QtDialogs.h"
#include "records/QtPrinter.h"
#include "records/Session.h"
#include "startup/CommandLine.h"
#include "startup/FirstRun.h"
#include "startup/QtStartupWindows.h"
#include "startup/Startup.h"
#include "startup/frmFonts.h"
#include "tools/QtHelpViewer.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pavolistra"));

  pv::SystemClock clock;
  pv::QtDialogs dialogs(clock);
  pv::Session session(dialogs, clock);
  pv::QtPrinter printer;
  pv::QtFontDialog fontDialog;
  session.printer = &printer;
  session.fontDialog = &fontDialog;
  pv::QtHelpViewer help(session);
  session.help = &help;
  pv::QtClipboard clipboard;
  session.clipboard = &clipboard;
  pv::QtStartupWindows windows;
  try {
    session.settingsPath = pv::SettingsPathFromCommandLine(argc, argv);
    pv::InstallIfMissing(session, pv::DefaultProgramFolder());
    pv::Main(session, windows);
  } catch (const pv::ProgramEnd& end) {
    // The box has been shown; the session's files close as it goes.
    return end.exitCode;
  }
  return app.exec();
}
