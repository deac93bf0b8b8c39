#pragma once

#include <string>

// The system clipboard.
namespace platform {

// Makes the single-byte text the clipboard's only content (as text, ended by a NUL
// where the system stores it so). Raises Exception("Cannot open clipboard") when
// another program holds the clipboard.
void PutClipboardText(const std::string& text);

}  // namespace platform
