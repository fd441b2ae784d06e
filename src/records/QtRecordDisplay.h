#pragma once
// What the two record displays (students and families) share in how their
// windows take keys and lay out their button rows.
#include <QKeyEvent>

class QEvent;
class QPushButton;
class QWidget;

namespace pv {

// The key is the shortcut of one of the window's enabled menu commands.
bool IsWindowShortcut(const QWidget* window, const QKeyEvent* key);

// For a text box's ShortcutOverride: the window's own shortcuts (Ctrl+X,
// Ctrl+Z, Ctrl+C ...) win over the box's editing keys. True when the event
// was handed to the window.
bool PassWindowShortcut(const QWidget* window, QEvent* event);

// Sizes a button of a command row to its caption, so the row fits the window.
void FitButtonToCaption(QPushButton* button);

// `index` moved into 0 .. count-1, going round from the last to the first and
// back (count above 0).
int WrappedIndex(int index, int count);

}  // namespace pv
