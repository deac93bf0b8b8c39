// The Windows build as a user meets it, under Wine: real keys, a screen of 144 pixels
// per inch, the fixed-pitch stand-in for a missing "Courier New", where the window
// opens, the exe's icon, version and manifest.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../e2e/key_cases.h"
#include "../e2e/process.h"
#include "../e2e/x_window.h"
#include "quorvale/version.h"
#include "window/frm_main_layout.h"
#include "window_geometry.h"
#include "wine_prefix.h"

namespace {

namespace layout = Main::layout;

using namespace std::chrono_literals;
using wine::Geometry;
using wine::GeometryOf;
using wine::WinePrefix;

using NativeWineTest = wine::WineTest;

class WineProgram : public e2e::KeyedProgram {
 public:
  std::string Start() override {
    pid_ = prefix_.Start({});
    return e2e::WaitForWindow(" Quorvale", 90s);
  }
  bool Running() override { return e2e::StillRunning(pid_); }
  int ExitCode() override { return e2e::WaitExit(pid_, 30s); }
  std::string ClipboardStamp() override { return prefix_.Helper({"clipseq"}); }

 private:
  WinePrefix prefix_{WinePrefix::Font::Present};
  pid_t pid_ = 0;
};

TEST_F(NativeWineTest, TabShiftTabReturnAndSpaceWorkTheButtonsFromWhereverTheFocusIs) {
  WineProgram program;
  e2e::RunKeyCases(program);
}

// Where the box draws its lines: every line's top and its characters' left edges.
struct Listing {
  std::vector<std::pair<int, std::vector<int>>> lines;
  int box_width = 0, box_height = 0, buttons_top = 0;
};

Listing ListingOf(WinePrefix& wine) {
  std::istringstream in(wine.Helper({"listing", " Quorvale"}));
  Listing listing;
  for (std::string row; std::getline(in, row);) {
    std::istringstream words(row);
    std::string kind;
    words >> kind;
    if (kind == "line") {
      auto& line = listing.lines.emplace_back();
      words >> line.first;
      for (int x; words >> x;) line.second.push_back(x);
    } else if (kind == "box") {
      words >> listing.box_width >> listing.box_height;
    } else if (kind == "buttons") {
      words >> listing.buttons_top;
    }
  }
  return listing;
}

// The listing as shown: fourteen lines, of one character width throughout, the last
// line ending above the buttons and the longest inside the box.
void ExpectListingFits(const Listing& listing) {
  ASSERT_EQ(listing.lines.size(), 14u);
  const int line_height = listing.lines[2].first - listing.lines[1].first;
  EXPECT_GT(line_height, 0);
  EXPECT_LE(listing.lines.back().first + line_height, listing.buttons_top);
  const std::vector<int>& first = listing.lines[1].second;
  ASSERT_GE(first.size(), 2u);
  const int advance = first[1] - first[0];
  for (const auto& [top, xs] : listing.lines) {
    for (std::size_t i = 1; i < xs.size(); ++i)
      EXPECT_EQ(xs[i] - xs[i - 1], advance) << "proportional: the columns do not line up";
    if (!xs.empty()) {
      EXPECT_LE(xs.back() + advance, listing.box_width);
    }
  }
}

void ExpectFrameCentred(const Geometry& g) {
  EXPECT_NEAR(g.frame.left, (g.screen_width - g.frame.width) / 2, 1);
  EXPECT_NEAR(g.frame.top, (g.screen_height - g.frame.height) / 2, 1);
}

TEST_F(NativeWineTest, At144DpiTheWholeFormScalesAndTheListingFitsAboveTheButtons) {
  WinePrefix wine;
  wine.Wine({"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
             "/d", "144", "/f"});
  const pid_t pid = wine.Start({});
  const std::string window = e2e::WaitForWindow(" Quorvale", 90s);
  ASSERT_FALSE(window.empty());
  const Geometry g = GeometryOf(wine, " Quorvale");
  ASSERT_EQ(g.dpi, 144);
  EXPECT_NEAR(g.client.width, 687, 1);
  EXPECT_NEAR(g.client.height, 785, 1);
  ExpectFrameCentred(g);
  const Listing listing = ListingOf(wine);
  ExpectListingFits(listing);
  EXPECT_NEAR(listing.buttons_top, layout::kNextButton.top * 3 / 2, 1);
  e2e::ClickAt(window, layout::CentreX(layout::kExitButton) * 3 / 2,
               layout::CentreY(layout::kExitButton) * 3 / 2);
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 0);
}

TEST_F(NativeWineTest, WithoutCourierNewTheListingIsInAFixedPitchStandIn) {
  WinePrefix wine;  // a stock prefix: no "Courier New", and no replacement named for it
  wine.Wine(
      {"reg", "delete", "HKCU\\Software\\Wine\\Fonts\\Replacements", "/v", "Courier New", "/f"});
  const pid_t pid = wine.Start({});
  const std::string window = e2e::WaitForWindow(" Quorvale", 90s);
  ASSERT_FALSE(window.empty());
  const Geometry g = GeometryOf(wine, " Quorvale");
  EXPECT_EQ(g.client.width, layout::kClientWidth);
  EXPECT_EQ(g.client.height, layout::kClientHeight);
  ExpectFrameCentred(g);
  ExpectListingFits(ListingOf(wine));
  e2e::ClickButton(window, layout::kExitButton);
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 0);
}

TEST_F(NativeWineTest, TheExeCarriesItsIconVersionAndManifestAndTheWindowTheIcon) {
  WinePrefix wine;
  const std::string resources = wine.Helper({"resources", "Z:" + WinePrefix::Exe()});
  EXPECT_NE(resources.find("ProductName=Quorvale\r\n"), std::string::npos) << resources;
  const std::string version = quorvale::kVersion, copyright = quorvale::kCopyright;
  EXPECT_NE(resources.find("FileVersion=" + version + "\r\n"), std::string::npos) << resources;
  EXPECT_NE(resources.find("ProductVersion=" + version + "\r\n"), std::string::npos) << resources;
  EXPECT_NE(resources.find("LegalCopyright=" + copyright + "\r\n"), std::string::npos) << resources;
  EXPECT_NE(resources.find("FileDescription=Quorvale"), std::string::npos) << resources;
  for (const char* size : {"icon16=loads", "icon32=loads", "icon48=loads"})
    EXPECT_NE(resources.find(size), std::string::npos) << resources;
  EXPECT_NE(resources.find("manifest dpiAware=true"), std::string::npos) << resources;

  const pid_t pid = wine.Start({});
  const std::string window = e2e::WaitForWindow(" Quorvale", 90s);
  ASSERT_FALSE(window.empty());
  // Wine hands the window's icon to X; ours is a yellow board with dark blue squares.
  e2e::Image icon;
  e2e::WaitFor([&] { return (icon = e2e::WindowIcon(window)).width != 0; }, 5s);
  ASSERT_GE(icon.width, 32);
  EXPECT_EQ(icon.At(icon.width * 26 / 64, icon.height * 5 / 64) & 0xFFFFFF, 0xFFFF00u);
  EXPECT_EQ(icon.At(icon.width * 14 / 64, icon.height * 14 / 64) & 0xFFFFFF, 0x0A246Au);
  // At the title bar's 32 px the icon is the small drawing, whose squares lie on whole
  // pixels: within their reach every pixel is yellow or blue, where the full drawing's
  // "960" would blend them.
  ASSERT_EQ(icon.width, 32);
  int blended = 0;
  for (int y = 4; y < 28; ++y)
    for (int x = 4; x < 28; ++x)
      if ((icon.At(x, y) & 0xFFFFFF) != 0xFFFF00u && (icon.At(x, y) & 0xFFFFFF) != 0x0A246Au)
        ++blended;
  EXPECT_EQ(blended, 0) << "pixels neither yellow nor blue";
  e2e::ClickButton(window, layout::kExitButton);
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 0);
}

// One image of an icon file: its size (256 where the file's byte says 0) and bytes.
struct IconImage {
  int size = 0;
  std::string bytes;
};

// The images of an .ico file, as its directory lists them; empty when it is no icon.
std::vector<IconImage> IconImages(const std::string& ico) {
  const auto number = [&ico](std::size_t at, std::size_t length) {
    std::size_t value = 0;
    for (std::size_t i = length; i-- > 0;)
      value = value << 8 | static_cast<unsigned char>(ico[at + i]);
    return value;
  };
  if (ico.size() < 6 || number(0, 2) != 0 || number(2, 2) != 1) return {};
  std::vector<IconImage> images;
  for (std::size_t entry = 0; entry < number(4, 2); ++entry) {
    const std::size_t at = 6 + 16 * entry;
    if (at + 16 > ico.size()) return {};
    const std::size_t length = number(at + 8, 4), offset = number(at + 12, 4);
    if (offset + length > ico.size()) return {};
    const int width = static_cast<int>(number(at, 1));
    images.push_back({width == 0 ? 256 : width, ico.substr(offset, length)});
  }
  return images;
}

// Windows has read PNG images in icons since Vista; at 256 px a bitmap would be 270 KB.
TEST_F(NativeWineTest, TheExesIconHoldsItsLargestImageAsPng) {
  int code = -1;
  const std::string ico =
      e2e::Output({"wrestool", "-x", "--type=group_icon", WinePrefix::Exe()}, &code, true);
  ASSERT_EQ(code, 0);
  const std::vector<IconImage> images = IconImages(ico);
  std::vector<int> sizes;
  for (const IconImage& image : images) sizes.push_back(image.size);
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 256}));
  for (const IconImage& image : images) {
    if (image.size != 256) continue;
    EXPECT_EQ(image.bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_LT(image.bytes.size(), 64u * 1024) << "the 256 px image is not compressed";
  }
}

}  // namespace
