/*
 * Opens the help window over the active window, turning its top edge, when one is given in twips,
 * into pixels.
 */
#include "tools/QtHelpViewer.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "records/QtPlacement.h"
#include "tools/frmHelp.h"

namespace pv {

void QtHelpViewer::show(const HelpTopic& topic, std::optional<int> topTwips) {
  QWidget* parent = QApplication::activeWindow();
  std::optional<int> top;
  if (topTwips) {
    const QScreen* screen = parent ? parent->screen() : QApplication::primaryScreen();
    // Falls back to 96 dots per inch when no screen is found.
    top = TwipsToPixels(*topTwips, screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96);
  }
  ShowHelp(session_, topic, parent, top);
}

}  // namespace pv
