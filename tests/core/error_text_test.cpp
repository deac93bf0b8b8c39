/*
 * Checks how error messages are worded for display, including the final full stop.
 */
#include <gtest/gtest.h>

#include "app/entry.h"
#include "platform/os/exception.h"

namespace {

// The address is padded to eight upper-case hex digits, so 0x1A2B4 becomes 0001A2B4, and the
// module name is printed as given.
TEST(ErrorBoxText, TwoLinesEachEndedByCrLf) {
  EXPECT_EQ(app::ErrorBoxText("EInOutError", "quorvale", 0x1A2B4, "File access denied"),
            "Exception EInOutError in module quorvale at 0001A2B4.\r\nFile access denied.\r\n");
  EXPECT_EQ(app::ErrorBoxText("EInOutError", "quorvale.exe", 0xABCDEF12, "I/O error 28"),
            "Exception EInOutError in module quorvale.exe at ABCDEF12.\r\nI/O error 28.\r\n");
}

TEST(WithFullStop, AddsOneOnlyWhereMissing) {
  EXPECT_EQ(platform::WithFullStop("Cannot open clipboard"), "Cannot open clipboard.");
  EXPECT_EQ(platform::WithFullStop("Done."), "Done.");
  // An empty message stays empty instead of becoming a lone full stop.
  EXPECT_EQ(platform::WithFullStop(""), "");
}

}  // namespace
