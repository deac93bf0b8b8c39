#include "platform/kit/widgets.h"

#include <algorithm>

#include "platform/kit/application.h"

// What the window parts do the same on every platform.
namespace platform {

void Button::Clicked() {
  Application::Instance().HandleEvent([this] {
    if (OnClick) OnClick(*this);
  });
}

std::string Memo::Text() const {
  std::string text;
  for (const std::string& line : Lines()) text += line + "\r\n";
  return text;
}

void Form::AddTabStop(Button& button, int tab_order) {
  const auto after =
      std::upper_bound(tab_stops_.begin(), tab_stops_.end(), tab_order,
                       [](int order, const TabStop& stop) { return order < stop.order; });
  tab_stops_.insert(after, {tab_order, &button});
}

}  // namespace platform
