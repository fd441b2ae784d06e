#pragma once
// The Main Window: the program's hub for the whole run. A tool bar and menus
// open the working windows (the Main Window stays disabled while one is open),
// choose the active year and Location, set the posting date and the alarm
// clock, and end the program.
#include <QMainWindow>
#include <functional>
#include <optional>

#include "records/DateInput.h"
#include "records/OsFile.h"
#include "records/Session.h"

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTimer;
class QToolBar;

namespace pv {

class StartupWindows;

class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  // `windows` reloads the record displays after a change of year or Location;
  // `askAccessLevel` is the access dialog of the first load.
  frmMain(Session& session, StartupWindows& windows, std::function<void(Session&)> askAccessLevel,
          QWidget* parent = nullptr);

  // The first load: refuses a second copy of the program on this workstation,
  // shows the window, asks for the access level, reports it, and clears the
  // classes of temporarily deleted students. Later calls do nothing.
  void load();
  bool loaded() const { return loaded_; }

  std::optional<TimeOfDay> alarmTime() const { return alarm_; }

  // The commands, as the menus, the tool bar and the label clicks call them.
  void changeActiveLocation();
  void changeActiveYear();
  void printerSetup();
  void refresh();
  void exitProgram();
  void showHelpTopic(int first, int last, const char* title);
  void showAbout();
  void showPracticeYearHelp();
  void alarmClock();
  void openClasses();
  void openCodes();
  void openPosting();
  // Refused in read-only access; this window disabled until it closes.
  void nonStudentIncome();
  void studentRecordDisplay();
  void familyRecordDisplay();
  // Needs students: the Lists window, this window disabled meanwhile.
  void lists();
  // Needs students: the Query window, this window disabled meanwhile.
  void query();
  // With students: the Print Labels window, this window disabled meanwhile, then the warning.
  void labels();
  // Needs students: the attendance window, this window disabled meanwhile.
  void attendance();
  // With income transactions: the apportionment window, this window disabled meanwhile.
  void apportion();
  void ledgers();
  // With students: the Accounts Receivable window, this window disabled meanwhile.
  void receivables();
  void openReminder();
  void setRegistrationNumbers();
  void postingDate();
  void systemDateAndTime();
  void recital();
  // The 10-second tick: the date line, and the alarm when its time has come.
  void tick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildToolBar();
  void buildMenus();
  QWidget* buildLabels();
  QAction* addCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                      void (frmMain::*command)());
  QAction* addFutureCommand(QMenu* menu, const char* name, const QString& caption,
                            const QKeySequence& shortcut = {});
  void setCaptions();
  void setAccessLabels();
  void setAlarmLabel(bool afterAlarm = false);
  void placeAndShow();
  // Steps 3 to 7 of a load; `reload` after a change of year or Location.
  void loadWindow(bool reload);
  void reloadAfterChange();
  void showChoiceList(QListWidget* list, const std::vector<std::string>& lines);
  void takeChoice(QListWidget* list);
  void endChoice(QListWidget* list);
  bool choosing() const;
  void run(const std::function<void()>& command);

  Session& session_;
  StartupWindows& windows_;
  std::function<void(Session&)> askAccessLevel_;
  // Held for the life of the window, that is of the program: marks this copy as
  // the one running on this workstation.
  InstanceLock instanceLock_;
  bool loaded_ = false;
  bool ending_ = false;
  bool helpMenuReopening_ = false;
  std::optional<TimeOfDay> alarm_;

  QToolBar* toolBar_ = nullptr;
  QMenu* mnuFile_ = nullptr;
  QMenu* mnuGoTo_ = nullptr;
  QAction* mnuPracticeHelp_ = nullptr;
  QLabel* lblDateTime_ = nullptr;
  QLabel* lblHeading_ = nullptr;
  QWidget* picMain_ = nullptr;
  QLabel* lblAccess_ = nullptr;
  QLabel* lblAlarm_ = nullptr;
  QLabel* lblCreditCard_ = nullptr;
  QLabel* lblSchool_ = nullptr;
  QLabel* lblBottom_ = nullptr;
  QListWidget* lstLocations_ = nullptr;
  QListWidget* lstYears_ = nullptr;
  QTimer* timer_ = nullptr;
};

}  // namespace pv
