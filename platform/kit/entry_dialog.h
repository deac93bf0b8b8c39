#pragma once

#include <functional>
#include <string>

#include "platform/kit/widgets.h"

// A small modal dialog that asks for one line of text: a prompt, a one-line entry, a
// line for a message about the entry, and OK and Cancel. The program decides what it
// accepts; the dialog only shows the answer, so that its rules are the same on every
// platform.
namespace platform {

struct EntryDialogStyle {
  std::string caption;  // the title bar's
  std::string prompt;   // the label above the entry
  // The longest message the check gives: the dialog is laid out with room for it from
  // the start, so that a message neither widens the dialog nor moves its buttons. (A
  // dialog of a fixed template, as Windows', has that room as it is.)
  std::string longest_message;
};

// What OK does with the entry's text: "" accepts it and closes the dialog; any other
// text is shown in the dialog's message line and the dialog stays open. It only reads
// the text, and raises nothing.
using EntryCheck = std::function<std::string(const std::string& entry)>;

// Shows the dialog, owned by `owner` and modal for the program, with `text` in the
// entry, selected and focused; tab order entry, OK, Cancel. Return in the entry is OK;
// Escape and the close box are Cancel. Returns true once an OK was accepted, false for
// Cancel; back in the owner, the focus is where it was.
bool ShowEntryDialog(Form& owner, const EntryDialogStyle& style, const std::string& text,
                     const EntryCheck& check);

}  // namespace platform
