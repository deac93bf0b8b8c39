#include "platform/kit/menu_item.h"

#include "platform/kit/event.h"

// The program's items in a text box's context menu, the same on every platform; the
// native menu is the backends' part.
namespace platform {

void MenuItem::Click() {
  Fire(OnClick, *this);
}

}  // namespace platform
