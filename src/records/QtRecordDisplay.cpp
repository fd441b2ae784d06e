/*
 * Helpers that build and tune the record-display windows: a central column layout in a smaller
 * font, key handling that lets the window's menu shortcuts win over a focused box, command-row
 * buttons sized to their captions, and a name box that swallows typed characters. RowButton builds
 * on CommandButton and FitButtonToCaption, and MakeNameBox hands its refusal callback to an event
 * filter owned by the box.
 */
#include "records/QtRecordDisplay.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QVBoxLayout>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "records/QtPlacement.h"

namespace pv {

QVBoxLayout* RecordDisplayArea(QMainWindow* window, const char* name, const QString& title, const char* areaName) {
  window->setObjectName(QString::fromLatin1(name));
  window->setWindowTitle(title);
  // Only the point size changes, so the window keeps its own font family, and child widgets
  // inherit the smaller type.
  QFont small = window->font();
  small.setPointSize(8);
  window->setFont(small);
  auto* central = new QWidget(window);
  central->setObjectName(QString::fromLatin1(areaName));
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(3);
  window->setCentralWidget(central);
  return layout;
}

bool IsWindowShortcut(const QWidget* window, const QKeyEvent* key) {
  const QKeySequence typed(key->keyCombination());
  // Actions are gathered from the whole widget tree under the window; disabled ones and ones with
  // no shortcut never match.
  const QList<QAction*> actions = window->findChildren<QAction*>();
  return std::any_of(actions.begin(), actions.end(), [&](const QAction* action) {
    return action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == typed;
  });
}

bool PassWindowShortcut(const QWidget* window, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride || !IsWindowShortcut(window, static_cast<QKeyEvent*>(event)))
    return false;
  // Ignoring a ShortcutOverride tells Qt the focused box does not want the key, so the key goes on
  // to the window's shortcut.
  event->ignore();
  return true;
}

void FitButtonToCaption(QPushButton* button) {
  button->setMinimumWidth(0);
  // Caption width plus 18 pixels, never under 30: a caption 40 pixels wide gives 58, one 8 pixels
  // wide gives 30.
  button->setFixedWidth(std::max(button->fontMetrics().horizontalAdvance(button->text()) + 18, 30));
}

QPushButton* RowButton(const QWidget* window, const char* name, const QString& caption, const QString& toolTip) {
  QPushButton* button = CommandButton(nullptr, name, caption, toolTip);
  // The font is set before fitting so the width is measured in the window's small type.
  button->setFont(window->font());
  FitButtonToCaption(button);
  return button;
}

namespace {

class RefuseTyping : public QObject {
 public:
  RefuseTyping(QObject* parent, std::function<void()> refused) : QObject(parent), refused_(std::move(refused)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Keys that carry no text, such as arrows or function keys, still reach the combo box, so the
    // list can be browsed.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->text().isEmpty()) return false;
    if (refused_) refused_();
    return true;
  }

 private:
  std::function<void()> refused_;
};

}  // namespace

QComboBox* MakeNameBox(QWidget* parent, const QString& toolTip, std::function<void()> refused) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QStringLiteral("cboName"));
  box->setToolTip(toolTip);
  box->setMaxVisibleItems(20);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(30);
  QFont bold = box->font();
  bold.setBold(true);
  box->setFont(bold);
  // The filter is a child of the box and is destroyed with it.
  box->installEventFilter(new RefuseTyping(box, std::move(refused)));
  return box;
}

// Adding `count` before the second modulo corrects C++'s negative remainder: index -1 of 5 gives
// -1, then 4, then 4; index 7 gives 2.
int WrappedIndex(int index, int count) { return ((index % count) + count) % count; }

}  // namespace pv
