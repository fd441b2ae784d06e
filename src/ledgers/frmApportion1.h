#pragma once
// The Income Apportionment window: each transaction's distribution over
// classes, shown one transaction at a time and changed slot by slot. Opened
// from the Main Window, the SRD or the FRD, which stays disabled meanwhile;
// it holds TRANS.DAT locked until it is left.
#include <QMainWindow>
#include <functional>

#include "ledgers/Apportionment.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pv {

// Where the window leads: the SRD, the FRD, the Main Window.
struct ApportionDoors {
  std::function<void()> toStudentDisplay;
  std::function<void()> toFamilyDisplay;
  std::function<void()> toMainWindow;
};

class frmApportion1 : public QMainWindow {
  Q_OBJECT

 public:
  frmApportion1(Session& session, ApportionDoors doors);
  ~frmApportion1() override;

  // Shown from the window `from` ('M', 'S' or 'F') with TRANS.DAT held, at
  // transaction 1.
  void open(char from);

  void nextTransaction();
  void previousTransaction();
  void selectTransaction();
  // A click on row `row` (0 for slot 1) of the distribution grid.
  void changeSlot(int row);
  void saveSlot();
  void cancelChange();
  // The Class Income Report and the Master Apportionment Report, displayed or printed.
  void classIncomeReport(bool print);
  void masterReport(bool print);
  void printerAdjustment();
  void leave(char to);

  std::int64_t shownTransaction() const { return shown_; }
  int changingSlot() const { return slot_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  QWidget* buildBody();
  void run(const std::function<void()>& body);
  void showTransaction(std::int64_t number);
  void showDistribution();
  void setChanging(bool changing);
  // Shows `report` (null: neither) in place of the other report.
  void showReport(QWidget* report);

  Session& session_;
  ApportionDoors doors_;
  char from_ = 'M';
  RecordFile trans_;
  ApportionCategoryLabels labels_;
  std::int64_t shown_ = 0;
  TransactionRecord record_;
  int slot_ = 0;

  QLabel* lblTime_;
  QLabel* lblTransNo_;
  QLabel* lblAccount_;
  QLabel* lblDate_;
  QLabel* lblMemo_;
  QLabel* lblTotal_;
  QLabel* lblPaidFor_;
  QLabel* lblAmount_;
  QTreeWidget* listView1_;
  QLineEdit* txtClass_;
  QLineEdit* txtAmount_;
  QPushButton* cmdSave_;
  QPushButton* cmdCancel_;
  QListWidget* lstReport_;
  QTreeWidget* listView2_;
};

}  // namespace pv
