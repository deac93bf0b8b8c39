#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pixels/rgb.h"
#include "platform/kit/menu_item.h"
#include "platform/kit/object.h"

// The few window parts the program is made of: one fixed-size form holding a multi-line
// text box and push buttons. Only what the window relies on is here; the toolkit stays
// behind these classes, so the window's code is the same on every platform.
namespace platform {

struct Bounds {
  int left, top, width, height;
  bool operator==(const Bounds&) const = default;
};

struct FontSpec {
  std::string name;
  int points;
  bool bold;
  // Asks for a face of one character width, so that a stand-in for a missing face is
  // one too and columns of text still line up.
  bool fixed_pitch = false;
  bool operator==(const FontSpec&) const = default;
};

// Colours the user's desktop chooses.
enum class SystemColor { ButtonFace, WindowText, Highlight };

struct FormStyle {
  std::string caption;
  int client_width, client_height;  // at 96 pixels per inch
  FontSpec font;                    // the buttons use it
  SystemColor color;
};

struct MemoStyle {
  Bounds bounds;
  int tab_order;
  bool read_only, word_wrap, tab_stop, scroll_bars;
  FontSpec font;
  SystemColor font_color;
  // What a screen reader calls the box, where the toolkit gives it a name of its own
  // (Windows reads an edit control by its label, and the box has none).
  std::string accessible_name = {};
};

struct ButtonStyle {
  Bounds bounds;
  std::string caption;
  int tab_order;
};

class Form;

// A multi-line text box.
class Memo : public Object {
 public:
  ~Memo() override;
  void SetColor(pixels::Rgb color);
  pixels::Rgb Color() const;
  void SetFont(const FontSpec& font);
  FontSpec Font() const;
  // Removes all lines, then adds every line in order.
  void SetLines(const std::vector<std::string>& lines);
  std::vector<std::string> Lines() const;

  // The box's context menu (right click, the menu key, Shift+F10) shows the platform's
  // own items for the box, then a separator and these items in the order added.
  MenuItem& AddMenuItem(const std::string& caption);
  const std::vector<std::unique_ptr<MenuItem>>& MenuItems() const { return menu_items_; }
  // Runs each time the context menu opens, before its items are shown.
  NotifyEvent OnContextPopup;
  // What opening the context menu does before it shows: OnContextPopup, an error
  // escaping it shown by the application. The backends call it.
  void ContextPopup();

  struct Native;
  Native& native() const { return *native_; }

 private:
  friend class Form;
  Memo(Form& owner, const MemoStyle& style);
  std::unique_ptr<Native> native_;
  std::vector<std::unique_ptr<MenuItem>> menu_items_;
};

// A push button. A disabled button cannot be clicked.
class Button : public Object {
 public:
  ~Button() override;
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void SetEnabled(bool enabled);
  bool Enabled() const;
  // What a click by the user does: OnClick, unless the button is disabled. An error
  // escaping the handler is shown by the application, as for a real click.
  void Click();
  // What the toolkit's report of a click runs: OnClick, an error escaping it shown by the
  // application, so that none crosses the toolkit's frames. The backends call it.
  void Clicked();

  NotifyEvent OnClick;

  struct Native;
  Native& native() const { return *native_; }

 private:
  friend class Form;
  Button(Form& owner, const ButtonStyle& style);
  std::unique_ptr<Native> native_;
};

// A window with a single fixed border, a system menu and a minimise box, centred on the
// screen when first shown. Closing the application's main form ends the application.
class Form : public Object {
 public:
  explicit Form(const FormStyle& style);
  ~Form() override;

  Memo& AddMemo(const MemoStyle& style);
  Button& AddButton(const ButtonStyle& style);

  // The text box whose context menu Shift+F10 and the menu key open wherever the focus
  // is in the form: the first one added, or none.
  Memo* MenuBox() const { return menu_box_; }

  // The resolution the form is shown at: 96 where it has the size its description
  // gives, more where the screen scales it up (144 when by half), so that what the
  // program draws for it can grow as the form does.
  int PixelsPerInch() const;

  void Show();
  // Closes the form as its title bar's close box does.
  void Close();

  NotifyEvent OnCreate;
  NotifyEvent OnDestroy;

  struct Native;
  Native& native() const { return *native_; }

 private:
  // Keeps the buttons in tab order: a button of equal order goes after those before it.
  void AddTabStop(Button& button, int tab_order);
  // The backend's part of adding a control, once the form owns it (and a button has its
  // place among the tab stops).
  void Added(Memo& memo);
  void Added(Button& button);

  std::unique_ptr<Native> native_;
  FontSpec font_;
  std::vector<std::unique_ptr<Object>> controls_;
  Memo* menu_box_ = nullptr;
  struct TabStop {
    int order;
    Button* button;
  };
  std::vector<TabStop> tab_stops_;
};

}  // namespace platform
