#include "platform/kit/menu_item.h"

#include "platform/kit/application.h"
#include "platform/kit/widgets.h"

// The program's items in a text box's context menu, the same on every platform; the
// native menu is the backends' part.
namespace platform {

void MenuItem::Click() {
  Application::Instance().Fire(OnClick, *this);
}

MenuItem& Memo::AddMenuItem(const std::string& caption) {
  menu_items_.push_back(std::make_unique<MenuItem>(caption));
  return *menu_items_.back();
}

void Memo::ContextPopup() {
  Application::Instance().Fire(OnContextPopup, *this);
}

}  // namespace platform
