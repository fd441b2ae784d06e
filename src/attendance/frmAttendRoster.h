#pragma once
// "Attendance Selections": roster attendance sheets for a range of classes,
// with the students' phones or codes and up to nine class dates of a month.
// Opened from the Lists window, whose entry stays disabled until it closes.
#include <QDialog>
#include <QPointer>
#include <functional>

#include "records/HelpViewer.h"
#include "records/Session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace pv {

inline const HelpTopic kAttendanceRosterHelp{176, 191, "Printing An Attendance Roster"};

// Label5's note for the class list setting.
QString AttendanceRosterNote(bool chronological);

class frmAttendRoster : public QDialog {
  Q_OBJECT

 public:
  // `closed` runs when the window closes (the Lists window enables its entry).
  frmAttendRoster(Session& session, QWidget* opener, std::function<void()> closed = {});

  // "&Print".
  void print();
  void adjust();
  void help();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Esc and the close box: the date list and the range cleared, the font
  // choice forgotten.
  void done(int result) override;

 private:
  Session& session_;
  QPointer<QWidget> opener_;
  std::function<void()> closed_;
  bool fontChosen_ = false;
  QLineEdit* txtFrom_;
  QLineEdit* txtTo_;
  QCheckBox* chkPhones_;
  QCheckBox* chkCodes_;
  QCheckBox* chkDates_;
  QLabel* lblMonth_;
  QListWidget* lstMonths_;
};

frmAttendRoster* ShowAttendRoster(Session& session, QWidget* opener, std::function<void()> closed = {});

}  // namespace pv
