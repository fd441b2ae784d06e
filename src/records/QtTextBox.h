#pragma once
// The text boxes of every working window: white on red while the box has the
// cursor, dark blue on white otherwise, and Enter moves the cursor on to the
// next field as Tab does. The colours are the box's palette, never a style
// sheet: a style sheet set on a box resolves its font again, so a box the
// cursor had been in would change its type.
class QColor;
class QEvent;
class QWidget;

namespace pv {

// Gives `box` (a QLineEdit, QTextEdit, QPlainTextEdit or QComboBox editor) the
// focus colours and the Enter-as-Tab rule. The box keeps them for its life.
void MakeTextBox(QWidget* box);

// The text colour of a box made by MakeTextBox while it is without the cursor
// (dark blue unless its window says otherwise).
void SetTextBoxColour(QWidget* box, const QColor& text);

// Enables or disables a box made by MakeTextBox: a disabled box takes the
// usual greyed look, an enabled one the window's colours again.
void SetTextBoxEnabled(QWidget* box, bool enabled);

// A focus-out event the user caused (a click, Tab, Enter or an access key), as
// opposed to a move the window made itself or a message box taking the cursor
// away: only the user's leaving a box checks what it holds.
bool LeftByTheUser(const QEvent* focusOut);

}  // namespace pv
