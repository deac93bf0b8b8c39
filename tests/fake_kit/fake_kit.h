#pragma once

// The fake window kit: the headers of platform/kit/ implemented in memory, with no
// toolkit and no display. The window's logic (its views, handlers, copy text and
// error handling) is the same on every platform, so it is tested once, against this
// kit, in the core suite, which is fast, needs no X server, and also runs under the
// sanitizers and as a Windows program under Wine. The Qt and Win32 suites then test
// only what their backend maps onto a real toolkit.
//
// Each part keeps its state as plain data in its Native struct, which a test reads
// through native(). What the world outside the window does (another program holding
// the clipboard, the user clicking the close box, input arriving in the message loop)
// is driven through the functions of namespace fake_kit below. To model a new piece
// of kit API, keep its state in the Native struct of its part and, when a test must
// act on it from outside, add a control here.
//
// Not modelled: pixels and screen placement (the screen is only its resolution);
// system colours (kept as their names); fonts (a FontSpec is stored as given, and any
// path "loads"); keys, and the focus beyond which button Show() gives it; the
// clipboard's formats (one text, no terminating NUL, or one picture as the kit was
// given it) and any owner but the "held" switch; the error box's icon and modality (a
// box is recorded and counts as closed by OK at once); the browser beyond the
// addresses it was given and a switch for "none can be started"; the entry
// dialog's layout (it is a record that the test's user acts on); and a loop that
// waits: Run() returns when its queue is empty (see LoopRanDry).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/entry_dialog.h"
#include "platform/kit/picture_window.h"
#include "platform/kit/widgets.h"

namespace platform {

struct Form::Native {
  FormStyle style;           // as created: caption, client size, font, colour
  bool shown = false;        // Show() ran at least once
  int closed = 0;            // times Close() ran, from Exit or the close box
  Button* focus = nullptr;   // the button Show() gave the focus, the first tab stop
  int pixels_per_inch = 96;  // the screen's when the form was made
};

struct Memo::Native {
  MemoStyle style;                   // as created: bounds, tab order, flags, first font
  pixels::Rgb color{255, 255, 255};  // the system's window colour until SetColor
  FontSpec font;                     // the font the text is set in now
  std::vector<std::string> lines;    // the shown lines
};

struct Button::Native {
  ButtonStyle style;  // as created: bounds, first caption, tab order
  std::string caption;
  bool enabled = true;
};

// The picture window's client area is its style's first size until a test resizes it
// (fake_kit::Resize) or it goes full screen (the desktop's screen size); it draws at
// every showing, resize and Redraw while shown, as a real one paints.
struct PictureWindow::Native {
  Form* owner = nullptr;
  PictureWindowStyle style{};
  PictureDrawer drawer;
  std::string title, description;
  bool visible = false;
  bool full_screen = false;
  int width = 0, height = 0;              // the client area in screen pixels, when not full screen
  int shown = 0;                          // times Show() ran
  int draws = 0;                          // times the drawer ran
  pixels::Picture picture;                // the last one drawn
  int drawn_width = 0, drawn_height = 0;  // the client area it was drawn for
};

}  // namespace platform

namespace fake_kit {

// One error box as the program showed it.
struct ErrorBox {
  std::string title, text;
  bool operator==(const ErrorBox&) const = default;
};

// An entry dialog while it is shown, as the user meets it and acts on it.
class EntryDialog {
 public:
  EntryDialog(platform::Form& owner_form, const platform::EntryDialogStyle& shown_style,
              const std::string& first_text, const platform::EntryCheck& check)
      : owner(&owner_form), style(shown_style), text(first_text), check_(check) {}

  platform::Form* owner;
  platform::EntryDialogStyle style;
  std::string text;      // the entry's
  bool selected = true;  // the entry's whole text is selected, as when shown
  std::string message;   // the message line's
  bool open = true;
  bool accepted = false;  // closed by an accepted OK

  // Typing replaces the selection, as in a real entry, or else adds to the text.
  void Type(const std::string& typed);
  // OK, by its button or Return: true when the dialog closed.
  bool PressOk();
  // Cancel, Escape or the close box.
  void Cancel();

 private:
  platform::EntryCheck check_;
};

// A picture on the clipboard, as the kit was given it.
struct ClipboardPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  int dots_per_inch = 0;
  bool operator==(const ClipboardPicture&) const = default;
};

// The desktop around the window: the clipboard, the error boxes shown, the addresses
// handed to the browser, the fonts loaded, and the user of entry dialogs. A test sets
// clipboard_held to stand for another program holding the clipboard open, so that
// PutClipboardText and PutClipboardPicture raise "Cannot open clipboard", and no_browser for a
// desktop where no web browser can be started, so that OpenInBrowser raises "Cannot open the web
// browser".
struct Desktop {
  // One clipboard: text or a picture, whichever was put there last; nothing at first.
  std::optional<std::string> clipboard;
  std::optional<ClipboardPicture> clipboard_picture;
  bool clipboard_held = false;
  std::vector<ErrorBox> error_boxes;      // in the order shown; each closed by OK at once
  std::vector<std::string> loaded_fonts;  // the paths given to LoadFontFile, in order
  std::vector<std::string> browsed;       // the addresses given to OpenInBrowser, in order
  bool no_browser = false;
  // What the last OpenInBrowser was told to run should the handler end with an
  // error; a test runs it through fake_kit::BrowserFails.
  std::function<void()> browser_failure;
  // The screen's resolution, which a form takes when it is made, as the Windows form
  // does; 144 stands for a screen scaled by half.
  int pixels_per_inch = 96;
  // The screen a full-screen window fills, in its pixels.
  int screen_width = 1920, screen_height = 1080;
  // What the user does in an entry dialog once it shows; a dialog still open when this
  // returns (or with none set) is closed as by its close box, since a real one would
  // wait for the user.
  std::function<void(EntryDialog&)> dialog_user;
  std::vector<EntryDialog> dialogs;  // each as it was when it closed, in order
};

Desktop& desktop();
// Back to an empty desktop: no clipboard text, nothing held, no boxes, no fonts.
void ResetDesktop();

// Queues a message for Application::Run, which shows the main form and then handles
// the queued messages in order until the application terminates; messages left after
// that are dropped, as a real loop never reads them. A message stands for something
// the user does, such as `[&] { form.btnNext->Click(); }`.
void Post(std::function<void()> message);

// True when the last Run() ended because its queue was empty, not by Terminate(). A
// real loop would still be waiting for the user there, so a test that expects the
// program to end checks that this is false.
bool LoopRanDry();

// What the title bar's close box does to the form.
void ClickCloseBox(platform::Form& form);

// The handler the last OpenInBrowser started ends with an error, as the message loop
// then reports it.
void BrowserFails();

// The user drags the picture window's frame to a client area of that size, in screen
// pixels (kept at the window's minimum, as a real frame is).
void Resize(platform::PictureWindow& window, int width, int height);

}  // namespace fake_kit
