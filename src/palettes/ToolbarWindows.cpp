/*
 * Describes four floating toolbar windows as lists of buttons and registers them under their
 * window IDs. RegisterStrip works out a window's width and broadcasters from its list at once,
 * while BuildStrip creates the panes later, when the window's build function is called. Both walk
 * the same list and count the same gaps, so a change to the layout of one must be made in the
 * other.
 */
#include "palettes/ToolbarWindows.h"

#include <string>
#include <vector>

#include "framework/commanders/URegistrar.h"
#include "framework/controls/LBevelButton.h"
#include "framework/controls/LEditText.h"
#include "framework/panes/LView.h"
#include "framework/panes/PaneResources.h"
#include "palettes/ToolbarPictures.h"
#include "palettes/TovraToolbar.h"
#include "palettes/Tunnel.h"

namespace {

// The strip's height is the button height with the top margin repeated below: 5 + 24 + 5 = 34.
constexpr std::int32_t kHeight = 34;
constexpr std::int32_t kButtonTop = 5;
constexpr std::int32_t kButtonHeight = 24;
constexpr std::int32_t kGap = 4;

using Behavior = LBevelButton::Behavior;

// One button of a strip: its pane, message, title and width; a class ID in
// place of a message makes a tunnel.
struct Button {
  // Pane numbers recur from strip to strip (11 is Back wherever it appears) but must differ within
  // one strip, since the broadcasters are named by them.
  PaneIDT pane;
  MessageT message;
  std::string title;
  std::int32_t width = 64;
  Behavior behavior = Behavior::kPushButton;
  // Nonzero makes BuildStrip ignore message, title and behavior; only the pane number and the
  // width still count.
  ClassIDT tunnelClass = 0;
};

// Lays the text field and the buttons out from left to right; answers the
// width they take.
std::int32_t BuildStrip(LView& top, LCommander* commander, const std::vector<Button>& buttons) {
  // Here left is the x where the next pane starts. The field spans 4 to 124, so the first button
  // starts at 128, and a 48-wide one puts the next at 180.
  std::int32_t left = kGap;
  auto* field = new LEditText({.paneID = Toolbar::kTextField,
                               .frame = SRect(left, kButtonTop, left + 120, kButtonTop + kButtonHeight),
                               .bindings = {}, .superView = &top},
                              commander, Toolbar::kTextChanged);
  field->SetKeepsReturns(true);
  left += 120 + kGap;
  for (const Button& button : buttons) {
    const SPaneInfo info{.paneID = button.pane,
                         .frame = SRect(left, kButtonTop, left + button.width,
                                        kButtonTop + kButtonHeight),
                         .bindings = {}, .superView = &top};
    if (button.tunnelClass != 0) {
      // The pane is made from its class ID alone, so the tunnel classes must be known to
      // URegistrar before a window with tunnels is built.
      URegistrar::CreatePane(button.tunnelClass, info);
    } else {
      new LBevelButton(info, button.message, button.title, button.behavior);
    }
    left += button.width + kGap;
  }
  return left;
}

void RegisterStrip(ResIDT windowID, const std::string& title, std::vector<Button> buttons) {
  std::vector<PaneIDT> broadcasters{Toolbar::kTextField};
  // This is the field with a gap on both sides, 128, to which each button adds its width and one
  // gap. The three navigation buttons add 52 + 44 + 44, which makes the small toolbar 268 wide.
  std::int32_t width = 120 + 2 * kGap;
  for (const Button& button : buttons) {
    // Tunnels are left out of the broadcasters, so their messages do not reach the window through
    // this list.
    if (button.tunnelClass == 0) broadcasters.push_back(button.pane);
    width += button.width + kGap;
  }
  SWindowInfo window;
  window.title = title;
  window.layer = SWindowInfo::Layer::kFloating;
  window.resizable = false;
  // The window starts hidden, and whoever creates it has to show it.
  window.visible = false;
  window.bounds = SRect(40, 40, 40 + width, 40 + kHeight);
  // The build function keeps its own copy of the buttons, because it runs after this call has
  // returned and the parameter is gone.
  WindowResource::Register(
      windowID, {MakeFourCharCode("wind"), window,
                 [buttons](LView& top, LCommander* commander) { BuildStrip(top, commander, buttons); },
                 broadcasters});
}

std::vector<Button> Navigation() {
  return {{11, Toolbar::kBackButton, "Back", 48},
          {12, Toolbar::kYesButton, "Yes", 40},
          {13, Toolbar::kNoButton, "No", 40}};
}

std::vector<Button> Tools() {
  return {{Toolbar::kNoteButton, Toolbar::kNoteTool, ToolbarPictures::Title(Toolbar::kNotePlain), 80},
          {Toolbar::kZoomButton, Toolbar::kZoomTool, ToolbarPictures::Title(Toolbar::kZoomPlain), 80},
          {25, Toolbar::kLinkTool, "Link", 48},
          {Toolbar::kTunnelButton, Toolbar::kTunnelClicked, "", 96}};
}

// The first list is taken by value, so appending to it leaves the caller's list as it was. The
// order of the arguments is the order from left to right.
std::vector<Button> Joined(std::vector<Button> first, const std::vector<Button>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

void ToolbarWindows::Register() {
  const std::vector<Button> creation = {
      {Toolbar::kArrowButton, Toolbar::kCreateOff, "Arrow", 56, Behavior::kToggleButton},
      {Toolbar::kCreateButton, Toolbar::kCreateOn, "Create", 56, Behavior::kToggleButton}};
  RegisterStrip(kSmallToolbar, "Toolbar", Navigation());
  RegisterStrip(kMediumToolbar, "Toolbar", Joined(Navigation(), Tools()));
  RegisterStrip(kLargeToolbar, "Toolbar", Joined(Joined(Navigation(), creation), Tools()));
  // This strip is written out in full because its order and some widths differ from the shared
  // lists. Its last four entries are real tunnels with message 0, which is never read, whereas
  // Tools gives the same tunnel pane number to a push button.
  RegisterStrip(
      kTovraToolbar, "Toolbar",
      {{11, Toolbar::kBackButton, "Back", 48},
       {Toolbar::kArrowButton, Toolbar::kCreateOff, "Arrow", 56, Behavior::kToggleButton},
       {TovraToolbar::kMarqueeButton, TovraToolbar::kMarqueeOn, "Select", 56,
        Behavior::kToggleButton},
       {Toolbar::kNoteButton, Toolbar::kNoteTool, ToolbarPictures::Title(Toolbar::kNotePlain), 56},
       {25, Toolbar::kLinkTool, "Link", 48},
       {Toolbar::kZoomButton, Toolbar::kZoomTool, ToolbarPictures::Title(Toolbar::kZoomPlain), 80},
       {31, TovraToolbar::kAgentButton, "Agent", 56},
       {32, TovraToolbar::kAdornmentButton, "Adornment", 88},
       {Toolbar::kTunnelButton, 0, "", 88, Behavior::kPushButton, Tunnel::class_ID},
       {27, 0, "", 88, Behavior::kPushButton, Tunnel::class_ID},
       {28, 0, "", 88, Behavior::kPushButton, Tunnel::class_ID},
       {TovraToolbar::kWebTunnel, 0, "", 56, Behavior::kPushButton, WebTunnel::class_ID}});
}
