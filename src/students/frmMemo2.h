#pragma once
// Memo 2 of a student: the dated notes with their initials, listed in file
// order and numbered from 1; "&Add" a note, "&Delete" the one ticked, "E&xit"
// (and Esc) back to the Student Record Display, "&Help".
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "records/Session.h"
#include "students/Memos.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace pv {

class frmMemo2 : public QDialog {
  Q_OBJECT

 public:
  // `closed` runs as the window closes (the opener enabled again).
  frmMemo2(Session& session, std::int16_t studentNumber, const std::string& name, std::function<void()> closed);

  void add();
  void save();
  void deleteTicked();
  void exit();
  void help();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void reload();
  void showEntry(bool shown);

  Session& session_;
  std::int16_t studentNumber_;
  std::function<void()> closed_;
  std::vector<Memo2Note> notes_;
  QTreeWidget* lstNotes_ = nullptr;
  QLineEdit* txtInitials_ = nullptr;
  QLineEdit* txtNote_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
  QWidget* entry_ = nullptr;
};

}  // namespace pv
