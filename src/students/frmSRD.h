#pragma once
// The Student Record Display: one student of the active year and Location, its
// fields edited in place and saved as the cursor leaves a changed field, the
// moves between students, and the commands that start from a student. Loaded
// once at start and hidden; shown over the Main Window when called.
#include <QMainWindow>
#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "classes/ClassLines.h"
#include "classes/Enrolment.h"
#include "records/HelpViewer.h"
#include "records/Session.h"
#include "students/StudentRecord.h"
#include "students/StudentUpdate.h"
#include "tools/Codes.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace pv {

class frmSRD : public QMainWindow {
  Q_OBJECT

 public:
  // `toMainWindow` hides the record displays and brings the Main Window back.
  frmSRD(Session& session, std::function<void()> toMainWindow);

  // Where F6, the FRD button and the family number lead: the Family Record
  // Display, at the family numbered `familyNumber` (0: at the family it shows);
  // and how its income date line follows a new posting date set here.
  void setFamilyDisplay(std::function<void(std::int16_t familyNumber)> showFamily,
                        std::function<void()> postingDateChanged) {
    showFamily_ = std::move(showFamily);
    postingDateChanged_ = std::move(postingDateChanged);
  }

  // Where "Lis&ts" leads: the Lists window, this window disabled meanwhile.
  void setListsWindow(std::function<void()> showLists) { showLists_ = std::move(showLists); }
  void setQueryWindow(std::function<void()> showQuery) { showQuery_ = std::move(showQuery); }
  // Where "&Apportion" leads: the apportionment window, this window disabled meanwhile.
  void setApportionWindow(std::function<void()> showApportion) { showApportion_ = std::move(showApportion); }
  // Where "&Ledgers" leads: the audits and ledgers window, this window disabled meanwhile.
  void setLedgersWindow(std::function<void()> showLedgers) { showLedgers_ = std::move(showLedgers); }
  // Where "&AR" leads: the Accounts Receivable window, this window disabled
  // meanwhile; and how a command that must not run beside it closes it.
  void setReceivablesWindow(std::function<void()> showReceivables, std::function<void()> closeReceivables) {
    showReceivables_ = std::move(showReceivables);
    closeReceivables_ = std::move(closeReceivables);
  }
  // The attendance window, handed the student shown.
  void setAttendanceWindow(std::function<void(std::int16_t)> showAttendance) {
    showAttendance_ = std::move(showAttendance);
  }

  // The window load: class lines, the student tables and name list, the
  // income date line, the code list; then sized and centred, still hidden.
  void load();
  // Shown from the Main Window: enabled, at the student it showed last.
  void showFromMainWindow();
  // Shown from the Family Record Display: enabled, at the student numbered
  // `studentNumber`, or at the student it showed last when that is 0.
  void showStudentFromFamilyDisplay(std::int16_t studentNumber);
  // The income date line, after a new posting date.
  void showIncomeDate();
  // The student numbered `studentNumber` becomes the current student, the
  // window staying as it is (shown or hidden): the member a family drops.
  void selectStudent(std::int16_t studentNumber);

  // ShowAStudent: the student at position `listIndex` of the name list.
  void showAStudent(int listIndex);
  // UpdateCurrentStudent: the fields edited since the student was shown or
  // last saved are written into the student's record.
  void updateCurrentStudent();

  int currentListIndex() const { return currentListIndex_; }
  std::int64_t currentRecordNum() const { return currentRecordNum_; }
  std::int16_t currentStudentNumber() const { return currentStudentNumber_; }
  const StudentRecord& currentStudent() const { return current_; }
  const ClassLineTable& classLines() const { return classLines_; }
  const CodeTable& codeTable() const { return codes_; }

  // The commands, as the menus and buttons call them.
  void toMainWindow();
  // F6 and the "FRD" button: the family display at the family it shows.
  void familyRecordDisplay();
  // "Lis&ts": the shown student saved first.
  void lists();
  void query();
  // With income transactions: the apportionment window.
  void apportion();
  void ledgers();
  // With students: the Accounts Receivable window.
  void receivables();
  void attendance();
  // A click on the family number: the family display at the student's family.
  void studentsFamily();
  void findSelectAStudent();
  void searchAllYears();
  void nextStudent();
  void previousStudent();
  void adjustGrades();
  void creditCard();
  void addClassMethod();
  void changeName();
  void classListConfiguration();
  void toggleCodeList();
  void copyStudent();
  void refresh();
  void undo();
  void codeDefinition();
  void togglePicture();
  void previousStatement();
  void registrationDate();
  void totalPrice();
  void incomePostingDate();
  // The money windows of the student's own account (a student in no family).
  void charge();
  void payment();
  std::vector<std::int16_t> accountClasses() const;
  void adjustment();
  void ledger();
  // The "$" button: the ledger, or a beep when it shows nothing.
  void dollar();
  // "&Posting": the Income Categories / Posting window, this display disabled.
  void incomeCategories();
  // "Tel": the Phone Dialer over this display, at the student's numbers.
  void telephone();
  void showHelp(const HelpTopic& topic);

  // Students entering and leaving (frmSRDRegistration.cpp).
  void registerNewStudent();
  void transferStudent();
  void temporarilyDeleteStudent();
  void permanentlyDeleteStudent();
  // The double-click on the bottom banner: the access code, then the
  // permanent delete, for a student the delete commands would take.
  void hiddenDelete();

  // Memo 1, Memo 2 and the e-mail window (frmSRDMemos.cpp).
  void memo1();
  void memo2();
  void emailAddresses();

  // Enrolment (frmSRDEnrolment.cpp): "+ Add", "- Drop", "All" and "Quit",
  // and the double-clicks on the class picker and, in drop mode, the schedule.
  void addClass();
  void dropClass();
  void dropAllClasses();
  void quitEnrolment();
  void pickClass(int row);
  void dropScheduleLine(int row);
  bool picking() const { return picking_; }
  bool dropping() const { return dropping_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // Building the window (frmSRD.cpp, frmSRDMenus.cpp).
  QWidget* buildFields();
  QWidget* buildButtons();
  void buildMenus();
  QAction* addCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                      void (frmSRD::*command)());
  QAction* addHelp(QMenu* menu, const char* name, const QString& caption, const HelpTopic& topic);
  QAction* addLaterCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {});
  QPushButton* addButton(const char* name, const QString& caption, const QString& tip, void (frmSRD::*command)());
  // Enables a command that this window carries out; the commands whose windows
  // are not part of the program yet stay disabled whatever the student.
  void enableCommand(const char* name, bool enabled);
  // The "$" and "E" buttons: the caption the student calls for.
  void setIndicatorCaption(QPushButton* button, const QString& caption);

  // Picking and drop mode: the fields, name box, menus and buttons disabled
  // but for the ones the mode uses; back to normal with both false.
  void setEnrolmentMode(bool picking, bool dropping);
  void buildEnrolment();
  std::string shownName() const;
  // Runs the change under the locks and shows the student as written.
  bool changeClasses(std::string_view location, const std::function<ClassMoves(StudentRecord&)>& change);

  void toFamilyDisplay(std::int16_t familyNumber);
  // The student whose record is `recordNum` (or the nearest before it), after
  // the name list was built again.
  void showRecord(std::int64_t recordNum);

  // Showing (frmSRDShow.cpp).
  void fillNameList();
  void fillFields();
  void fillSchedule();
  void showFamily();
  void showNoStudent();
  void reshowCurrent();
  void rebuildClassLines();
  // Runs a command as the window runs them all: the network counts first
  // (which may rebuild the name list), and no exception past the event loop.
  void command(const std::function<void()>& body);
  void afterNetworkCheck();

  // The fields (frmSRDFields.cpp).
  void fieldEntered(int entry);
  void fieldLeft(int entry);
  bool codesKey(QKeyEvent* key);
  void setEntryText(int entry, const std::string& text);
  std::string entryText(int entry) const;

  Session& session_;
  std::function<void()> toMainWindow_;
  std::function<void(std::int16_t)> showFamily_;
  std::function<void()> postingDateChanged_;
  std::function<void()> showLists_;
  std::function<void()> showQuery_;
  std::function<void()> showApportion_;
  std::function<void()> showLedgers_;
  std::function<void()> showReceivables_;
  std::function<void()> closeReceivables_;
  std::function<void(std::int16_t)> showAttendance_;

  StudentRecord current_;
  int currentListIndex_ = -1;
  std::int64_t currentRecordNum_ = 0;
  std::int16_t currentStudentNumber_ = 0;
  bool temporarilyDeleted_ = false;
  // The text of each field when the student was shown (Undo), and when it was
  // last shown or saved; the fields the user typed into since.
  std::array<std::string, kStudentEntries> undoTexts_;
  std::array<std::string, kStudentEntries> savedTexts_;
  std::bitset<kStudentEntries> typedInto_;
  std::string pendingAge_;
  bool ageChanged_ = false;
  int lastFieldEntered_ = -1;
  std::vector<std::string> scheduleLines_;
  Money scheduleTotalPrice_;

  ClassLineTable classLines_;
  CodeTable codes_;
  bool filling_ = false;

  QComboBox* cboName_ = nullptr;
  std::array<QLineEdit*, kStudentEntries> txtSRD_{};
  std::array<QLabel*, kStudentEntries> lblSRD_{};
  QLabel* lblAge_ = nullptr;
  QLabel* lblFamilyNumber_ = nullptr;
  QLabel* lblClickForFRD_ = nullptr;
  QLabel* lblStudentNumber_ = nullptr;
  QLabel* lblRecord_ = nullptr;
  QLabel* lblCreditCard_ = nullptr;
  QLabel* lblSummary_ = nullptr;
  QLabel* lblIncomeDate_ = nullptr;
  QLabel* lblBanner_ = nullptr;
  QLabel* picStudent_ = nullptr;
  QListWidget* lstSchedule_ = nullptr;
  QListWidget* lstCodes_ = nullptr;
  QPushButton* cmdDollar_ = nullptr;
  QPushButton* cmdEmail_ = nullptr;
  QMenu* mnuFinances_ = nullptr;
  QListWidget* lstClasses_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  bool picking_ = false;
  bool dropping_ = false;
};

}  // namespace pv
