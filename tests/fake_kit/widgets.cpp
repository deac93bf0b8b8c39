#include "platform/kit/application.h"
#include "tests/fake_kit/fake_kit.h"

// The fake window parts: each keeps its state in its Native struct and does nothing
// else, except where the kit promises behaviour the window relies on (a disabled
// button ignores clicks; a click's error goes to the application; closing the main
// form ends the application).
namespace platform {

// Memo

Memo::Memo(Form&, const MemoStyle& style)
    : native_(new Native{style, {255, 255, 255}, style.font, {}}) {}

Memo::~Memo() = default;

void Memo::SetColor(pixels::Rgb color) {
  native_->color = color;
}
pixels::Rgb Memo::Color() const {
  return native_->color;
}
void Memo::SetFont(const FontSpec& font) {
  native_->font = font;
}
FontSpec Memo::Font() const {
  return native_->font;
}
void Memo::SetLines(const std::vector<std::string>& lines) {
  native_->lines = lines;
}
std::vector<std::string> Memo::Lines() const {
  return native_->lines;
}

// Button

Button::Button(Form&, const ButtonStyle& style) : native_(new Native{style, style.caption, true}) {}

Button::~Button() = default;

void Button::SetCaption(const std::string& caption) {
  native_->caption = caption;
}
std::string Button::Caption() const {
  return native_->caption;
}
void Button::SetEnabled(bool enabled) {
  native_->enabled = enabled;
}
bool Button::Enabled() const {
  return native_->enabled;
}

void Button::Click() {
  if (native_->enabled) Clicked();
}

// Form

Form::Form(const FormStyle& style) : native_(new Native{style}) {
  native_->pixels_per_inch = fake_kit::desktop().pixels_per_inch;
  font_ = style.font;
}

int Form::PixelsPerInch() const {
  return native_->pixels_per_inch;
}

Form::~Form() {
  controls_.clear();
}

// The fake keeps no native order of its own: focus follows the tab stops themselves.
void Form::Added(Memo&) {}
void Form::Added(Button&) {}

void Form::Show() {
  native_->shown = true;
  if (!tab_stops_.empty()) native_->focus = tab_stops_.front().button;
}

void Form::Close() {
  ++native_->closed;
  Application::Instance().FormClosed(*this);
}

}  // namespace platform

namespace fake_kit {

void ClickCloseBox(platform::Form& form) {
  form.Close();
}

}  // namespace fake_kit
