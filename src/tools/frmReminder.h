#pragma once
// The Reminder window: one reminder at a time, with commands to add, change,
// delete and step through them. It opens by itself at start when a reminder is
// due today, and from the Main Window at any time; the Main Window stays
// disabled while it is open.
#include <QDialog>
#include <QPointer>
#include <cstdint>

#include "tools/ReminderFile.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pv {

class frmReminder : public QDialog {
  Q_OBJECT

 public:
  // Reads the reminders, shows the first one due today (or the first one), and
  // disables `mainWindow` until the window closes.
  frmReminder(Session& session, QWidget* mainWindow);

  // True when the window opened on a reminder due today.
  bool openedOnDueReminder() const { return due_; }

  // The commands of the buttons.
  void addReminder();
  void changeReminder();
  void deleteReminder();
  void previousReminder();
  void nextReminder();
  void saveReminder();
  void showHelp();

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Editing { None, NewReminder, ShownReminder };

  void showReminder(const ShownReminder& shown);
  void setNumber(std::int64_t number);
  void setBrowsing();
  // The date box's check when the cursor leaves it. False when the text was
  // refused (the cursor stays in the box).
  bool leaveDateBox();
  void step(Step direction);

  Session& session_;
  QPointer<QWidget> mainWindow_;
  std::int64_t number_ = 0;
  ReminderRecord shown_;  // the reminder as read when it was shown
  bool due_ = false;
  Editing editing_ = Editing::None;
  // The date box refused its text as the cursor left it for the Save button:
  // that click saves nothing.
  bool dateRefused_ = false;

  QLineEdit* txtDate_;
  QLineEdit* txtReminder_;
  QLabel* lblNumber_;
  QLabel* lblReminder0_;
  QLabel* lblReminder1_;
  QPushButton* cmdAdd_;
  QPushButton* cmdDelete_;
  QPushButton* cmdChange_;
  QPushButton* cmdPrevious_;
  QPushButton* cmdNext_;
  QPushButton* cmdSave_;
  QPushButton* cmdHelp_;
  QPushButton* cmdExit_;
};

// The Reminder window over the Main Window: shown, raised, and deleted when it
// closes; closing it enables and shows the Main Window again.
frmReminder* ShowReminder(Session& session, QWidget* mainWindow);

}  // namespace pv
