#pragma once
// Where the windows stand and how their command buttons are made: the program
// measures placements in twips (1440 to the inch), as its windows are laid out.
#include <QKeySequence>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace pv {

int TwipsToPixels(int twips, int dpi);

// Centres `window` on the screen, then moves it `leftTwips` to the left and
// `upTwips` up.
void PlaceOnScreen(QWidget* window, int upTwips, int leftTwips = 0);

// A command button named `name`; it does not take Enter as the window's
// default, since Enter moves between fields.
QPushButton* CommandButton(QWidget* parent, const char* name, const QString& caption, const QString& toolTip = {});

// A label named `name`, its text shown as plain text (names and addresses
// typed by the office are never read as markup).
QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text = {});

// A menu entry named `name`, so that tests and later windows find it.
QAction* MenuCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {});

// A working window opened over another: shown in front and deleted when it
// closes. Returns the window.
template <class Window>
Window* ShowInFront(Window* window) {
  ShowWidgetInFront(window);
  return window;
}
void ShowWidgetInFront(QWidget* window);

}  // namespace pv
