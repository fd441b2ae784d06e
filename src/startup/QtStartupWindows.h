#pragma once
// The windows start-up hands its work to.
#include <functional>
#include <QPointer>
#include <memory>

#include "records/DisplayDoors.h"
#include "startup/Startup.h"

namespace pv {

class frmMain;
class frmReminder;
class frmFRD;
class frmLists;
class frmQuery;
class frmAttend;
class frmApportion1;
class frmAuditLedgers;
class frmAR;
class frmSRD;

class QtStartupWindows : public StartupWindows {
 public:
  QtStartupWindows();
  ~QtStartupWindows() override;

  void loadStudentDisplay(Session& session) override;
  void showStudentDisplay(Session& session) override;
  void loadFamilyDisplay(Session& session) override;
  void showFamilyDisplay(Session& session) override;
  void showLists(Session& session, char from) override;
  void showQuery(Session& session, char from) override;
  void showAttendance(Session& session, char from, std::int16_t student) override;
  void showApportion(Session& session, char from) override;
  void showLedgers(Session& session, char from) override;
  void showReceivables(Session& session, char from) override;
  void closeReceivables() override;
  void showReminderOverMainWindow(Session& session) override;
  void showMainWindow(Session& session) override;

  // The Main Window once shown; null before.
  frmMain* mainWindow() const { return main_.get(); }
  // The Student Record Display once loaded; null before.
  frmSRD* studentDisplay() const { return srd_.get(); }
  // The Family Record Display once loaded; null before.
  frmFRD* familyDisplay() const { return frd_.get(); }
  // The Lists window once opened; null before.
  frmLists* listsWindow() const { return lists_.get(); }
  // The Query window once opened; null before.
  frmQuery* queryWindow() const { return query_.get(); }
  // The attendance window once opened; null before.
  frmAttend* attendanceWindow() const { return attend_.get(); }
  // The apportionment window once opened; null before.
  frmApportion1* apportionWindow() const { return apportion_.get(); }
  // The audits and ledgers window once opened; null before.
  frmAuditLedgers* ledgersWindow() const { return ledgers_.get(); }
  // The Accounts Receivable window once opened; null before.
  frmAR* receivablesWindow() const { return receivables_.get(); }

  // The access dialog the Main Window's first load shows (tests set their own).
  std::function<void(Session&)> askAccessLevel;

 private:
  frmMain& mainWindowFor(Session& session);
  void backToMainWindow();
  DisplayDoors displayDoors();
  // Each record display leads to the other.
  void connectDisplays();
  std::unique_ptr<frmMain> main_;
  std::unique_ptr<frmSRD> srd_;
  std::unique_ptr<frmFRD> frd_;
  std::unique_ptr<frmLists> lists_;
  std::unique_ptr<frmQuery> query_;
  std::unique_ptr<frmAttend> attend_;
  std::unique_ptr<frmApportion1> apportion_;
  std::unique_ptr<frmAuditLedgers> ledgers_;
  std::unique_ptr<frmAR> receivables_;
  Session* session_ = nullptr;  // the one the record displays were loaded with
  QPointer<frmReminder> reminder_;
};

}  // namespace pv
