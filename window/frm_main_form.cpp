// The form description of frmMain: the window and its five controls, laid out at 96
// pixels per inch, in creation order.
#include "window/frm_main.h"
#include "window/frm_main_layout.h"

namespace Main {
namespace {

using platform::SystemColor;

const platform::FormStyle kForm = {
    .caption = " Quorvale",
    .client_width = layout::kClientWidth,
    .client_height = layout::kClientHeight,
    .font = {"MS Sans Serif", 8, false},
    .color = SystemColor::ButtonFace,
};

// The font here holds only until FormCreate: its first btnNextClick goes through btnSwitchClick,
// which sets the diagram or text font along with the lines.
const platform::MemoStyle kDiagramBox = {
    .bounds = layout::kDiagramBox,
    .tab_order = 4,
    .read_only = true,
    .word_wrap = false,
    .tab_stop = false,
    .scroll_bars = false,
    .font = {"MS Sans Serif", 8, false},
    .font_color = SystemColor::Highlight,
    .accessible_name = "Position",
};

struct ButtonRow {
  // A pointer to member, not to a button: the table is constant and exists without a form, and the
  // constructor applies each row to its own object.
  platform::Button* TfrmMain::*field;
  platform::ButtonStyle style;  // bounds; caption; tab order
  void (TfrmMain::*on_click)(platform::Object&);
};

// The switch button's caption names the view a click leads to, so "Text" goes with the diagram
// view; btnSwitchClick rewrites it at each switch.
const ButtonRow kButtons[] = {
    {&TfrmMain::btnNext, {layout::kNextButton, "Next pos.", 0}, &TfrmMain::btnNextClick},
    {&TfrmMain::btnSwitch, {layout::kSwitchButton, "Text", 1}, &TfrmMain::btnSwitchClick},
    {&TfrmMain::btnCopy, {layout::kCopyButton, "Copy", 2}, &TfrmMain::btnCopyClick},
    {&TfrmMain::btnExit, {layout::kExitButton, "Exit", 3}, &TfrmMain::btnExitClick},
};

struct MenuItemRow {
  platform::MenuItem* TfrmMain::*field;  // none for the separator
  const char* caption;                   // the number's caption is completed when the menu opens
  void (TfrmMain::*on_click)(platform::Object&);
};

// The letter after each ampersand is the item's access key; B, H, F, G, N, O and L are all
// different, and a new item needs one not yet taken. reDiagramContextPopup repeats the number
// item's caption, so change both together.
const MenuItemRow kMenuItems[] = {
    {&TfrmMain::miCopyBoard, "Copy &board picture", &TfrmMain::miCopyBoardClick},
    {&TfrmMain::miShowBoard, "S&how board", &TfrmMain::miShowBoardClick},
    {&TfrmMain::miCopyFen, "Copy &FEN", &TfrmMain::miCopyFenClick},
    {&TfrmMain::miCopyPgn, "Copy P&GN", &TfrmMain::miCopyPgnClick},
    {&TfrmMain::miCopyNumber, "Copy position &number", &TfrmMain::miCopyNumberClick},
    {nullptr, "-", nullptr},
    {&TfrmMain::miGoToNumber, "G&o to position number...", &TfrmMain::miGoToNumberClick},
    {&TfrmMain::miOpenLichess, "Open on &lichess.org", &TfrmMain::miOpenLichessClick},
};

// An event of the form's that runs one of its handlers.
platform::NotifyEvent Handler(TfrmMain* form, void (TfrmMain::*handler)(platform::Object&)) {
  // The closure keeps the bare form pointer, so the form must stay at its address for as long as
  // the event can fire.
  return [form, handler](platform::Object& sender) { (form->*handler)(sender); };
}

}  // namespace

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain() : Form(kForm) {
  // Made before the menu loop, which adds its items through this pointer.
  reDiagram = &AddMemo(kDiagramBox);
  for (const ButtonRow& row : kButtons) {
    platform::Button& button = AddButton(row.style);
    this->*row.field = &button;
    button.OnClick = Handler(this, row.on_click);
  }
  for (const MenuItemRow& row : kMenuItems) {
    platform::MenuItem& item = reDiagram->AddMenuItem(row.caption);
    // The separator has neither field nor handler; going on would write through a null member
    // pointer.
    if (row.field == nullptr) continue;
    this->*row.field = &item;
    item.OnClick = Handler(this, row.on_click);
  }
  reDiagram->OnContextPopup = Handler(this, &TfrmMain::reDiagramContextPopup);
  // Only stored here: FormCreate uses reDiagram and btnSwitch, so it must not run before the loops
  // above have bound them.
  OnCreate = Handler(this, &TfrmMain::FormCreate);
  OnDestroy = Handler(this, &TfrmMain::FormDestroy);
}

}  // namespace Main
