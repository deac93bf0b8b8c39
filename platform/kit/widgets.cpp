/*
 * Passes clicks and context-menu openings to their handlers through Fire, and has a form own each
 * new control before Added runs for it.
 */
#include "platform/kit/widgets.h"

#include <algorithm>

#include "platform/kit/event.h"

// What the window parts do the same on every platform.
namespace platform {

void Button::Clicked() {
  Fire(OnClick, *this);
}

MenuItem& Memo::AddMenuItem(const std::string& caption) {
  // Each item is allocated separately, so references returned earlier stay valid when the vector
  // grows.
  menu_items_.push_back(std::make_unique<MenuItem>(caption));
  return *menu_items_.back();
}

void Memo::ContextPopup() {
  Fire(OnContextPopup, *this);
}

Memo& Form::AddMemo(const MemoStyle& style) {
  auto* memo = new Memo(*this, style);
  controls_.emplace_back(memo);
  if (menu_box_ == nullptr) menu_box_ = memo;
  Added(*memo);
  return *memo;
}

Button& Form::AddButton(const ButtonStyle& style) {
  auto* button = new Button(*this, style);
  controls_.emplace_back(button);
  AddTabStop(*button, style.tab_order);
  Added(*button);
  return *button;
}

void Form::AddTabStop(Button& button, int tab_order) {
  // Finds the first stop of greater order: with 0, 1, 2 held, a new 1 goes in before the 2.
  const auto after =
      std::upper_bound(tab_stops_.begin(), tab_stops_.end(), tab_order,
                       [](int order, const TabStop& stop) { return order < stop.order; });
  tab_stops_.insert(after, {tab_order, &button});
}

}  // namespace platform
