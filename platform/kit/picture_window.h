#pragma once

#include <functional>
#include <memory>
#include <string>

#include "pixels/picture.h"
#include "pixels/rgb.h"
#include "platform/kit/widgets.h"

// A second window of a form's for what the program draws rather than lays out: one
// picture, drawn anew for each size the window takes, so that it is sharp at any size
// and on a projector's full screen. The kit takes the picture as plain pixels from a
// drawer the program gives it, and knows nothing of what it shows.
namespace platform {

struct PictureWindowStyle {
  int client_width, client_height;          // when first shown, at 96 pixels per inch
  int min_client_width, min_client_height;  // at 96 pixels per inch
  pixels::Rgb background;                   // around the picture
};

// Draws the picture for a client area of `width` by `height` screen pixels at that
// resolution; the window shows it centred and never scales it.
using PictureDrawer = std::function<pixels::Picture(int width, int height, int pixels_per_inch)>;

// Keys the window handles itself, whichever control of the system's reports them.
enum class PictureWindowKey { F11, Escape };

class PictureWindow {
 public:
  // Made hidden, owned by `owner`: it stays above it and goes when it goes. Nothing is
  // drawn before it is first shown.
  PictureWindow(Form& owner, const PictureWindowStyle& style, PictureDrawer drawer);
  ~PictureWindow();
  PictureWindow(const PictureWindow&) = delete;
  PictureWindow& operator=(const PictureWindow&) = delete;

  // The title bar's text, UTF-8, which is also the name a screen reader reads.
  void SetTitle(const std::string& title);
  std::string Title() const;
  // What a screen reader reads after the name, UTF-8; kept only where the system has a
  // place for it (Windows reads the title alone).
  void SetDescription(const std::string& description);
  std::string Description() const;

  // The picture has changed: drawn again at the window's size, if it is shown.
  void Redraw();
  // Shows the window, or brings it to the front, with the keyboard in it.
  void Show();
  bool Visible() const;
  // Hides the window, as its close box does; Show brings it back as it was.
  void Close();
  // Full screen on the screen the window is on, and back to its frame.
  void SetFullScreen(bool full_screen);
  bool FullScreen() const;

  // F11 switches full screen on and off; Escape leaves full screen, or closes the
  // window when it is not full screen. The backends call it for those keys.
  void KeyPressed(PictureWindowKey key);

  struct Native;
  Native& native() const { return *native_; }

 private:
  std::unique_ptr<Native> native_;
};

}  // namespace platform
