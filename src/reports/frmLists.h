#pragma once
// The Lists window: the master student list in a sortable grid, copied to the
// clipboard or written to AllStudents.TXT, the eight printed master lists, and
// the class rosters. Opened from the Main Window, the SRD or the FRD, which
// stays disabled meanwhile; leaving shows the window the user came from or the
// one chosen.
#include <QMainWindow>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/HelpViewer.h"
#include "reports/MasterLists.h"
#include "tools/Codes.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;

namespace pv {

class StudentGridModel;

// Where the window leads: the SRD at a student (0: at the student it shows),
// the FRD at the family it shows, the Main Window.
struct ListsDoors {
  std::function<void(std::int16_t studentNumber)> toStudentDisplay;
  std::function<void()> toFamilyDisplay;
  std::function<void()> toMainWindow;
  // The FRD at a family of the families list.
  std::function<void(std::int16_t familyNumber)> toFamilyNumber;
};

inline const HelpTopic kDisplayListHelp{697, 706, "Displaying the Master Student List"};
inline const HelpTopic kCopyListHelp{717, 746, "Exporting the Student Data To ClipBoard"};
inline const HelpTopic kRostersHelp{1597, 1621, "Class Rosters"};
inline const HelpTopic kBirthdaysHelp{1430, 1453, "Birthdays"};
inline const HelpTopic kAsciiHelp{1622, 1633, "Making an ASCII Text File/Clipboard Tab File"};

class frmLists : public QMainWindow {
  Q_OBJECT

 public:
  frmLists(Session& session, ListsDoors doors);
  ~frmLists() override;

  // Shown from the window `from` ('M', 'S' or 'F'): the code table loaded and
  // every student in the grid.
  void open(char from);

  // The commands of the menus.
  void displayAll();
  void displayByCode();
  void copyAll();
  void copyByCode();
  void copyAllInfo();
  void printList(int list);
  void printToFile();
  void toggleCodeList();
  void displayRoster();
  void printRoster(int roster);
  void fonts();
  void printerAdjustment();
  // The code selection frame's buttons.
  void codesOk();
  void codesCancel();
  // A double-click (or Enter) on a grid row: the SRD on that student.
  void openStudent(int row);
  // A double-click (or Enter) on a picker line; a click on the instruction line.
  void pickClass(int row);
  void instructionClicked();
  // The other lists: birthdays shown (0), printed (1) or printed by class (2);
  // the e-mail file and list; the families; the record analysis; the deleted
  // lists; the five text exports; Who's Not Here.
  void birthdays(int how);
  // Birthday labels: the month and the font, then the frame of label types.
  void birthdayLabels();
  void printBirthdayLabels();
  void emailTextFile();
  void emailList();
  void familyList();
  void recordAnalysis();
  void deletedList(bool students);
  void asciiFile(int kind);
  void whosNotHere();
  // O&k of the Display/Print frame.
  void displayPrintOk();
  // A double-click (or Enter) on a line of the other lists: a family's line opens the FRD.
  void openOtherLine(int row);
  // Esc: closes what is open; on an empty window, leaves.
  void escape();
  // Leaves to 'M', 'S' or 'F'.
  void leave(char to);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  enum class Pending {
    None, DisplayByCode, CopyByCode, PrintList, RosterDisplay, RosterPrint,
    BirthdaysByClass, FamilyList, DeletedFamilies, DeletedStudents,
  };

  void buildMenus();
  QWidget* buildBody();
  QAction* addCommand(QMenu* menu, const char* name, const QString& caption, const std::function<void()>& body,
                      const QKeySequence& shortcut = {});
  void command(const std::function<void()>& body);
  void hideLists();
  void showCodeFrame(Pending pending, int number = 0);
  void setMenusEnabled(bool enabled);
  CodeSelection selection() const;
  // Fills the grid and enables Print to File.
  void fillGrid(const ListedStudents& students);
  // The clipboard lines of the students listed, and the confirmation.
  void copyLines(const ListedStudents& students);
  void showPicker(const QString& instruction, const QString& tip, bool multi);
  void showHelp(const HelpTopic& topic);
  void showDisplayPrint(Pending pending);
  void showOtherList(const QString& instruction, const std::vector<std::string>& lines);

  Session& session_;
  ListsDoors doors_;
  Pending pending_ = Pending::None;
  int pendingNumber_ = 0;
  bool copyToClipboard_ = false;
  CodeTable codes_;
  std::vector<std::string> pickerLines_;

  std::vector<QMenu*> menus_;
  QAction* mnuPrintToFile_ = nullptr;
  QLabel* label1_ = nullptr;
  QTableView* grid_ = nullptr;
  StudentGridModel* model_ = nullptr;
  QGroupBox* fraCodes_ = nullptr;
  std::vector<QLineEdit*> txtCodes_;
  QRadioButton* optAnd_ = nullptr;
  QRadioButton* optOr_ = nullptr;
  QListWidget* lstCodes_ = nullptr;
  QListWidget* lst1_ = nullptr;
  QListWidget* lstRoster_ = nullptr;
  QGroupBox* fraDisplayPrint_ = nullptr;
  QRadioButton* optDisplay_ = nullptr;
  QListWidget* lstOther_ = nullptr;
  // The family each line of lstOther_ names (0: none).
  std::vector<std::int16_t> otherFamilies_;
  int birthdayMonth_ = 0;
  bool labelFontChosen_ = false;
  QGroupBox* fraLabels_ = nullptr;
  std::vector<QRadioButton*> optLabelType_;
};

}  // namespace pv
