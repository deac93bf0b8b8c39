#pragma once

#include <memory>

#include "platform/kit/picture_window.h"
#include "platform/kit/widgets.h"
#include "position/line_list.h"

// The module Main: the program's only window. It shows the current position either as
// the chess-font diagram or as the text listing, and its four buttons draw the next
// position, switch the view, copy the shown lines and end the program.
namespace Main {

class TfrmMain : public platform::Form {
 public:
  TfrmMain();

  // The controls, made from the form description and bound here by name.
  platform::Button* btnNext = nullptr;
  platform::Button* btnExit = nullptr;
  platform::Button* btnCopy = nullptr;
  platform::Button* btnSwitch = nullptr;
  platform::Memo* reDiagram = nullptr;
  // The text box's context menu items, after the platform's own.
  platform::MenuItem* miCopyBoard = nullptr;
  platform::MenuItem* miShowBoard = nullptr;
  platform::MenuItem* miCopyFen = nullptr;
  platform::MenuItem* miCopyPgn = nullptr;
  platform::MenuItem* miCopyNumber = nullptr;
  platform::MenuItem* miGoToNumber = nullptr;
  platform::MenuItem* miOpenLichess = nullptr;

  // The renderers fill this list; the text box then receives a copy of it.
  std::unique_ptr<LineList> FLineList;
  // True while the text view is shown.
  bool FTextShown = false;
  // The board window, made the first time it is asked for, so that the program's
  // start pays nothing for it.
  std::unique_ptr<platform::PictureWindow> FBoardWindow;

  void FormCreate(platform::Object& Sender);
  void FormDestroy(platform::Object& Sender);
  void btnExitClick(platform::Object& Sender);
  void btnCopyClick(platform::Object& Sender);
  void btnSwitchClick(platform::Object& Sender);
  void btnNextClick(platform::Object& Sender);
  // The context menu hands the current position to other chess tools, and sets up a
  // position chosen by its number.
  void reDiagramContextPopup(platform::Object& Sender);
  void miCopyBoardClick(platform::Object& Sender);
  void miShowBoardClick(platform::Object& Sender);
  void miCopyFenClick(platform::Object& Sender);
  void miCopyPgnClick(platform::Object& Sender);
  void miCopyNumberClick(platform::Object& Sender);
  void miGoToNumberClick(platform::Object& Sender);
  void miOpenLichessClick(platform::Object& Sender);

 private:
  // Shows the position that has just become the current one, in the view shown.
  void ShowNewPosition(platform::Object& Sender);
  // Gives the board window the current position: its picture, title and words.
  void UpdateBoardWindow();
};

// The main window, from its creation to the end of the program.
extern TfrmMain* frmMain;

}  // namespace Main
