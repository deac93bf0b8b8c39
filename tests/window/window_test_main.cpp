// The window suite runs the real window on Qt's offscreen platform: no display needed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/kit/application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  platform::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
