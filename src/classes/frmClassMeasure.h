#pragma once
// The class measurements window "Class Measurements - Enter/Change": a class
// chosen from the class list, then the nine measurements of each of its
// students typed into one grid and saved to the student file. Opened from the
// Classes window, which stays disabled until it closes.
#include <QDialog>
#include <QPointer>
#include <vector>

#include "classes/ClassMeasurements.h"
#include "classes/HeldClassFile.h"
#include "records/Session.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace pv {

class frmClassMeasure : public QDialog {
  Q_OBJECT

 public:
  // Disables `opener` until the window closes.
  frmClassMeasure(Session& session, QWidget* opener);

  void selectClass();
  // A double-click on class list entry `entry` (0: the empty first entry).
  void chooseClass(int entry);
  // A mouse click on a grid cell.
  void clickCell(int row, int column);
  // Enter in the edit box.
  void editEnter();
  void save();
  void selectAnotherClass();
  void showHelp();

  bool gridShown() const;
  // Where the edit box lies: row and column, or -1 when it is hidden.
  int editRow() const { return editRow_; }
  int editColumn() const { return editColumn_; }

 public slots:
  // Esc: the save question; then an empty window, or the window closes.
  void reject() override;

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildGrid();
  // Stores the edit box's text into the data cell it lay over.
  void storeEdit();
  void openEdit(int row, int column);
  void hideEdit();
  void askToSave();
  void run(void (frmClassMeasure::*command)());

  Session& session_;
  QPointer<QWidget> opener_;
  HeldClassFile classes_;
  int classNumber_ = 0;
  std::vector<MeasureRow> rows_;
  bool helpFlag_ = false;
  int editRow_ = -1;
  int editColumn_ = -1;

  QLabel* lblSelect_;
  QListWidget* lstClasses_;
  QLabel* lblCaption_;
  QTableWidget* grdMeasure_;
  QLineEdit* txtEdit_;
  QPushButton* cmdSelect_;
  QPushButton* cmdSave_;
};

// The Classes window's "Enter Measurements for A Class": refused in read-only
// access (nullptr); otherwise the window, shown and deleted when it closes.
frmClassMeasure* ShowClassMeasure(Session& session, QWidget* opener);

}  // namespace pv
