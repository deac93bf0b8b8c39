#include "platform/kit/entry_dialog.h"

#include "tests/fake_kit/fake_kit.h"

// The fake entry dialog: a record the test's dialog_user acts on, with the real
// dialog's rules for OK and Cancel.
namespace fake_kit {

void EntryDialog::Type(const std::string& typed) {
  text = selected ? typed : text + typed;
  selected = false;
}

bool EntryDialog::PressOk() {
  if (!open) return true;
  message = check_(text);
  if (message.empty()) {
    open = false;
    accepted = true;
  }
  return !open;
}

void EntryDialog::Cancel() {
  open = false;
}

}  // namespace fake_kit

namespace platform {

bool ShowEntryDialog(Form& owner, const EntryDialogStyle& style, const std::string& text,
                     const EntryCheck& check) {
  fake_kit::Desktop& desktop = fake_kit::desktop();
  fake_kit::EntryDialog dialog(owner, style, text, check);
  if (desktop.dialog_user) desktop.dialog_user(dialog);
  dialog.Cancel();
  desktop.dialogs.push_back(dialog);
  return dialog.accepted;
}

}  // namespace platform
