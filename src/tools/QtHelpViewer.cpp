#include "tools/QtHelpViewer.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "tools/frmHelp.h"

namespace pv {

void QtHelpViewer::show(const HelpTopic& topic, std::optional<int> topTwips) {
  QWidget* parent = QApplication::activeWindow();
  std::optional<int> top;
  if (topTwips) {
    const QScreen* screen = parent ? parent->screen() : QApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    top = static_cast<int>(std::lround(*topTwips * dpi / 1440.0));
  }
  ShowHelp(session_, topic, parent, top);
}

}  // namespace pv
