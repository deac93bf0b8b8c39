#include "window/frm_main.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "board/board_image.h"
#include "board/drawing.h"
#include "platform/kit/desktop.h"
#include "platform/kit/entry_dialog.h"
#include "platform/kit/picture.h"
#include "platform/os/exception.h"
#include "platform/os/file_exists.h"
#include "platform/os/locations.h"
#include "position/generate.h"
#include "position/notation.h"
#include "position/numbering.h"
#include "position/position_words.h"
#include "position/random.h"
#include "position/whole_number.h"

namespace Main {
namespace {

constexpr pixels::Rgb clYellow = {255, 255, 0};

const platform::FontSpec kDiagramFont = {"DiagramTTHabsburg", 36, false};
// The listing lines up in columns: where "Courier New" is missing, a stand-in of fixed
// pitch keeps them.
const platform::FontSpec kTextFont = {"Courier New", 20, true, /*fixed_pitch=*/true};

// The window always shows a position: FormCreate draws one before any handler runs.
Generate::Arrangement Shown() {
  return Generate::CurrentArrangement().value();
}

std::string CurrentNumber() {
  return std::to_string(Shown().Number());
}

const std::string kHighestNumber = std::to_string(Generate::kHighestNumber);
const std::string kNotANumber = "Enter a whole number from 0 to " + kHighestNumber + ".";
const platform::EntryDialogStyle kGoToDialog = {
    "Go to position", "Position number (0 to " + kHighestNumber + "):", kNotANumber};

// The number a user typed: a whole number with blanks or tabs around it and nothing
// else; -1 for any other text or a number above 959.
int EnteredNumber(const std::string& entry) {
  const auto first = entry.find_first_not_of(" \t");
  if (first == std::string::npos) return -1;
  const auto end = entry.find_last_not_of(" \t") + 1;
  const auto number = Generate::WholeNumber(std::string_view(entry).substr(first, end - first),
                                            Generate::kArrangementCount - 1);
  return number ? static_cast<int>(*number) : -1;
}

// Large enough for a board one reads from a seat; a little larger than the copied
// picture, which is drawn for a document.
const platform::PictureWindowStyle kBoardWindow = {
    .client_width = 640,
    .client_height = 690,
    .min_client_width = 200,
    .min_client_height = 216,
    .background = board::kBackground,
};

// The title names the position first, so that a task bar cut short still shows it.
std::string BoardWindowTitle() {
  return board::Caption(Shown()) + " \xE2\x80\x93 Quorvale";  // an en dash, in UTF-8
}

// Drawn for the window's size from the outlines, not scaled from a smaller picture, so
// the board is as sharp on a projector as in the copied picture.
pixels::Picture BoardToFit(int width, int height, int pixels_per_inch) {
  pixels::Picture picture = board::DrawBoard(Shown(), board::SquareToFit(width, height));
  picture.dots_per_inch = pixels_per_inch;
  return picture;
}

constexpr char kAddressOnClipboard[] =
    "The address is on the clipboard: paste it into a web browser.";

// Without a browser the user still has the address: on the clipboard, to paste into a
// browser of their own. Where the clipboard is held too, the box says only what failed.
// Called while `no_browser` is being handled.
[[noreturn]] void NoBrowser(const std::string& address, const platform::Exception& no_browser) {
  const std::exception_ptr failure = std::current_exception();  // as raised, not a copy
  try {
    platform::PutClipboardText(address);
  } catch (const platform::Exception&) {
    std::rethrow_exception(failure);
  }
  throw platform::Exception(platform::WithFullStop(no_browser.what()) + "\r\n" + address + "\r\n" +
                            kAddressOnClipboard);
}

}  // namespace

void TfrmMain::FormCreate(platform::Object& Sender) {
  Generate::SeedFromClock();
  FTextShown = false;
  FLineList = std::make_unique<LineList>();
  reDiagram->SetColor(clYellow);
  const std::optional<std::string> font_path = platform::FontFilePath();
  btnNextClick(Sender);
  // A place that is not known counts as a missing font.
  if (!font_path || !platform::FileExists(*font_path)) {
    btnSwitchClick(Sender);
    btnSwitch->SetEnabled(false);
  } else {
    // The font may not be known to the system yet; without it the diagram would be
    // drawn in some fallback font.
    platform::LoadFontFile(*font_path);
  }
}

void TfrmMain::btnNextClick(platform::Object& Sender) {
  Generate::NewPosition();
  ShowNewPosition(Sender);
}

void TfrmMain::ShowNewPosition(platform::Object& Sender) {
  FTextShown = !FTextShown;
  btnSwitchClick(Sender);  // inverts the flag back: the same view, the new position
  UpdateBoardWindow();
}

void TfrmMain::UpdateBoardWindow() {
  if (!FBoardWindow) return;
  FBoardWindow->SetTitle(BoardWindowTitle());
  FBoardWindow->SetDescription(Generate::PositionInWords(Shown()));
  FBoardWindow->Redraw();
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
  platform::PutClipboardText(CrLfText(reDiagram->Lines()));
}

// The number in the caption is that of the position shown as the menu opens, so the
// user reads it without pasting.
void TfrmMain::reDiagramContextPopup(platform::Object&) {
  miCopyNumber->SetCaption("Copy position &number (" + CurrentNumber() + ")");
}

// Drawn only when asked for: nothing of the picture costs the window's start. Its
// resolution goes with it, so that a document it is pasted into shows it at the size
// it has beside the window.
void TfrmMain::miCopyBoardClick(platform::Object&) {
  const int pixels_per_inch = PixelsPerInch();
  pixels::Picture picture = board::DrawBoard(Shown(), board::SquareAt(pixels_per_inch));
  picture.dots_per_inch = pixels_per_inch;
  platform::PutClipboardPicture(picture);
}

// A second choice brings the window back to the front rather than opening another:
// there is one board, the current position's.
void TfrmMain::miShowBoardClick(platform::Object&) {
  if (!FBoardWindow) {
    FBoardWindow = std::make_unique<platform::PictureWindow>(*this, kBoardWindow, BoardToFit);
    UpdateBoardWindow();
  }
  FBoardWindow->Show();
}

void TfrmMain::miCopyFenClick(platform::Object&) {
  platform::PutClipboardText(Generate::StartFen(Shown()));
}

// The same game as the console program writes for one position, ended as "Copy" ends
// its lines, so that a database's or an online board's import takes it as it is.
void TfrmMain::miCopyPgnClick(platform::Object&) {
  platform::PutClipboardText(CrLfText(Generate::StartPgn(Shown(), {})));
}

void TfrmMain::miCopyNumberClick(platform::Object&) {
  platform::PutClipboardText(CurrentNumber());
}

// A jump sets the position without a draw, so "Next pos." afterwards draws from the
// random source where it stood.
void TfrmMain::miGoToNumberClick(platform::Object& Sender) {
  int chosen = -1;
  const bool accepted = platform::ShowEntryDialog(
      *this, kGoToDialog, CurrentNumber(), [&chosen](const std::string& entry) {
        chosen = EnteredNumber(entry);
        return chosen < 0 ? std::string(kNotANumber) : std::string();
      });
  const std::optional<Generate::Arrangement> arrangement = Generate::ArrangementOfNumber(chosen);
  if (!accepted || !arrangement) return;
  Generate::SetPosition(*arrangement);
  ShowNewPosition(Sender);
}

// A handler that starts but then finds no browser (xdg-open's "no method available")
// leaves the user as without one: the same box, the address on the clipboard.
void TfrmMain::miOpenLichessClick(platform::Object&) {
  const std::string address = Generate::LichessAddress(Shown());
  const auto failed_later = [address] {
    try {
      throw platform::Exception("Cannot open the web browser");
    } catch (const platform::Exception& no_browser) {
      NoBrowser(address, no_browser);
    }
  };
  try {
    platform::OpenInBrowser(address, failed_later);
  } catch (const platform::Exception& no_browser) {
    NoBrowser(address, no_browser);
  }
}

void TfrmMain::btnExitClick(platform::Object&) {
  Close();
}

void TfrmMain::FormDestroy(platform::Object&) {
  FBoardWindow.reset();
  if (FLineList) FLineList->clear();
  FLineList.reset();
}

}  // namespace Main
