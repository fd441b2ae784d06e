#pragma once
// Where the windows stand and how their command buttons are made: the program
// measures placements in twips (1440 to the inch), as its windows are laid out.
#include <QString>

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

}  // namespace pv
