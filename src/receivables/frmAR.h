#pragma once
// The Accounts Receivable window: the Master AR List and the Class AR List on
// the screen and on paper, and the statement runs. Opened from the Main
// Window, the SRD or the FRD, which stays disabled meanwhile; Esc returns
// there. Every figure comes from the category balances in the account
// records; the only thing written is each account's previous statement.
#include <QMainWindow>
#include <array>
#include <functional>
#include <string>

#include "classes/ClassRecord.h"
#include "receivables/StatementFiles.h"
#include "receivables/StatementPrinting.h"
#include "records/DisplayDoors.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace pv {

class frmStatementConfig;

// The statement settings held while the program runs.
struct StatementSettings {
  std::string statementDate;  // in the program's date format
  bool previousLine = false;  // the "(Previous Statement" line
  ReturnAddress returnAddress;
};

class frmAR : public QMainWindow {
  Q_OBJECT

 public:
  frmAR(Session& session, DisplayDoors doors);
  ~frmAR() override;

  // Shown from the window `from` ('M', 'S' or 'F').
  void open(char from);

  // The menu commands.
  void masterDisplay();
  void masterPrint();
  void classDisplay();
  void classPrint();
  // "&Statements" opened: the return address read, the lists hidden.
  void statementsMenu();
  // A statement kind: "AS", "OF", "OS" or "YS".
  void statementKind(const char* kind);
  void statementFont();
  void statementConfiguration();
  void printerAdjustment();
  void findAStudent();

  // The buttons.
  void categoriesOk();        // cmdOk
  void allCategories();
  void classesChosen();       // the prompt over the class list
  void optionsOk();           // cmdOk2
  void printAll();            // cmdPrintAll
  void lineClicked(int row);  // lst1
  void messageLeft();         // txtMessage
  void escape();
  void leave(char to);
  // Closed by another window's command: the run state cleared, no window shown.
  void closeQuietly();

  // What the window holds, for its tests.
  const std::string& runKind() const { return kind_; }
  StatementSettings& statementSettings() { return settings_; }
  frmStatementConfig* configurationWindow() const { return config_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  QWidget* buildBody();
  void run(const std::function<void()>& body);
  void loadCategories();
  void showCategories(bool enabled);
  void hideLists();
  void setMenusEnabled(bool enabled);
  void showMasterDisplay();
  void showClassDisplay();
  void showOptions();
  bool chooseStatementFont();
  StatementRun makeRun() const;
  void printOne(AccountKind kind);
  void printRun(const std::vector<const ReceivableAccount*>& accounts, const AccountRecords& records,
                const ReceivableAccounts& listed, bool ask);
  void endOfRun(bool complete);
  void resetRun();
  std::vector<int> selectedClasses() const;

  Session& session_;
  DisplayDoors doors_;
  char from_ = 'M';
  std::string kind_;
  CategoryChoice checked_{};
  CategoryNameLines names_;
  std::vector<ClassRecord> classes_;
  std::vector<int> classOfRow_;
  Money lateFee_;
  bool feeSet_ = false;
  bool fontChosen_ = false;
  StatementFont font_;
  int fontTop_ = 0;
  int fontLeft_ = 0;
  bool runsDone_ = false;  // a statement run has finished: All and You Select are offered
  StatementSettings settings_;
  std::array<std::string, 2> message_;

  QMenu* mnuMaster_;
  QMenu* mnuClass_;
  QMenu* mnuStatements_;
  QMenu* mnuGoTo_;
  QAction* mnuAll_;
  QAction* mnuYouSelect_;
  QLabel* lblTitle_;
  QListWidget* lst1_;
  QLabel* lblTotal_;
  QListWidget* lstClasses_;
  QPushButton* lblSelect_;
  QGroupBox* fraCategories_;
  std::array<QCheckBox*, kLastCategory + 1> chkCat_{};
  QPushButton* cmdOk_;
  QGroupBox* fraOptions_;
  std::array<QCheckBox*, 7> chkBox_{};
  QLabel* lblLateFee_;
  QLineEdit* txtMessage_;
  QPushButton* lblFont_;
  QPushButton* cmdOk2_;
  QPushButton* cmdPrintAll_;
  frmStatementConfig* config_ = nullptr;
};

}  // namespace pv
