#pragma once
// The Family Record Display: one family of the active year and Location with
// its members, its fields edited in place and saved as the cursor leaves a
// changed field, the moves between families, and the commands that start from
// a family. Loaded once at start and hidden; shown over the Main Window or the
// Student Record Display when called.
#include <QMainWindow>
#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "families/FamilyRecord.h"
#include "families/FamilyUpdate.h"
#include "records/HelpViewer.h"
#include "records/Session.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace pv {

class frmFRD : public QMainWindow {
  Q_OBJECT

 public:
  // `toMainWindow` hides the record displays and brings the Main Window back.
  frmFRD(Session& session, std::function<void()> toMainWindow);

  // Where the member list and F5 lead: the Student Record Display, at the
  // student numbered `studentNumber` (0: at the student it shows); and how its
  // income date line follows a new posting date set here.
  void setStudentDisplay(std::function<void(std::int16_t studentNumber)> showStudent,
                         std::function<void()> postingDateChanged) {
    showStudent_ = std::move(showStudent);
    postingDateChanged_ = std::move(postingDateChanged);
  }
  // How a member about to be dropped becomes the Student Record Display's
  // current student, the display staying where it is.
  void setMemberToStudentDisplay(std::function<void(std::int16_t studentNumber)> selectStudent) {
    selectStudent_ = std::move(selectStudent);
  }

  // Where button 10 ("Lis&ts") leads: the Lists window, this window disabled meanwhile.
  void setListsWindow(std::function<void()> showLists) { showLists_ = std::move(showLists); }
  void setQueryWindow(std::function<void()> showQuery) { showQuery_ = std::move(showQuery); }
  // Where "&Apportion" leads: the apportionment window, this window disabled meanwhile.
  void setApportionWindow(std::function<void()> showApportion) { showApportion_ = std::move(showApportion); }
  // Where "&Ledgers" leads: the audits and ledgers window, this window disabled meanwhile.
  void setLedgersWindow(std::function<void()> showLedgers) { showLedgers_ = std::move(showLedgers); }
  // Where "&AR" leads: the Accounts Receivable window, this window disabled
  // meanwhile; and how the other buttons and Esc close it first.
  void setReceivablesWindow(std::function<void()> showReceivables, std::function<void()> closeReceivables) {
    showReceivables_ = std::move(showReceivables);
    closeReceivables_ = std::move(closeReceivables);
  }
  void setAttendanceWindow(std::function<void()> showAttendance) { showAttendance_ = std::move(showAttendance); }

  // The window load: the family tables and name list, the income date line;
  // then sized and centred, still hidden.
  void load();
  // Shown from the Main Window: enabled, at the family it showed last.
  void showFromMainWindow();
  // Shown from the Student Record Display: enabled, at the family numbered
  // `familyNumber`, or at the family it showed last when that is 0.
  void showFamilyFromStudentDisplay(std::int16_t familyNumber);

  // ShowAFamily: the family at position `listIndex` of the name list.
  void showAFamily(int listIndex);
  // UpdateCurrentFamily: the fields edited since the family was shown or last
  // saved are written into the family's record.
  void updateCurrentFamily();
  // Writes `edits` (a rename, a flag, a member slot, and for the money windows
  // balances and status letters) into the shown family at once, after what
  // was typed; the window's copy of the record follows.
  SavedFamily saveFamilyEdits(const FamilyEdits& edits);

  int currentListIndex() const { return currentListIndex_; }
  std::int64_t currentRecordNum() const { return currentRecordNum_; }
  std::int16_t currentFamilyNumber() const { return currentFamilyNumber_; }
  const FamilyRecord& currentFamily() const { return current_; }
  // The members' class numbers in member order (at most 50), for the equal
  // split of a tuition payment.
  const std::vector<int>& familyClassList() const { return familyClassList_; }
  // The posting date line, refreshed by the other display's posting date command.
  void showIncomeDate();

  // The commands, as the menus and buttons call them.
  void toMainWindow();
  void toStudentDisplay();
  // Button 10, "Lis&ts": pending edits written, this window disabled.
  void lists();
  void query();
  // Needs students and income transactions: the apportionment window.
  void apportion();
  void ledgers();
  // Needs students: the Accounts Receivable window.
  void receivables();
  // Needs students: the attendance window, this window disabled meanwhile.
  void attendance();
  void findSelectAFamily();
  void nextFamily();
  void previousFamily();
  void changeName();
  void temporarilyDelete();
  void reinstate();
  void hiddenDelete();
  void copyFamily();
  void undo();
  void refresh();
  void registrationDate();
  void emailAddress();
  void incomePostingDate();
  // The money windows of the family's account.
  void charge();
  void payment();
  std::vector<std::int16_t> accountClasses() const;
  void adjustment();
  void ledger();
  // The "$" button: the ledger, or a beep when it shows nothing.
  void owes();
  // "&Posting": the Income Categories / Posting window, this display disabled.
  void incomeCategories();
  // "Tel": the Phone Dialer over this display, at the family's numbers.
  void telephone();
  void recital();
  void creditCard();
  void showHelp(const HelpTopic& topic);

  // Families entering and leaving, and members (frmFRDRegistration.cpp).
  void registerNewFamily();
  void transferFamily();
  void deleteFamily();
  // "&+ Add": the add mode (the pick list, or the number asked); with an
  // entry of the pick list chosen, that student joins.
  void addMember();
  // "&- Drop": the drop mode; a double click on a member drops it.
  void dropMember();
  void dropMemberAt(int row);
  // "&Quit" and Esc: the add or drop mode ends, nothing changed.
  void quitMemberMode();
  // The family's Memo 1, and the e-mail window of its two addresses.
  void memo();
  void emailAddresses();
  bool adding() const { return adding_; }
  bool dropping() const { return dropping_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Building the window (frmFRD.cpp, frmFRDMenus.cpp).
  QWidget* buildFields();
  QWidget* buildButtons();
  void buildMenus();
  QAction* addCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                      void (frmFRD::*command)());
  QAction* addHelp(QMenu* menu, const char* name, const QString& caption, const HelpTopic& topic);
  QPushButton* addButton(int index, const QString& caption, const QString& tip, void (frmFRD::*command)());
  // Enables a command that this window carries out; the commands whose windows
  // are not part of the program yet stay disabled whatever the family.
  void enableCommand(const char* name, bool enabled);
  // The "$" button: the caption the family calls for.
  void setIndicatorCaption(QPushButton* button, const QString& caption);

  // Showing (frmFRDShow.cpp).
  void fillNameList();
  void fillFields();
  void fillMembers();
  void showNoFamily();
  void reshowCurrent();
  // A member slot names a student that is not there: the repair offered, or
  // another family shown instead.
  void repairFamily(int slot, std::int16_t studentNumber);
  // The list entry of the family at record `recordNum`; -1 when none.
  int listIndexOfRecord(std::int64_t recordNum) const;
  // Runs a command as the window runs them all: the network counts first
  // (which may rebuild the name list), and no exception past the event loop.
  void command(const std::function<void()>& body);
  void afterNetworkCheck();

  // The fields (frmFRDFields.cpp).
  void fieldEntered(int entry);
  void fieldLeft(int entry);
  void setEntryText(int entry, const std::string& text);
  std::string entryText(int entry) const;
  void memberClicked(QListWidgetItem* item);
  // Add or drop mode: everything but what the mode uses disabled; both false:
  // back to normal.
  void setMemberMode(bool adding, bool dropping);
  void showFamilyAtRecord(std::int64_t recordNum);

  Session& session_;
  std::function<void()> showLists_;
  std::function<void()> showQuery_;
  std::function<void()> showApportion_;
  std::function<void()> showLedgers_;
  std::function<void()> showReceivables_;
  std::function<void()> closeReceivables_;
  std::function<void()> showAttendance_;
  std::function<void()> toMainWindow_;
  std::function<void(std::int16_t)> showStudent_;
  std::function<void()> postingDateChanged_;
  std::function<void(std::int16_t)> selectStudent_;
  bool adding_ = false;
  bool dropping_ = false;
  std::vector<QPushButton*> disabledByMode_;  // enabled again when the mode ends

  FamilyRecord current_;
  int currentListIndex_ = -1;
  std::int64_t currentRecordNum_ = 0;
  std::int16_t currentFamilyNumber_ = 0;
  std::vector<std::string> memberLines_;
  std::vector<int> familyClassList_;
  // The text of each field when the family was shown (Undo), and when it was
  // last shown or saved; the fields the user typed into since.
  std::array<std::string, kFamilyFields> undoTexts_;
  std::array<std::string, kFamilyFields> savedTexts_;
  std::bitset<kFamilyFields> typedInto_;
  int lastFieldEntered_ = -1;  // the field that has the cursor, or -1
  // The field Undo puts back: the last one that had the cursor, until the
  // name box takes it (-1).
  int undoField_ = -1;
  bool fallingBack_ = false;  // showing another family after a refused repair

  QComboBox* cboName_ = nullptr;
  std::array<QLineEdit*, kFamilyFields> txtFRD_{};
  std::array<QLabel*, kFamilyFields> lblFRD_{};
  QLabel* lblFamNum_ = nullptr;
  QLabel* lblRecordNum_ = nullptr;
  QLabel* Label4_ = nullptr;
  QLabel* lblTotalFamilyMinutes_ = nullptr;
  QLabel* lblCreditCard_ = nullptr;
  QLabel* lblTempDeleted_ = nullptr;
  QLabel* lblWarning_ = nullptr;
  QLabel* lblWarning2_ = nullptr;
  QLabel* lblIncDate_ = nullptr;
  QLabel* lblFYandStudio_ = nullptr;
  QListWidget* lstMembers_ = nullptr;
  QListWidget* lstStudents_ = nullptr;  // the add mode's pick list
  QPushButton* cmdQuit_ = nullptr;
  QLabel* lblDropHint_ = nullptr;
  QPushButton* cmdOwes_ = nullptr;
};

}  // namespace pv
