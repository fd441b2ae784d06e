#pragma once
// What the Student Record Display's files share among themselves.
#include <QKeyEvent>
#include <string_view>

class QWidget;

namespace pv {

// The commands whose windows are not part of the program yet: present in the
// menus and the button row, and disabled whatever the student shown.
bool IsLaterCommand(std::string_view name);

// The key is the shortcut of one of the window's menu commands.
bool IsWindowShortcut(const QWidget* window, const QKeyEvent* key);

}  // namespace pv
