#pragma once
// The class list window "Display / Print Class Lists": the lists of classes
// shown and printed, and the weekly schedule of a studio. Opened from the
// Classes window, which stays disabled until it closes.
//
// The window holds CLASS.DAT as other workstations see it: open and locked
// when it opens and whenever one of its two menus opens; each list reads the
// records through that one open file and then releases and closes it (a
// second locked open of the file would wait on this window's own lock).
#include <QDialog>
#include <QPointer>
#include <optional>
#include <string>
#include <vector>

#include "classes/ClassRecord.h"
#include "classes/HeldClassFile.h"
#include "classes/WeeklySchedule.h"
#include "records/Session.h"

class QListWidget;
class QMenu;

namespace pv {

class frmClassList : public QDialog {
  Q_OBJECT

 public:
  // Holds CLASS.DAT and disables `opener` until the window closes.
  frmClassList(Session& session, QWidget* opener);
  ~frmClassList() override;

  // The Display Options menu.
  void displayChronological();
  void displayNumerical();
  void displayByDescription();
  void displayByStudio();
  void displayByTeacher();
  // The Print Options menu.
  void printChronological();
  void printNumerical();
  void printByDescription();
  void printByStudio();
  void printByTeacher();
  void printWeeklySchedule();
  void printerAdjustment();
  // A double-click on picker entry `row`.
  void pick(int row);

  bool holdsClassFile() const { return classes_.held(); }

 public slots:
  // Esc: hides a shown list; otherwise closes the window.
  void reject() override;

 protected:
  void done(int result) override;

 private:
  enum class Pick { None, DisplayStudio, DisplayTeacher, PrintStudio, PrintTeacher, Schedule };

  void showLines(const std::vector<std::string>& lines);
  void hideLists();
  void offerPicker(Pick pick, const std::vector<std::string>& values, int heightTwips);
  std::optional<std::string> askDescription();
  void studioChosen(const std::string& studio, bool print);
  void teacherChosen(const std::string& teacher, bool print);
  void scheduleChosen(const std::string& studio);
  void run(void (frmClassList::*command)());

  Session& session_;
  QPointer<QWidget> opener_;
  HeldClassFile classes_;
  Pick pick_ = Pick::None;
  std::optional<Calendar> calendar_;
  QListWidget* lstResult_;
  QListWidget* lstPicker_;
};

// The Classes window's "Lists of Classes": the window, shown in front and
// deleted when it closes; the opener then shows the "Information" note.
frmClassList* ShowClassList(Session& session, QWidget* opener);

}  // namespace pv
