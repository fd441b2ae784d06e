#pragma once
// The Income Categories / Posting window: the twenty income categories of
// MONTHS.DAT as a list, and change mode, in which the office names a
// category, gives it a tax rate and a type, and saves it. Opened from the
// Main Window and from the Student and Family Record Displays, which stay
// disabled while it is open; leaving it goes back to the opener or to the
// window chosen under GoTo.
#include <QDialog>
#include <functional>

#include "billing/IncomeCategories.h"
#include "billing/IncomeCategoryHelp.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace pv {

// Where the window leads, as its opener knows the other windows. Each shows
// its window with the record it holds (read again), enabled.
struct IncomeCategoryDoors {
  std::function<void()> studentDisplay;
  std::function<void()> familyDisplay;
  std::function<void()> mainWindow;
  // After a new posting date: the income date lines of the record displays.
  std::function<void()> postingDateChanged;
};

class frmIncomeCat : public QDialog {
  Q_OBJECT

 public:
  frmIncomeCat(Session& session, IncomeCategoryDoors doors);

  // The commands of the menus and buttons.
  void createChangeCategory();
  void saveCategory();
  void cancelChange();
  void postGlobalCharge();
  void incomeDate();
  void goToStudentDisplay();
  void goToFamilyDisplay();
  void goToMainWindow();
  // Double-clicking a line of the list in change mode: the category to change.
  void chooseCategory(int row);

  bool changing() const { return changing_; }
  int chosenCategory() const { return chosen_; }

 public slots:
  // Esc and the close box: back to the window that opened this one.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Door { Opener, Student, Family, Main };
  void buildMenus();
  // Reads MONTHS.DAT again and shows its list lines; ends change mode.
  void showCategories();
  void setChanging(bool changing);
  void showPostingDate();
  void nameLeft();
  void leave(Door door);
  void run(void (frmIncomeCat::*command)());

  Session& session_;
  IncomeCategoryDoors doors_;
  IncomeCategoryTable table_{};
  bool changing_ = false;
  int chosen_ = 0;  // 1 to 20 once a category is double-clicked in change mode
  bool leaving_ = false;

  QMenu* mnuOptions_ = nullptr;
  QLabel* lblHeading_ = nullptr;
  QListWidget* lstCategories_ = nullptr;
  QLabel* lblName_ = nullptr;
  QLabel* lblTaxRate_ = nullptr;
  QLabel* lblType_ = nullptr;
  QLineEdit* txtName_ = nullptr;
  QLineEdit* txtTaxRate_ = nullptr;
  QLineEdit* txtType_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QLabel* lblToday_ = nullptr;
  QLabel* lblSeeDate_ = nullptr;
  QLabel* lblIncomeDate_ = nullptr;
};

// The window shown in front, deleted when it closes. The opener sets
// session.returnTo ('S', 'F' or 'M') and disables itself.
frmIncomeCat* ShowIncomeCategories(Session& session, IncomeCategoryDoors doors);

}  // namespace pv
