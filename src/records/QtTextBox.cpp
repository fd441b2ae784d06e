#include "records/QtTextBox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace pv {
namespace {

const char* const kFocused = "color: white; background-color: red;";
const char* const kUnfocused = "color: darkblue; background-color: white;";

class TextBoxRules : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::FocusIn:
        box->setStyleSheet(QString::fromLatin1(kFocused));
        break;
      case QEvent::FocusOut:
        box->setStyleSheet(QString::fromLatin1(kUnfocused));
        break;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
          // Moving on makes the box lose the cursor, which is where the
          // windows check and save a field.
          if (QWidget* window = box->window()) {
            QWidget* next = box->nextInFocusChain();
            while (next && next != box && !(next->isVisible() && next->isEnabled() &&
                                             (next->focusPolicy() & Qt::TabFocus)))
              next = next->nextInFocusChain();
            if (next && next != box && window->isAncestorOf(next)) {
              next->setFocus(Qt::TabFocusReason);
              return true;
            }
          }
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
  box->setStyleSheet(enabled ? QString::fromLatin1(box->hasFocus() ? kFocused : kUnfocused) : QString());
}

void MakeTextBox(QWidget* box) {
  box->setStyleSheet(QString::fromLatin1(box->hasFocus() ? kFocused : kUnfocused));
  box->installEventFilter(new TextBoxRules(box));
}

}  // namespace pv
