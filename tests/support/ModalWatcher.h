#pragma once
// Window tests: answers the modal boxes a call opens.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace pv {

// Answers the modal boxes a call opens: every poll hands the active modal
// widget (once each) to `handle`. Started before the call, stopped after it.
class ModalWatcher {
 public:
  explicit ModalWatcher(std::function<void(QWidget*)> handle) : handle_(std::move(handle)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible() || modal == last_) return;
      last_ = modal;
      ++seen;
      handle_(modal);
    });
    timer_.start(20);
  }
  int seen = 0;

 private:
  std::function<void(QWidget*)> handle_;
  QTimer timer_;
  QPointer<QWidget> last_;  // cleared when that box goes; the next may reuse its address
};

}  // namespace pv
