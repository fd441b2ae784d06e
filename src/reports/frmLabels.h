#pragma once
// "Print Labels": mailing labels for non-family students, families, one
// student at a time, a range of students or students picked by code, and class
// labels, on three kinds of label stock. Opened from the Main Window, which
// stays disabled until it closes.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

#include "records/HelpViewer.h"
#include "records/Session.h"
#include "reports/LabelDesk.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pv {

inline const HelpTopic kLabelsHelp{652, 683, "Mailing and Other Labels"};
inline const HelpTopic kStudentNumberRangeHelp{2014, 2034, "Mailing Labels - From . . . [SN] To . . . [SN]"};
inline const HelpTopic kRecordNumberRangeHelp{2035, 2054, "Mailing Labels - From . . . [RN] To . . . [RN]"};

class frmLabels : public QDialog {
  Q_OBJECT

 public:
  // `closed` runs when the window has closed (the Main Window comes back).
  frmLabels(Session& session, QWidget* opener, std::function<void()> closed = {});
  ~frmLabels() override;

  // The choices, as the controls' clicks run them.
  void chooseMailing(int kind);
  void chooseClass(int kind);
  void chooseSort(bool postal);
  void tickCodes(bool ticked);
  void fonts();
  void ok();
  void okWhatStudents();
  void cancelWhatStudents();
  void find();
  void help();
  // Esc: the range frame first, then the window.
  void reject() override;

  LabelOptions options() const;
  const LabelDesk& desk() const { return desk_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The pending-batch question; closes the window unless the user printed.
  void leaveWindow();
  void setSort(bool alphabetical, bool postal, bool alphabeticalEnabled, bool postalEnabled);
  void setCodes(bool enabled, bool boxEnabled);

  Session& session_;
  QPointer<QWidget> opener_;
  std::function<void()> closed_;
  LabelDesk desk_;
  bool fontChosen_ = false;
  int mailing_ = kNonFamilyStudents;
  std::vector<QRadioButton*> optMailing_;
  std::vector<QRadioButton*> optClass_;
  std::vector<QRadioButton*> optType_;
  std::vector<QRadioButton*> optSort_;
  QCheckBox* chkCodes_ = nullptr;
  QLineEdit* txtCodes_ = nullptr;
  QLabel* label2_ = nullptr;
  QGroupBox* frameWhatStudents_ = nullptr;
  QLineEdit* txtFromStudent_ = nullptr;
  QLineEdit* txtToStudent_ = nullptr;
  QLabel* label3_ = nullptr;
};

frmLabels* ShowLabels(Session& session, QWidget* opener, std::function<void()> closed = {});

}  // namespace pv
