// main() of the logic tests: every test program runs in a home of its own.
#include <gtest/gtest.h>

#include "TestHome.h"

int main(int argc, char** argv) {
  pv::test::TestHome home;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
