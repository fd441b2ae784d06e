#pragma once
// The Classes window: one class at a time, by class number, with the commands
// that create, change, close and reopen, empty and delete classes. Its opener
// (the Main Window) stays disabled while it is open.
#include <QDialog>
#include <QPointer>

#include "classes/ClassMaintenance.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pv {

class frmClasses : public QDialog {
  Q_OBJECT

 public:
  // Shows class 1 when there are classes, and disables `opener` until the
  // window closes.
  frmClasses(Session& session, QWidget* opener);

  // The commands of the buttons and menu entries.
  void newClass();
  void saveClass();
  void deleteClass();
  void closeClass();
  void emptyClass();
  void goToClass();
  void previousClass();
  void nextClass();
  void showInformation();
  void addStudentsToaClass();
  void listClasses();
  void enterMeasurements();

 public slots:
  // Esc and the close box: during a New, only cancels it.
  void reject() override;

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenu();
  void showState();
  void showEntry(const ClassEntry& entry);
  ClassEntry entry() const;
  void showDateTime();
  void showRefreshNotice();
  // Every command on or off; Enter Measurements stays on.
  void setCommandsEnabled(bool enabled);
  void showEmptyFile();
  // The Day box's shortcut keys. True when the key was taken.
  bool dayKey(QKeyEvent* key);
  // The test of the Time, Length or Amount box as the cursor leaves it. False
  // when refused: the box shows the class as stored and keeps the cursor.
  bool leaveCheckedBox(QLineEdit* box);
  // Puts a refused box back as the class is stored, the cursor in it.
  void restoreBox(QLineEdit* box);
  void run(void (frmClasses::*command)());

  Session& session_;
  QPointer<QWidget> opener_;
  ClassWindowState state_;
  // A checked box refused its text as the cursor left it for a button: that
  // click does nothing.
  bool boxRefused_ = false;

  QLineEdit* txtDay_;
  QLineEdit* txtTime_;
  QLineEdit* txtDescription_;
  QLineEdit* txtTeacher_;
  QLineEdit* txtStudio_;
  QLineEdit* txtLength_;
  QLineEdit* txtAmount_;
  QLabel* lblClassNumber_;
  QLabel* lblStudents_;
  QLabel* lblDateTime_;
  QLabel* lblNotice_;
  QPushButton* cmdAdd_;
  QPushButton* cmdDelete_;
  QPushButton* cmdSave_;
  QPushButton* cmdEmpty_;
  QPushButton* cmdClose_;
  QPushButton* cmdGoTo_;
  QPushButton* cmdPrevious_;
  QPushButton* cmdNext_;
  QPushButton* cmdListClasses_;
  QPushButton* cmdEscape_;
  QAction* mnuPrevious_ = nullptr;
  QAction* mnuNext_ = nullptr;
  QAction* mnuLists_ = nullptr;
  QAction* mnuAddStudentsToaClass_ = nullptr;
  QAction* mnuEnterMeasurements_ = nullptr;
};

// The Main Window's Classes: the window over `opener`, shown, raised, and
// deleted when it closes; closing it enables and shows the opener again.
frmClasses* ShowClasses(Session& session, QWidget* opener);

}  // namespace pv
