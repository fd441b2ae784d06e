#pragma once
// The Phone Dialer window: the three numbers of the student or family shown
// (or a number typed in), dialled through the modem on the port `DialerPort`
// names. Opened by a record display, which stays disabled until it closes.
#include <QDialog>
#include <QPointer>
#include <memory>

#include "records/Session.h"
#include "tools/PhoneDialer.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace pv {

class frmDialer : public QDialog {
  Q_OBJECT

 public:
  // Reads `DialerPort` and disables `opener` until the window closes; `line`
  // is the serial line the modem hangs on.
  frmDialer(Session& session, const PhoneNumbers& numbers, QWidget* opener, std::unique_ptr<SerialLine> line);
  ~frmDialer() override;

  // DialButton and CancelButton.
  void dial();
  void cancel();
  NumberChoice chosenNumber() const;

 public slots:
  // QuitButton, the Escape key and a close from the window system alike:
  // only while Esc is enabled, never in the middle of a dial.
  void reject() override;

 protected:
  void done(int result) override;

 private:
  void showState();

  PhoneNumbers numbers_;
  QPointer<QWidget> opener_;
  std::unique_ptr<SerialLine> line_;
  PhoneDialer dialer_;

  QRadioButton* optPhone1_;
  QRadioButton* optPhone2_;
  QRadioButton* optPhone3_;
  QRadioButton* optAnotherNumber_;
  QLabel* Status_;
  QPushButton* DialButton_;
  QPushButton* CancelButton_;
  QPushButton* QuitButton_;
};

// The dialer over `opener` with the modem on this system's serial port; the
// window, shown and deleted when it closes.
frmDialer* ShowDialer(Session& session, const PhoneNumbers& numbers, QWidget* opener);

}  // namespace pv
