/*
 * Gives text boxes focus colours through their palette and installs one event filter per box that
 * repaints on focus in and out and turns a bare Enter into a move to the next field. The colour a
 * box shows without the cursor is stored as a dynamic property on the box itself, so
 * SetTextBoxColour and every later repaint read the same value. Focus changes only repaint boxes
 * that went through MakeTextBox.
 */
#include "records/QtTextBox.h"

#include <QColor>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace pv {
namespace {

// The box's own text colour without the cursor, kept on the box.
constexpr const char* kTextColourProperty = "pvTextColour";

QColor UnfocusedText(const QWidget* box) {
  const QVariant colour = box->property(kTextColourProperty);
  // With no colour stored on the box, it falls back to dark blue.
  return colour.isValid() ? colour.value<QColor>() : QColor(Qt::darkBlue);
}

// The colours of an enabled box; a disabled box keeps the style's grey.
void PaintTextBox(QWidget* box, bool focused) {
  QPalette palette = box->palette();
  // The Disabled group is left alone, which is why a disabled box keeps the style's grey.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Text, focused ? QColor(Qt::white) : UnfocusedText(box));
    palette.setColor(group, QPalette::Base, focused ? QColor(Qt::red) : QColor(Qt::white));
  }
  box->setPalette(palette);
}

class TextBoxRules : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::FocusIn:
        PaintTextBox(box, true);
        break;
      case QEvent::FocusOut:
        PaintTextBox(box, false);
        break;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only an unmodified Enter moves on; Shift+Enter and the like reach the box as usual.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
          // Moving on makes the box lose the cursor, which is where the
          // windows check and save a field.
          if (QWidget* window = box->window()) {
            QWidget* next = box->nextInFocusChain();
            // Skips hidden, disabled and non-tabbable widgets, and stops on coming back round to
            // the box, so a chain with nothing else to take the cursor ends.
            while (next && next != box && !(next->isVisible() && next->isEnabled() &&
                                             (next->focusPolicy() & Qt::TabFocus)))
              next = next->nextInFocusChain();
            // A widget outside this window is never given the cursor.
            if (next && next != box && window->isAncestorOf(next)) {
              next->setFocus(Qt::TabFocusReason);
              return true;
            }
          }
          // Enter is swallowed even when no field follows, so the box itself never sees it.
          return true;
        }
        break;
      }
      default:
        break;
    }
    return false;
  }
};

}  // namespace

bool LeftByTheUser(const QEvent* focusEvent) {
  switch (static_cast<const QFocusEvent*>(focusEvent)->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
      return true;
    default:
      return false;
  }
}

void SetTextBoxEnabled(QWidget* box, bool enabled) {
  box->setEnabled(enabled);
  // A box enabled while it holds the cursor gets the focused colours back at once.
  PaintTextBox(box, enabled && box->hasFocus());
}

void MakeTextBox(QWidget* box) {
  PaintTextBox(box, box->hasFocus());
  box->installEventFilter(new TextBoxRules(box));
}

void SetTextBoxColour(QWidget* box, const QColor& text) {
  box->setProperty(kTextColourProperty, text);
  PaintTextBox(box, box->hasFocus());
}

}  // namespace pv
