#pragma once
// The Main Window. For now its caption, the school's name, Printer Setup and
// the student codes; the tool bar and the other commands come with the
// window's own work.
#include <QMainWindow>

#include "records/OsFile.h"
#include "records/Session.h"

class QLabel;

namespace pv {

class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmMain(Session& session, QWidget* parent = nullptr);

  // The first load, before the window is first shown: refuses a second copy of
  // the program on this workstation (the "Termination" box, then ProgramEnd).
  // Later calls do nothing.
  void load();
  bool loaded() const { return loaded_; }

  // The caption and the school's name from the active year and the settings.
  void loadCaptions();

  // File, "&Printer Setup": the system's print dialog, then the fonts read again.
  void printerSetup();
  // GoTo, "&Codes": the Student Codes window, refused in read-only access.
  void openCodes();

 private:
  Session& session_;
  // Held for the life of the window, that is of the program: marks this copy as
  // the one running on this workstation.
  InstanceLock instanceLock_;
  bool loaded_ = false;
  void buildMenus();
  QLabel* lblSchool_;
};

}  // namespace pv
