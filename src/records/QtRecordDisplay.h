#pragma once
// What the two record displays (students and families) share in how their
// windows take keys and lay out their button rows.
#include <QKeyEvent>
#include <QString>
#include <functional>

class QComboBox;
class QMainWindow;
class QVBoxLayout;
class QEvent;
class QPushButton;
class QWidget;

namespace pv {

// Names and titles `window`, sets it in the small type of the working windows
// (a record display holds many fields and rows of commands in 9650 x 7400
// twips), and gives it a central widget named `areaName`; the central
// widget's column, for the window to fill.
QVBoxLayout* RecordDisplayArea(QMainWindow* window, const char* name, const QString& title, const char* areaName);

// The key is the shortcut of one of the window's enabled menu commands.
bool IsWindowShortcut(const QWidget* window, const QKeyEvent* key);

// For a text box's ShortcutOverride: the window's own shortcuts (Ctrl+X,
// Ctrl+Z, Ctrl+C ...) win over the box's editing keys. True when the event
// was handed to the window.
bool PassWindowShortcut(const QWidget* window, QEvent* event);

// Sizes a button of a command row to its caption, so the row fits the window.
void FitButtonToCaption(QPushButton* button);
// A button of `window`'s command row, in the window's type and sized to its caption.
QPushButton* RowButton(const QWidget* window, const char* name, const QString& caption, const QString& toolTip);

// The name box `cboName` at the head of a record display: bold, as wide as a
// 30-character name whatever name it shows (so the fields stay put). Names
// change only through the display's rename command: a typed character is
// dropped and `refused` called (the display beeps).
QComboBox* MakeNameBox(QWidget* parent, const QString& toolTip, std::function<void()> refused);

// `index` moved into 0 .. count-1, going round from the last to the first and
// back (count above 0).
int WrappedIndex(int index, int count);

}  // namespace pv
