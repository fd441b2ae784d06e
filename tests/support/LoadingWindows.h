#pragma once
// What start-up asks of the hidden record displays, done as their loads do it
// (the classes, the student and family tables, the default codes), without
// the windows.
#include "classes/ClassFile.h"
#include "records/DataFiles.h"
#include "records/FamilyLookup.h"
#include "startup/Startup.h"
#include "tools/Codes.h"

namespace pv::test {

class LoadingWindows : public StartupWindows {
 public:
  void loadStudentDisplay(Session& session) override {
    ReadAllClasses(session, "Form Load frmSRD");
    RebuildStudentTables(session);
    WriteDefaultCodes(session, "Form Load frmSRD");
    LoadCodeTable(session, "Form Load frmSRD");
    session.dialogs.progress().close();
  }
  void loadFamilyDisplay(Session& session) override { LoadFamilyTables(session); }
  void showReminderOverMainWindow(Session&) override {}
  void showMainWindow(Session&) override { mainWindowShown = true; }
  bool mainWindowShown = false;
};

}  // namespace pv::test
