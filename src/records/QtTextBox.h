#pragma once
// The text boxes of every working window: white on red while the box has the
// cursor, dark blue on white otherwise, and Enter moves the cursor on to the
// next field as Tab does.
class QEvent;
class QWidget;

namespace pv {

// Gives `box` (a QLineEdit, QTextEdit, QPlainTextEdit or QComboBox editor) the
// focus colours and the Enter-as-Tab rule. The box keeps them for its life.
void MakeTextBox(QWidget* box);

// A focus event of the user's own moving of the cursor (a click, Tab, a
// shortcut). A box taking the cursor away, or a window moving it itself, is
// not a leaving of the field: nothing is checked or saved then.
bool LeftByTheUser(const QEvent* focusEvent);

}  // namespace pv
