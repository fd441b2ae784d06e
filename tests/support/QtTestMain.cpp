// main() of the window tests: one QApplication on the offscreen platform, in a
// home of the test program's own (settings, the running-copy lock, temporary
// files), removed at exit.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>

#include "TestHome.h"

int main(int argc, char** argv) {
  pv::test::TestHome home;
  ::testing::InitGoogleTest(&argc, argv);
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
