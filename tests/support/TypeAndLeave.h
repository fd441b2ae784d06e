#pragma once
// Window tests: the user enters a text box (coming from `elsewhere`), replaces
// its text by typing, and leaves it with Tab, as the record displays see it.
#include <QLineEdit>
#include <QTest>

namespace pv::test {

inline void TypeAndLeave(QWidget* elsewhere, QLineEdit* box, const QString& text) {
  elsewhere->setFocus();
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
  if (text.isEmpty())
    QTest::keyClick(box, Qt::Key_Backspace);
  else
    QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Tab);
}

}  // namespace pv::test
