#pragma once
// The attendance window: one class's attendance sheet as a grid of students
// by class dates, where the office types the marks; the sheet's students and
// dates kept; the attendance reports and the global class dates started.
// Opened from the Main Window, the SRD (showing that student's attendance
// record at once) or the FRD, which stays disabled meanwhile; it holds
// CLASS.DAT, ATTEND.DAT and STUDENTS.DAT locked until it is left.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "attendance/AttendanceCommands.h"
#include "attendance/AttendanceFiles.h"
#include "records/HelpViewer.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace pv {

inline const HelpTopic kAttendanceHelp{193, 229, "Marking Class Attendance"};

// Where the window leads: the SRD (at its own student), the FRD, the Main Window.
struct AttendanceDoors {
  std::function<void()> toStudentDisplay;
  std::function<void()> toFamilyDisplay;
  std::function<void()> toMainWindow;
};

class frmAttend : public QMainWindow {
  Q_OBJECT

 public:
  frmAttend(Session& session, AttendanceDoors doors);
  ~frmAttend() override;

  // Shown from the window `from` ('M', 'S' or 'F') with its files held; a
  // student handed over by the SRD has its attendance record shown at once.
  void open(char from, std::int16_t student = 0);

  // The commands.
  void saveChanges();
  void printGrid();
  void deleteStudent();
  void addStudent();
  void addClassDate();
  void changeDate();
  void previousClass();
  void nextClass();
  void selectAnotherClass();
  void globalDates();
  void classRecord();
  void initialize();
  void perfectAttendance(bool print);
  void studentAttendance(bool print);
  void find();
  void printerAdjustment();
  void help();
  // Clicking the Options or GoTo title: the save question, then the empty window.
  void reset();
  void escape();
  void leave(char to);
  // A double-click on a class list line.
  void pickClass(int row);

  int shownClass() const { return shown_ ? shown_->number : 0; }
  bool unsavedChanges() const { return changed_; }
  const AttendanceFiles& files() const { return files_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  QWidget* buildBody();
  QAction* addCommand(QMenu* menu, const char* name, const QString& caption, const std::function<void()>& body,
                      const QKeySequence& shortcut = {});
  // Every operation but Save Changes asks first when marks are unsaved.
  void askToSave();
  void run(const std::function<void()>& body);
  void hideAll();
  void showTime();
  void showClassPicker(int mode);
  // SetGrid1: the class's sheet from the file into the grid.
  void displayClass(int classNumber);
  void displayShown();
  void goToClass(int classNumber);
  void stepClass(int step);
  // The editor laid over the current cell, with its text.
  void placeEditor();
  void putEditorIntoCell();
  void moveTo(int row, int column);
  bool datedColumn(int column) const;
  void refuseUndatedColumn(bool tell);
  // A key typed in the editor or on the grid: true when taken.
  bool typeKey(int key, const QString& text);
  std::vector<std::vector<std::string>> cells() const;
  void setButtonsVisible(bool visible);

  Session& session_;
  AttendanceDoors doors_;
  AttendanceFiles files_;
  std::optional<ShownClass> shown_;
  bool changed_ = false;
  int pickerMode_ = 0;
  std::int16_t handedStudent_ = 0;
  char from_ = 'M';
  bool filling_ = false;
  int currentRow_ = -1;
  int currentColumn_ = -1;

  QLabel* label1_ = nullptr;
  QLabel* lblList1_ = nullptr;
  QListWidget* lst1_ = nullptr;
  QListWidget* lstPerfect_ = nullptr;
  QPlainTextEdit* txtReport_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLineEdit* text1_ = nullptr;
  std::vector<QPushButton*> buttons_;
  QMenu* mnuOptions_ = nullptr;
  QMenu* mnuGoTo_ = nullptr;
};

}  // namespace pv
