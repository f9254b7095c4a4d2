/*
 * Describes the toolbar windows as rows of buttons and registers them by window number; Register
 * has to run before a Toolbar is constructed, since the constructor creates its window from that
 * number. Each row goes through RegisterStrip, which works out the window's width and the panes to
 * listen to, and leaves a maker behind. When the window is created, the maker calls BuildStrip,
 * which lays out the panes with the same widths and gaps.
 */
#include "palettes/toolbar/ToolbarWindows.h"

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "framework/commanders/URegistrar.h"
#include "framework/controls/LBevelButton.h"
#include "framework/controls/LEditText.h"
#include "framework/panes/LView.h"
#include "framework/panes/PaneResources.h"
#include "palettes/toolbar/ToolbarPictures.h"
#include "palettes/toolbar/TovraToolbar.h"
#include "palettes/toolbar/Tunnel.h"
#include "platform/PlainTextQt.h"

namespace {

constexpr std::int32_t kHeight = 34;
constexpr std::int32_t kButtonTop = 5;
constexpr std::int32_t kButtonHeight = 24;
constexpr std::int32_t kGap = 4;

using Behavior = LBevelButton::Behavior;

// The help tags: what each kind of button is for, shown when the pointer
// rests on it.
constexpr const char* kFieldHelp = "Type a link's name and press Return to follow it";
constexpr const char* kTunnelHelp =
    "A tunnel: drop a link's end here to park it, then click the tunnel to finish the link "
    "elsewhere (\"-empty-\" while nothing is parked)";
constexpr const char* kWebTunnelHelp = "Drop a link from selected text here to make it a web link";

// One button of a strip: its pane, message, title, width and help tag; a
// class ID in place of a message makes a tunnel.
struct Button {
  // The helpers below fill these fields by position, so a change of order here must be made in
  // their braces too.
  PaneIDT pane;
  MessageT message;
  std::string title;
  std::int32_t width = 64;
  Behavior behavior = Behavior::kPushButton;
  ClassIDT tunnelClass = 0;
  std::string help;
};

void SetHelpTag(LPane* pane, const std::string& help) {
  if (pane != nullptr) PlainTextQt::SetToolTip(*pane->GetWidget(), QString::fromStdString(help));
}

// Lays the text field and the buttons out from left to right; answers the
// width they take.
std::int32_t BuildStrip(LView& top, LCommander* commander, const std::vector<Button>& buttons) {
  std::int32_t left = kGap;
  auto* field = new LEditText({.paneID = Toolbar::kTextField,
                               .frame = SRect(left, kButtonTop, left + 120, kButtonTop + kButtonHeight),
                               .bindings = {}, .superView = &top},
                              commander, Toolbar::kTextChanged);
  // Toolbar::FollowTypedName recognises a finished name by the Return in the text, so the field
  // must keep it.
  field->SetKeepsReturns(true);
  SetHelpTag(field, kFieldHelp);
  left += 120 + kGap;
  for (const Button& button : buttons) {
    const SPaneInfo info{.paneID = button.pane,
                         .frame = SRect(left, kButtonTop, left + button.width,
                                        kButtonTop + kButtonHeight),
                         .bindings = {}, .superView = &top};
    // A tunnel is made by the registrar from its class ID, so that class has to be registered
    // before the window is created; anything else is a bevel button with its own message.
    LPane* made = button.tunnelClass != 0
                      ? URegistrar::CreatePane(button.tunnelClass, info)
                      : new LBevelButton(info, button.message, button.title, button.behavior);
    SetHelpTag(made, button.help);
    left += button.width + kGap;
  }
  return left;
}

void RegisterStrip(ResIDT windowID, const std::string& title, std::vector<Button> buttons) {
  std::vector<PaneIDT> broadcasters{Toolbar::kTextField};
  // Counts just as BuildStrip does, a gap before the field and one after each item, so the two
  // must change together. The small toolbar comes to 128 + 52 + 44 + 44 = 268.
  std::int32_t width = 120 + 2 * kGap;
  for (const Button& button : buttons) {
    // Tunnels carry message 0 and are left out of the panes the toolbar is linked to.
    if (button.tunnelClass == 0) broadcasters.push_back(button.pane);
    width += button.width + kGap;
  }
  SWindowInfo window;
  window.title = title;
  window.layer = SWindowInfo::Layer::kFloating;
  window.resizable = false;
  // Starts hidden; Toolbar::ShowSelf shows it and tells the listeners.
  window.visible = false;
  window.bounds = SRect(40, 40, 40 + width, 40 + kHeight);
  // The maker captures its own copy of the buttons, because it runs after this call has ended and
  // the parameter is gone.
  WindowResource::Register(
      windowID, {MakeFourCharCode("wind"), window,
                 [buttons](LView& top, LCommander* commander) { BuildStrip(top, commander, buttons); },
                 broadcasters});
}

using B = Behavior;

Button Back() {
  return {11, Toolbar::kBackButton, "Back", 48, B::kPushButton, 0,
          "Navigate through the note's links; with Shift, go back"};
}

std::vector<Button> Navigation() {
  return {Back(),
          {12, Toolbar::kYesButton, "Yes", 40, B::kPushButton, 0, "Follow the link named \"yes\""},
          {13, Toolbar::kNoButton, "No", 40, B::kPushButton, 0, "Follow the link named \"no\""}};
}

Button NoteTool(std::int32_t width) {
  // The title comes from the picture table, so it matches what Toolbar::HandleShiftKey sets when
  // Shift is up.
  return {Toolbar::kNoteButton, Toolbar::kNoteTool, ToolbarPictures::Title(Toolbar::kNotePlain), width,
          B::kPushButton, 0, "Make a note; with Shift, a child note"};
}

Button ZoomTool() {
  return {Toolbar::kZoomButton, Toolbar::kZoomTool, ToolbarPictures::Title(Toolbar::kZoomPlain), 80,
          B::kPushButton, 0, "Zoom the view out; with Shift, in"};
}

Button LinkTool() {
  return {25, Toolbar::kLinkTool, "Link", 48, B::kPushButton, 0, "Drag a link from the selected note"};
}

Button Arrow() {
  return {Toolbar::kArrowButton, Toolbar::kCreateOff, "Arrow", 56, B::kToggleButton, 0,
          "Select and move notes"};
}

std::vector<Button> Tools() {
  return {NoteTool(80), ZoomTool(), LinkTool(),
          {Toolbar::kTunnelButton, Toolbar::kTunnelClicked, "", 96, B::kPushButton, 0, kTunnelHelp}};
}

Button TovraTunnel(PaneIDT pane) {
  // The message stays 0 because a nonzero tunnel class makes BuildStrip ignore it.
  return {pane, 0, "", 88, B::kPushButton, Tunnel::class_ID, kTunnelHelp};
}

// The first row is taken by value, so it can be extended and returned without changing the
// caller's vector.
std::vector<Button> Joined(std::vector<Button> first, const std::vector<Button>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

void ToolbarWindows::Register() {
  const std::vector<Button> creation = {
      Arrow(), {Toolbar::kCreateButton, Toolbar::kCreateOn, "Create", 56, B::kToggleButton, 0,
                "Click in a map to make a note there"}};
  RegisterStrip(kSmallToolbar, "Toolbar", Navigation());
  RegisterStrip(kMediumToolbar, "Toolbar", Joined(Navigation(), Tools()));
  RegisterStrip(kLargeToolbar, "Toolbar", Joined(Joined(Navigation(), creation), Tools()));
  // This row has an Arrow button but no Create button, so Toolbar::CreateMode, which needs both,
  // changes nothing for this window. Arrow stands beside Select here instead.
  RegisterStrip(
      kTovraToolbar, "Toolbar",
      {Back(),
       Arrow(),
       {TovraToolbar::kMarqueeButton, TovraToolbar::kMarqueeOn, "Select", 56, B::kToggleButton, 0,
        "Drag a rectangle to select the notes in it"},
       NoteTool(56),
       LinkTool(),
       ZoomTool(),
       {31, TovraToolbar::kAgentButton, "Agent", 56, B::kPushButton, 0, "Make an agent"},
       {32, TovraToolbar::kAdornmentButton, "Adornment", 88, B::kPushButton, 0, "Make an adornment"},
       TovraTunnel(Toolbar::kTunnelButton),
       TovraTunnel(27),
       TovraTunnel(28),
       {TovraToolbar::kWebTunnel, 0, "", 56, B::kPushButton, WebTunnel::class_ID, kWebTunnelHelp}});
}
