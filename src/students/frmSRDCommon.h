#pragma once
// What the Student Record Display's files share among themselves.
#include <QFocusEvent>
#include <QKeyEvent>
#include <string_view>

class QWidget;

namespace pv {

// The commands whose windows are not part of the program yet: present in the
// menus and the button row, and disabled whatever the student shown.
bool IsLaterCommand(std::string_view name);

// Only the user moves the cursor on: a box taking the cursor away, or the
// window moving it itself, checks nothing.
bool IsLeftByTheUser(const QFocusEvent* event);

// The key is the shortcut of one of the window's menu commands.
bool IsWindowShortcut(const QWidget* window, const QKeyEvent* key);

}  // namespace pv
