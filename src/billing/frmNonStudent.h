#pragma once
// The Non-Student Income window: the ten categories of NSIC.DAT as a list,
// where the office names a category and gives it a tax rate, and the doors to
// the payment window and to the change or void of one transaction. Opened by
// the Main Window, which stays disabled while it is open.
#include <QDialog>
#include <functional>
#include <optional>

#include "billing/NonStudentIncome.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace pv {

class frmNonStudent : public QDialog {
  Q_OBJECT

 public:
  // `closed` runs when the window closes; `postingDateChanged` after a new
  // posting date (the record displays' date lines).
  frmNonStudent(Session& session, std::function<void()> closed, std::function<void()> postingDateChanged);

  // The menu's commands.
  void createChangeCategory();
  void enterNewPayment();
  void changeVoidPayment();
  void incomeDate();
  // A double click (or Enter) on line `row` (0 to 9).
  void chooseLine(int row);
  void saveCategory();

  char mode() const { return mode_; }

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Reads NSIC.DAT and shows its lines (empty when it cannot be read).
  void showCategories();
  void showPostingDate();
  // Fields hidden, "&Options" enabled, the list not selectable, mode cleared.
  void reset();
  void run(void (frmNonStudent::*command)());

  Session& session_;
  std::function<void()> closed_;
  std::function<void()> postingDateChanged_;
  std::optional<NonStudentCategoryTable> table_;
  char mode_ = 0;   // 0 browsing, 'C' a category, 'H' a payment chosen for change
  int chosen_ = 0;  // 1 to 10 once a line is double-clicked in mode 'C'

  QMenu* mnuOptions_ = nullptr;
  QLabel* lblHeading_ = nullptr;
  QListWidget* lstCategories_ = nullptr;
  QLabel* lblName_ = nullptr;
  QLabel* lblTaxRate_ = nullptr;
  QLineEdit* txtName_ = nullptr;
  QLineEdit* txtTaxRate_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
  QLabel* lblIncDate_ = nullptr;
};

// The window shown in front, deleted when it closes.
frmNonStudent* ShowNonStudentIncome(Session& session, std::function<void()> closed,
                                    std::function<void()> postingDateChanged);

}  // namespace pv
