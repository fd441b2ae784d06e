#pragma once
// The Add Students To A Class window: one class chosen from the class list,
// then students put into it one double-click at a time. Only the slots and the
// class's count change here; the students' minutes and tuition follow at the
// next Refresh of the Student Record Display.
#include <QDialog>
#include <QPointer>

#include "records/Session.h"

class QLabel;
class QListWidget;

namespace pv {

class frmAddStudents2Class : public QDialog {
  Q_OBJECT

 public:
  // Disables `opener` until the window closes.
  frmAddStudents2Class(Session& session, QWidget* opener);

  void selectAClass();
  void pickClass(int row);
  void addStudent(int row);
  void showHelp();
  int chosenClass() const { return classNumber_; }

 protected:
  void done(int result) override;

 private:
  void makeTheLists();
  void placeClassList();
  int classListWidth() const;

  Session& session_;
  QPointer<QWidget> opener_;
  int classNumber_ = 0;
  QLabel* lblCaption_;
  QLabel* label1_;
  QLabel* lblPrompt_;
  QListWidget* lstClasses_;
  QListWidget* lstStudents_;
  QListWidget* lstInTheClass_;
};

// The Classes window's "Add Students To A Class": refused in read-only access
// (nullptr); otherwise the window, shown and deleted when it closes.
frmAddStudents2Class* ShowAddStudents2Class(Session& session, QWidget* opener);

}  // namespace pv
