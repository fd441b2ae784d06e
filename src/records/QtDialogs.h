#pragma once
// The person at the workstation, through real Qt boxes: QMessageBox for the
// message boxes, QInputDialog for the input boxes, and the busy window
// "Pavolistra is Working!" with its progress bar.
#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <memory>

#include "records/Clock.h"
#include "records/Dialogs.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace pv {

// The busy window: no close button, one centred line chosen by the hour, the
// bar along its bottom edge. Values are held as doubles; the bar counts tenths.
class QtProgress : public Progress {
 public:
  explicit QtProgress(const Clock& clock);
  ~QtProgress() override;

  void show(double max = 1000) override;
  void setValue(double value) override;
  double value() const override { return value_; }
  void close() override;
  bool visible() const override;

  QWidget* window() const { return window_.get(); }
  QLabel* line() const { return lblBusy_; }
  QProgressBar* bar() const { return prgBusy_; }
  // Where the window stands on a screen of this geometry: centred
  // horizontally, its centre 1000 twips above the screen's centre.
  QPoint placeOn(const QRect& screen) const;

 private:
  static constexpr double kScale = 10;
  const Clock& clock_;
  std::unique_ptr<QWidget> window_;
  QLabel* lblBusy_;
  QProgressBar* prgBusy_;
  double value_ = 0;
  QElapsedTimer lastPaint_;
};

class QtDialogs : public Dialogs {
 public:
  // Needs the QApplication to exist.
  explicit QtDialogs(const Clock& clock);
  ~QtDialogs() override;

  Answer show(const MessageBox& box) override;
  std::optional<std::string> input(const InputBox& box) override;
  void beep() override;
  Progress& progress() override { return progress_; }
  void setBusyPointer(bool busy) override;

  QtProgress& busyWindow() { return progress_; }

 private:
  QtProgress progress_;
  bool busyPointer_ = false;
};

}  // namespace pv
