#pragma once
// The help window: shows one topic of the help file, modally over `parent`.
// Any key, a click on the window or its picture, or a double-click on the text
// closes it.
#include <QDialog>
#include <optional>

#include "tools/HelpText.h"

class QLabel;
class QListWidget;

namespace pv {

class frmHelp : public QDialog {
  Q_OBJECT

 public:
  // `top`: where the window's top edge stands, in pixels; centred otherwise.
  frmHelp(Session& session, const HelpTopic& topic, QWidget* parent, std::optional<int> top = {});

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* lstHelp_;
  QLabel* picHelp_;
};

// `top`: where some callers place the window's top edge, in pixels.
void ShowHelp(Session& session, const HelpTopic& topic, QWidget* parent, std::optional<int> top = {});

}  // namespace pv
