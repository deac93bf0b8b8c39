#include "window/frm_main.h"

#include <string>

#include "platform/kit/desktop.h"
#include "platform/os/file_exists.h"
#include "platform/os/locations.h"
#include "position/generate.h"
#include "position/notation.h"
#include "position/numbering.h"
#include "position/random.h"

namespace Main {
namespace {

constexpr platform::Rgb clYellow = {255, 255, 0};

const platform::FontSpec kDiagramFont = {"DiagramTTHabsburg", 36, false};
// The listing lines up in columns: where "Courier New" is missing, a stand-in of fixed
// pitch keeps them.
const platform::FontSpec kTextFont = {"Courier New", 20, true, /*fixed_pitch=*/true};

std::string CurrentNumber() {
  return std::to_string(Generate::PositionNumber(Generate::CurrentArrangement()));
}

}  // namespace

void TfrmMain::FormCreate(platform::Object& Sender) {
  Generate::SeedFromClock();
  FTextShown = false;
  FLineList = std::make_unique<LineList>();
  reDiagram->SetColor(clYellow);
  char windows_directory[256];
  const unsigned length = platform::WindowsDirectory(windows_directory, sizeof windows_directory);
  btnNextClick(Sender);
  // A failed query, or a name that does not fit, counts as a missing font.
  const bool known = length > 0 && length < sizeof windows_directory;
  const std::string font_path =
      known ? std::string(windows_directory) + platform::kFontFileSuffix : std::string();
  if (!known || !platform::FileExists(font_path)) {
    btnSwitchClick(Sender);
    btnSwitch->SetEnabled(false);
  } else {
    // The font may not be known to the system yet; without it the diagram would be
    // drawn in some fallback font.
    platform::LoadFontFile(font_path);
  }
}

void TfrmMain::btnNextClick(platform::Object& Sender) {
  Generate::NewPosition();
  FTextShown = !FTextShown;
  btnSwitchClick(Sender);  // inverts the flag back: the same view, the new position
}

void TfrmMain::btnSwitchClick(platform::Object&) {
  FLineList->clear();
  FTextShown = !FTextShown;
  if (FTextShown) {
    btnSwitch->SetCaption("Diagram");
    reDiagram->SetFont(kTextFont);
    Generate::FillText(*FLineList);
  } else {
    btnSwitch->SetCaption("Text");
    reDiagram->SetFont(kDiagramFont);
    Generate::FillDiagram(*FLineList);
  }
  reDiagram->SetLines(*FLineList);
}

void TfrmMain::btnCopyClick(platform::Object&) {
  platform::PutClipboardText(reDiagram->Text());
}

// The number in the caption is that of the position shown as the menu opens, so the
// user reads it without pasting.
void TfrmMain::reDiagramContextPopup(platform::Object&) {
  miCopyNumber->SetCaption("Copy position number (" + CurrentNumber() + ")");
}

void TfrmMain::miCopyFenClick(platform::Object&) {
  platform::PutClipboardText(Generate::StartFen(Generate::CurrentArrangement()));
}

void TfrmMain::miCopyNumberClick(platform::Object&) {
  platform::PutClipboardText(CurrentNumber());
}

void TfrmMain::btnExitClick(platform::Object&) {
  Close();
}

void TfrmMain::FormDestroy(platform::Object&) {
  if (FLineList) FLineList->clear();
  FLineList.reset();
}

}  // namespace Main
