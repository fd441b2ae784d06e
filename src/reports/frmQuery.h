#pragma once
// The Query window "? ? Query ? ?": ten one-off questions asked through input
// boxes, answered in a list inside the window or on the printer, and the
// Income Category Analysis frame. A double-click on a shown student or
// transaction opens that student's or family's record. Opened from the Main
// Window, the SRD or the FRD, which stays disabled meanwhile; closing returns
// to it unless a double-click has already gone to a record.
#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/DisplayDoors.h"
#include "records/HelpViewer.h"
#include "reports/CategoryAnalysis.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace pv {

inline const HelpTopic kCategoryAnalysisHelp{825, 848, "Income Category Analysis"};

class frmQuery : public QMainWindow {
  Q_OBJECT

 public:
  frmQuery(Session& session, DisplayDoors doors);
  ~frmQuery() override;

  // Shown from the window `from` ('M', 'S' or 'F') with no option chosen.
  void open(char from);

  void chooseQuery(int query);
  void ok();
  void ok2();
  void options();
  void escape();
  void fonts();
  // A double-click (or Enter) on a line of lst1 or lst2.
  void openLst1(int row);
  void openLst2(int row);
  // Leaves to 'M', 'S' or 'F'.
  void leave(char to);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildBody();
  void buildMenus();
  void showList(QListWidget* list, const std::vector<std::string>& lines);
  void setLowerOptionsVisible(bool visible);
  void chooseKind(int kind);
  bool printChosen() const;
  // The window closes; unless a record was gone to, the window named by ReturnTo shows.
  void unloadIt();

  Session& session_;
  DisplayDoors doors_;
  int query_ = -1;
  std::optional<AnalysedCategory> category_;
  bool wentToRecord_ = false;
  bool fontChosen_ = false;

  std::array<QRadioButton*, 10> optQ_{};
  QRadioButton* display_ = nullptr;
  QRadioButton* print_ = nullptr;
  QCheckBox* chkTemp_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdOptions_ = nullptr;
  QAction* mnuOptions_ = nullptr;
  QLabel* label1_ = nullptr;
  QListWidget* lst1_ = nullptr;
  QListWidget* lst2_ = nullptr;
  QGroupBox* frameICA_ = nullptr;
  QLabel* lblCategory_ = nullptr;
  std::array<QRadioButton*, kAnalysisKinds> optICA_{};
};

}  // namespace pv
