#pragma once
// The Main Window. For now its caption and the school's name; the tool bar,
// menus and commands come with the window's own work.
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

 private:
  Session& session_;
  // Held for the life of the window, that is of the program: marks this copy as
  // the one running on this workstation.
  InstanceLock instanceLock_;
  bool loaded_ = false;
  QLabel* lblSchool_;
};

}  // namespace pv
