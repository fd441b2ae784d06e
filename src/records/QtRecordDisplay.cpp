#include "records/QtRecordDisplay.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace pv {

bool IsWindowShortcut(const QWidget* window, const QKeyEvent* key) {
  const QKeySequence typed(key->keyCombination());
  const QList<QAction*> actions = window->findChildren<QAction*>();
  return std::any_of(actions.begin(), actions.end(), [&](const QAction* action) {
    return action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == typed;
  });
}

bool PassWindowShortcut(const QWidget* window, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride || !IsWindowShortcut(window, static_cast<QKeyEvent*>(event)))
    return false;
  event->ignore();
  return true;
}

void FitButtonToCaption(QPushButton* button) {
  button->setMinimumWidth(0);
  button->setFixedWidth(std::max(button->fontMetrics().horizontalAdvance(button->text()) + 18, 30));
}

int WrappedIndex(int index, int count) { return ((index % count) + count) % count; }

}  // namespace pv
