// The Win32 suite: the platform layer and the real window of the Windows build, run as
// a Windows program (under Wine on Linux, with an X server for its windows).
#include <gtest/gtest.h>

#include "platform/kit/application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
