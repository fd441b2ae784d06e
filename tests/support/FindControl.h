#pragma once
// Window tests: a control of a window by its object name; a missing one fails
// the test (and gives nullptr).
#include <gtest/gtest.h>

#include <QWidget>

namespace pv::test {

template <class T>
T* FindControl(QWidget* window, const char* name) {
  T* found = window->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

}  // namespace pv::test
