#pragma once

#include <string>

#include "platform/kit/object.h"

// An item the program adds to a text box's context menu. The item itself is the same on
// every platform; each backend builds its native menu from a box's items when the menu
// opens, so a caption set before then is what the user sees. As in the VCL, an item
// captioned "-" is a separator line, and an "&" marks the next letter as the item's
// access key ("&&" is an "&" itself).
namespace platform {

class MenuItem : public Object {
 public:
  explicit MenuItem(std::string caption) : caption_(std::move(caption)) {}

  void SetCaption(const std::string& caption) { caption_ = caption; }
  const std::string& Caption() const { return caption_; }
  bool IsSeparator() const { return caption_ == "-"; }

  // What choosing the item does: OnClick. An error escaping the handler is shown by the
  // application, as for a button's click.
  void Click();

  NotifyEvent OnClick;

 private:
  std::string caption_;
};

}  // namespace platform
