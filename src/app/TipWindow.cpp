/*
 * Makes the tip window out of the ordinary text window: its resource is copied, and a check box is
 * built in below the text. The text window therefore has to be registered before Register runs.
 * CreateTip sets the box from the preferences, and DoGoTo sizes and places the window for its
 * note. Two sets of preferences are in play: the document's hold the corner, the application's
 * hold whether tips are shown.
 */
#include "app/TipWindow.h"

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/StDontListen.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LCheckBox.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/WindowPlacement.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

namespace {
constexpr std::int32_t kBoxHeight = 26;

// The text window with the box below its text.
PaneBuilder WithDailyTipBox(PaneBuilder text) {
  // The wrapped builder moves into the returned function, which outlives this call. In a window
  // 300 high the box lies from 277 to 297, inside the bottom 26.
  return [text = std::move(text)](LView& window, LCommander* commander) {
    text(window, commander);
    const std::int32_t width = window.GetFrame().Width();
    const std::int32_t height = window.GetFrame().Height();
    new LCheckBox({.paneID = TipWindow::kNoDailyTipBox,
                   .frame = SRect(8, height - kBoxHeight + 3, width - 8, height - 3),
                   .bindings = {true, false, true, true},
                   .superView = &window},
                  msg_NoDailyTip, LCheckBox::kOff, "Don't show tips at start-up");
  };
}
}  // namespace

void TipWindow::Register() {
  URegistrar::RegisterClass<TipWindow>(class_ID);
  const WindowResource* text = WindowResource::Find(TextSpace::kQnsTextWindow);
  ThrowIfNil(text, "the tip window is built like the text window");
  // A copy, so that the changes below leave the text window's own resource as it was.
  WindowResource resource = *text;
  resource.classID = class_ID;
  resource.window.title = "Tip of the Day";
  resource.build = WithDailyTipBox(resource.build);
  resource.broadcasters.push_back(kNoDailyTipBox);
  WindowResource::Register(kWindowID, resource);
  ViewWindows::Register("TipWindow", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreateTip(document.GetHypertext(), note, &document);
  });
}

TipWindow* TipWindow::CreateTip(Hypertext* model, Node* note, LCommander* super) {
  ThrowIfNil(note, "a tip needs a note");
  auto* window = dynamic_cast<TipWindow*>(CreateTextSpace(model, note, super, true, kWindowID));
  ThrowIfNil(window, "the template makes no tip window");
  {
    // Setting the box must not count as the user's click, or opening a tip would write the
    // preferences file.
    StDontListen quiet(window);
    window->SetCheckbox(kNoDailyTipBox, !Prefs::Get().dailyTip);
  }
  return window;
}

// The text stops above the box, once its engine is made.
void TipWindow::FinishCreateSelf() {
  TextSpace::FinishCreateSelf();
  // Only the height shrinks, by the band that the box occupies.
  if (LPane* area = FindPaneByID(kTextArea)) area->ResizeFrameBy(0, -kBoxHeight, false);
}

void TipWindow::ListenToMessage(MessageT message, void* ioParam) {
  if (message != msg_NoDailyTip) return TextSpace::ListenToMessage(message, ioParam);
  Prefs& application = Prefs::Get();
  // The box says "don't show", the preference says "show", hence the negation here and in
  // CreateTip.
  application.dailyTip = !GetCheckbox(kNoDailyTipBox);
  application.ToPreferencesFile();
}

TipWindow::TipWindow(const SWindowInfo& info, LCommander* super) : TextSpace(info, super) {}

void TipWindow::DoGoTo(Node* note, long position) {
  // Asked before the base call, which may make the window visible.
  const bool opening = !IsVisible();
  TextSpace::DoGoTo(note, position);
  // A null note has no rectangle to size the window by.
  if (note == nullptr) return;
  SetSize(GetWindowPositionFor(note));
  // The remembered corner may lie under the toolbar: opening, the window is
  // placed as every new window is.
  if (opening) WindowPlacement::PlaceNew(*this);
}

SRect TipWindow::GetWindowPositionFor(const Node* note) const {
  SRect rect = note->GetWindowPosition();
  const auto* document = dynamic_cast<const HypertextDoc*>(GetSuperCommander());
  if (document == nullptr) return rect;
  const Prefs& prefs = static_cast<const Prefs&>(document->GetPreferences());
  // The corner comes from the preferences, the size from the note: a note's 400 by 300 rectangle
  // with the corner at 50, 60 gives 50, 60, 450, 360.
  return SRect(prefs.tipWindowX, prefs.tipWindowY, prefs.tipWindowX + rect.Width(),
               prefs.tipWindowY + rect.Height());
}
