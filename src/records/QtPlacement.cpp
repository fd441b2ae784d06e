/*
 * Turns twips into pixels, places windows relative to the screen's centre, and makes buttons,
 * labels and menu entries that carry object names so they can be found later.
 */
#include "records/QtPlacement.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace pv {

// Rounds to the nearest pixel: 1000 twips at 96 dpi is 66.67, which gives 67.
int TwipsToPixels(int twips, int dpi) { return static_cast<int>(std::lround(double(twips) * dpi / 1440)); }

void PlaceOnScreen(QWidget* window, int upTwips, int leftTwips) {
  // A window not yet on a screen is measured against the primary screen; with neither, it is left
  // where it is.
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QPoint centre = screen->geometry().center() - QPoint(TwipsToPixels(leftTwips, window->logicalDpiX()),
                                                             TwipsToPixels(upTwips, window->logicalDpiY()));
  // Moving by the window's own centre puts that centre on the offset point.
  window->move(centre - window->rect().center());
}

QPushButton* CommandButton(QWidget* parent, const char* name, const QString& caption, const QString& toolTip) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  if (!toolTip.isEmpty()) button->setToolTip(toolTip);
  // With auto-default off, the button does not become the default when it has focus, so Enter is
  // left to the window.
  button->setAutoDefault(false);
  return button;
}

QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QAction* MenuCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  return action;
}

void ShowWidgetInFront(QWidget* window) {
  // The window deletes itself when closed, so its pointer must not be used after that.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace pv
