/*
 * Keeps a picture window's state in memory and runs its drawer when a visible window is shown,
 * resized, redrawn or switched to or from full screen. These paths meet in Draw, which picks the
 * client area and records the result. The owner form must outlive the window, since its resolution
 * is read at each drawing.
 */
#include "platform/kit/picture_window.h"

#include <algorithm>
#include <utility>

#include "tests/fake_kit/fake_kit.h"

// The fake picture window: its title, description, size and full screen are records,
// and it draws whenever a real one would paint a new picture, so that tests see what
// the window would show.
namespace platform {
namespace {

int Scaled(int length, int pixels_per_inch) {
  // Lengths are given for 96 pixels per inch; at 144, 300 becomes 450, and 101 becomes 151 because
  // the division rounds down.
  return length * pixels_per_inch / 96;
}

void Draw(PictureWindow::Native& native) {
  // A hidden window keeps its last picture and its draw count.
  if (!native.visible) return;
  const int ppi = native.owner->PixelsPerInch();
  const fake_kit::Desktop& desktop = fake_kit::desktop();
  const int width = native.full_screen ? desktop.screen_width : native.width;
  const int height = native.full_screen ? desktop.screen_height : native.height;
  native.picture = native.drawer(width, height, ppi);
  native.drawn_width = width;
  native.drawn_height = height;
  ++native.draws;
}

}  // namespace

PictureWindow::PictureWindow(Form& owner, const PictureWindowStyle& style, PictureDrawer drawer)
    : native_(new Native) {
  native_->owner = &owner;
  native_->style = style;
  native_->drawer = std::move(drawer);
  const int ppi = owner.PixelsPerInch();
  native_->width = Scaled(style.client_width, ppi);
  native_->height = Scaled(style.client_height, ppi);
}

PictureWindow::~PictureWindow() = default;

void PictureWindow::SetTitle(const std::string& title) {
  native_->title = title;
}
std::string PictureWindow::Title() const {
  return native_->title;
}
void PictureWindow::SetDescription(const std::string& description) {
  native_->description = description;
}
std::string PictureWindow::Description() const {
  return native_->description;
}

void PictureWindow::Redraw() {
  Draw(*native_);
}

void PictureWindow::Show() {
  ++native_->shown;
  // A repeated Show is counted but draws nothing.
  if (native_->visible) return;
  native_->visible = true;
  Draw(*native_);
}

bool PictureWindow::Visible() const {
  return native_->visible;
}

void PictureWindow::Close() {
  // Size and full screen survive closing, so the next Show draws at the same area.
  native_->visible = false;
}

void PictureWindow::SetFullScreen(bool full_screen) {
  if (native_->full_screen == full_screen) return;
  native_->full_screen = full_screen;
  Draw(*native_);
}

bool PictureWindow::FullScreen() const {
  return native_->full_screen;
}

}  // namespace platform

namespace fake_kit {

void Resize(platform::PictureWindow& window, int width, int height) {
  platform::PictureWindow::Native& native = window.native();
  const int ppi = native.owner->PixelsPerInch();
  native.width = std::max(width, platform::Scaled(native.style.min_client_width, ppi));
  native.height = std::max(height, platform::Scaled(native.style.min_client_height, ppi));
  // In full screen the new size is only stored; leaving full screen then draws at it.
  if (native.visible && !native.full_screen) platform::Draw(native);
}

}  // namespace fake_kit
