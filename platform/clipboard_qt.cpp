#include <QClipboard>
#include <QGuiApplication>

#include "platform/clipboard.h"

namespace platform {

// X11's clipboard cannot be held open by another program, so this never fails here.
void PutClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(
      QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), QClipboard::Clipboard);
}

}  // namespace platform
