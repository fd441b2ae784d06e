#pragma once
// The Audits and Income Ledgers window: the master income ledger and the
// category ledgers in a grid, printed, sent to the clipboard or to an
// Inc<n>.txt file; the daily, monthly and special audits; the income
// analysis, the spreadsheet and the tuition potential. It only reads data.
// Opened from the Main Window, the SRD or the FRD, which stays disabled
// meanwhile.
#include <QMainWindow>
#include <functional>
#include <memory>

#include "ledgers/IncomeLedger.h"
#include "records/DisplayDoors.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;

namespace pv {

class QtLedgerModel;

class frmAuditLedgers : public QMainWindow {
  Q_OBJECT

 public:
  frmAuditLedgers(Session& session, DisplayDoors doors);
  ~frmAuditLedgers() override;

  // Shown from the window `from` ('M', 'S' or 'F'); at Level 2 with
  // transactions, the master ledger's first part at once.
  void open(char from);

  // The commands, as the menus and buttons call them.
  void displayMasterLedger(int part = 0);
  void printLedgerFrame();
  void printLedger();
  void sendLedgerToClipboard();
  void makeAsciiFile();
  void categoryLedgers(bool print);
  void chooseCategory(int category);
  void auditsFrame();
  void runAudit();
  void incomeAnalysis();
  void spreadsheet();
  void tuitionPotential();
  void fontSelection();
  void printerAdjustment();
  // A click on row `row` of the grid.
  void gridRowClicked(int row);
  // Esc: an open grid, list or frame first; then the window.
  void escape();
  void leave(char to, std::int16_t number = 0);

  // Inc<n>.txt's number; tests draw their own.
  void setIncomeFileDraw(std::function<int()> draw) { draw_ = std::move(draw); }
  QtLedgerModel* ledgerModel() const { return model_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  QWidget* buildBody();
  void run(const std::function<void()>& body);
  void clearWindow();
  bool haveTransactions();
  void showRows(const std::string& title, std::vector<NumberedTransaction> rows);
  void sendGridToClipboard();
  void applyAccess();

  Session& session_;
  DisplayDoors doors_;
  char from_ = 'M';
  LedgerCategoryLabels labels_;
  std::function<int()> draw_;
  int printCategory_ = 0;    // the ledger the print frame prints: 0 the master ledger
  bool categoryPrint_ = false;
  std::vector<TransactionRange> ranges_;

  QtLedgerModel* model_;
  QTableView* listView1_;
  QLabel* lblTitle_;
  QLabel* lblTotal_;
  QLabel* lblNote_;
  QGroupBox* fraRange_;
  std::vector<QRadioButton*> optRange_;
  QGroupBox* fraPrint_;
  QLineEdit* txtFrom_;
  QLineEdit* txtTo_;
  QLabel* lblMaximum_;
  QListWidget* lstCat_;
  QListWidget* lstAnalysis_;
  QGroupBox* fraAudit_;
  QRadioButton* optDaily_;
  QRadioButton* optMonthly_;
  QRadioButton* optSpecial_;
  QRadioButton* optDisplay_;
  QRadioButton* optPrint_;
  std::vector<QAction*> levelTwoCommands_;
  QMenu* mnuMaster_ = nullptr;
  QMenu* mnuCategory_ = nullptr;
};

}  // namespace pv
