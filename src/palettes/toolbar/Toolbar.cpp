/*
 * Runs the shared toolbar: static methods forward to the current instance, and do nothing or
 * answer a default when there is none. Making one takes two steps, the constructor for the window
 * and its listeners, then FinishCreateSelf for the buttons. Button messages then arrive in
 * ListenToMessage, which handles them, swaps them for others or passes them on. Links travel
 * separately: MakeLink parks a record in parked_, the tunnel button shows its source's name, and
 * DoTunnel starts tracking from a copy.
 */
#include "palettes/toolbar/Toolbar.h"
#include "palettes/toolbar/ToolbarWindows.h"

#include <string>

#include "foundation/geometry/SRect.h"
#include "framework/commanders/StDontListen.h"
#include "framework/commanders/UReanimator.h"
#include "framework/controls/LBevelButton.h"
#include "framework/controls/LEditText.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowPlacement.h"
#include "model/links/Linked.h"
#include "model/notes/Node.h"
#include "palettes/toolbar/ShiftButtonAttachment.h"
#include "palettes/toolbar/ToolbarPictures.h"
#include "palettes/toolbar/Tunnel.h"

Toolbar* Toolbar::theToolbar = nullptr;
int Toolbar::theToolbarKind = -1;
LCommander* Toolbar::defaultCommander = nullptr;

namespace {

ResIDT WindowOfKind(int kind) {
  switch (kind) {
    case 1:
      return ToolbarWindows::kSmallToolbar;
    case 2:
      return ToolbarWindows::kMediumToolbar;
    case 3:
      return ToolbarWindows::kLargeToolbar;
    default:
      return 0;
  }
}

}  // namespace

Toolbar::Toolbar(ResIDT windowID, LCommander* commander) : LCommander(commander) {
  window_ = LWindow::CreateWindow(windowID, this);
  WindowPlacement::KeepClear(window_, true);
  UReanimator::LinkListenerToBroadcasters(this, window_, windowID);
  theToolbar = this;
  defaultCommander = commander;
  ToolbarUpdater::Install(this);
}

Toolbar::~Toolbar() {
  StopIdling();
  createButton_ = arrowButton_ = nullptr;
  noteButton_ = zoomButton_ = tunnelButton_ = nullptr;
  WindowPlacement::KeepClear(window_, false);
  delete window_;
  window_ = nullptr;
  if (theToolbar == this) theToolbar = nullptr;
  // A toolbar goes with its commander: none is made under that one again.
  if (defaultCommander == GetSuperCommander()) defaultCommander = nullptr;
  if (ToolbarUpdater::Installed() == this) ToolbarUpdater::Install(nullptr);
}

Toolbar* Toolbar::Create(int kind, LCommander* commander) {
  if (theToolbar != nullptr && kind == theToolbarKind) return theToolbar;
  // The old toolbar goes before the new one is built; its destructor may clear theToolbar and
  // defaultCommander, and the constructor sets both again. An unknown kind stops after the
  // deletion, with theToolbarKind already changed.
  delete theToolbar;
  theToolbar = nullptr;
  theToolbarKind = kind;
  const ResIDT windowID = WindowOfKind(kind);
  if (windowID == 0) return nullptr;
  auto* toolbar = new Toolbar(windowID, commander);
  toolbar->FinishCreateSelf();
  return toolbar;
}

Toolbar* Toolbar::Create(int kind) {
  // The commander is passed by value, so the new toolbar still gets it when deleting the old one
  // clears the static.
  return Create(kind, defaultCommander);
}

Toolbar* Toolbar::Get(int kind) {
  return Create(kind);
}

Toolbar* Toolbar::Get() {
  if (theToolbar == nullptr && defaultCommander != nullptr) {
    return Create(theToolbarKind, defaultCommander);
  }
  return theToolbar;
}

void Toolbar::Show() {
  if (theToolbar != nullptr) theToolbar->ShowSelf();
}

void Toolbar::Hide() {
  if (theToolbar != nullptr) theToolbar->HideSelf();
}

bool Toolbar::ToolbarIsVisible() {
  return theToolbar != nullptr && theToolbar->IsVisible();
}

void Toolbar::Update(const Node* note) {
  if (theToolbar != nullptr) theToolbar->UpdateSelf(note);
}

SPoint Toolbar::Location() {
  return theToolbar != nullptr ? theToolbar->GetLocation() : SPoint();
}

void Toolbar::MoveTo(std::int16_t h, std::int16_t v) {
  if (v < 1) return;
  if (theToolbar != nullptr) theToolbar->SetLocation(h, v);
}

bool Toolbar::IsToolbar(const LWindow* window) {
  return window != nullptr && theToolbar != nullptr && window == theToolbar->GetWindow();
}

// Kept out of the constructor because the virtual calls here must reach a derived class's
// overrides, which they would not do while the base is being constructed. Buttons that the window
// lacks stay null, and the methods that use them check for that.
void Toolbar::FinishCreateSelf() {
  for (PaneIDT pane : {kNoteButton, kZoomButton}) {
    if (auto* button = dynamic_cast<LBevelButton*>(window_->FindPaneByID(pane))) {
      button->AddAttachment(new ShiftButtonAttachment(this));
    }
  }
  createButton_ = dynamic_cast<LControl*>(window_->FindPaneByID(kCreateButton));
  arrowButton_ = dynamic_cast<LControl*>(window_->FindPaneByID(kArrowButton));
  tunnelButton_ = dynamic_cast<LBevelButton*>(window_->FindPaneByID(kTunnelButton));
  noteButton_ = dynamic_cast<LBevelButton*>(window_->FindPaneByID(kNoteButton));
  zoomButton_ = dynamic_cast<LBevelButton*>(window_->FindPaneByID(kZoomButton));
  HandleShiftKey(false);
  CreateMode(creating_);
  ClearTunnel();
  // Moving the window to where it already is runs its position through AllowForDock, which pulls
  // it inside the usable area.
  const SPoint corner = GetLocation();
  SetLocation(std::int16_t(corner.h), std::int16_t(corner.v));
  StartIdlingForShift();
}

void Toolbar::ShowSelf() {
  window_->Show();
  Broadcast(kToolbarShown);
}

void Toolbar::HideSelf() {
  window_->Hide();
  Broadcast(kToolbarHidden);
}

bool Toolbar::IsVisible() const {
  return window_ != nullptr && window_->IsVisible();
}

SPoint Toolbar::GetLocation() const {
  SRect bounds;
  window_->GetGlobalBounds(bounds);
  return bounds.TopLeft();
}

void Toolbar::SetLocation(std::int16_t h, std::int16_t v) {
  // A corner outside the screen bounds is ignored and the window stays put; other corners go to
  // AllowForDock, which changes h and v in place.
  if (window_ == nullptr || !Window::ScreenBounds().HitBy(SPoint(h, v))) return;
  AllowForDock(h, v);
  window_->MoveWindowTo(h, v);
}

bool Toolbar::AllowForDock(std::int16_t& h, std::int16_t& v) {
  SRect bounds;
  window_->GetGlobalBounds(bounds);
  return FitToArea(bounds, Window::AvailableBounds(window_->GetStructureRect()), h, v);
}

bool Toolbar::FitToArea(const SRect& bounds, const SRect& available, std::int16_t& h,
                        std::int16_t& v) {
  const std::int16_t oldH = h;
  const std::int16_t oldV = v;
  const std::int32_t width = bounds.Width();
  const std::int32_t height = bounds.Height();
  // The order decides which rule wins: the right edge comes last and can undo the left margin.
  // With an area from 0 to 1000 and a window 990 wide, h = 5 first becomes 20; then 20 + 990 =
  // 1010 is past 1000, so h ends at 10.
  if (available.Left() + 20 > h) h = std::int16_t(available.Left() + 20);
  if (v + height > available.Bottom()) v = std::int16_t(available.Bottom() - height);
  if (h + width > available.Right()) h = std::int16_t(available.Right() - width);
  return h != oldH || v != oldV;
}

bool Toolbar::AllowSubRemoval(LCommander* sub) {
  if (window_ == nullptr || sub != static_cast<LCommander*>(window_)) return true;
  HideSelf();
  // Refusing the removal keeps the window and the button pointers alive, so ShowSelf can bring the
  // same window back.
  return false;
}

// Only retitles the buttons as Shift goes down or up. The message a click leads to depends on
// shiftFlag_, not on liveShift_.
void Toolbar::SpendTime(const EventRecord& event) {
  if (event.what != EventRecord::kNullEvent) return;
  const bool shift = event.Has(EventRecord::kShiftKey);
  if (shift == liveShift_) return;
  liveShift_ = shift;
  HandleShiftKey(shift);
}

void Toolbar::HandleShiftKey(bool shift) {
  ShowPicture(noteButton_, shift ? kNoteWithShift : kNotePlain);
  ShowPicture(zoomButton_, shift ? kZoomWithShift : kZoomPlain);
}

void Toolbar::ShowPicture(LBevelButton* button, ResIDT picture) {
  if (button != nullptr) ToolbarPictures::Show(*button, picture);
}

void Toolbar::CreateMode(bool on) {
  if (createButton_ == nullptr || arrowButton_ == nullptr) return;
  // Without this, messages sent by the SetValue calls could come back through ListenToMessage into
  // this method.
  StDontListen deaf(this);
  createButton_->SetValue(on ? 1 : 0);
  arrowButton_->SetValue(on ? 0 : 1);
  creating_ = on;
}

// Names are passed as pointers to locals, so listeners have to read them before the broadcast
// returns. kShiftClick must arrive ahead of the button's own message, since kNoteTool and
// kZoomTool choose by the flag it leaves behind.
void Toolbar::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case kTextChanged:
      FollowTypedName();
      break;
    case kBackButton:
      if (shiftFlag_) {
        Broadcast(kGoBack, ioParam);
      } else {
        std::string nothing;
        Broadcast(kNavigate, &nothing);
      }
      break;
    case kCreateOn:
      CreateMode(true);
      break;
    case kCreateOff:
      CreateMode(false);
      break;
    case kNoteTool:
      Broadcast(shiftFlag_ ? kNoteToolAlternative : kNoteTool);
      break;
    case kZoomTool:
      Broadcast(shiftFlag_ ? kMagnify : kShrink);
      break;
    case kTunnelClicked:
      DoTunnel();
      break;
    case kYesButton:
    case kNoButton: {
      std::string name = message == kYesButton ? "yes" : "no";
      Broadcast(kFollowNamedLink, &name);
      break;
    }
    case kShiftClick:
      shiftFlag_ = *static_cast<const unsigned char*>(ioParam) != 0;
      break;
    default:
      Broadcast(message, ioParam);
  }
}

void Toolbar::FollowTypedName() {
  auto* field = dynamic_cast<LEditText*>(window_->FindPaneByID(kTextField));
  if (field == nullptr) return;
  const std::string text = field->GetText();
  // The Return marks a finished name: after typing Home and Return, end is 4 and the name is Home.
  // Without a Return the text stays in the field; with one, whatever follows it is dropped.
  const std::size_t end = text.find('\r');
  if (end == std::string::npos) return;
  std::string name = text.substr(0, end);
  field->SetText("");
  Broadcast(kFollowNamedLink, &name);
}

void Toolbar::UpdateSelf(const Node* note) {
  if (parked_.source == nullptr) return;
  // A hidden source empties the tunnel whichever note was updated; otherwise only an update of the
  // source itself refreshes the title, as its name may be new.
  if (parked_.source->IsHidden()) {
    ClearTunnel();
  } else if (note != nullptr && static_cast<const Linked*>(note) == parked_.source) {
    AddToTunnel(parked_);
  }
}

void Toolbar::ForgetDocument(const Hypertext* document) {
  // parked_.source is followed later without asking whether the note still exists, so the link has
  // to go with the document.
  if (parked_.HasEndIn(document)) ClearTunnel();
}

void Toolbar::AddToTunnel(const LinkRecord& record) {
  // UpdateSelf passes parked_ itself just to refresh the title, and then there is nothing to copy.
  // The record is kept even when the window has no tunnel button.
  if (&record != &parked_) parked_ = record;
  if (tunnelButton_ == nullptr) return;
  const std::string title = parked_.source != nullptr ? parked_.source->Name() : std::string();
  tunnelButton_->SetDescriptor(title);
  if (title.empty()) {
    tunnelButton_->Disable();
  } else {
    tunnelButton_->Enable();
  }
}

void Toolbar::ClearTunnel() {
  AddToTunnel(LinkRecord());
}

void Toolbar::MakeLink(SPoint, LinkRecord& record) {
  AddToTunnel(record);
}

bool Toolbar::TrackingLink(SPoint where, const LinkRecord&) {
  if (IsVisible()) HighlightTunnel(InPane(kTunnelButton, where));
  return false;
}

void Toolbar::EndLinkTracking() {
  if (IsVisible()) HighlightTunnel(false);
}

void Toolbar::DoTunnel() {
  if (parked_.source == nullptr || tunnelButton_ == nullptr) return;
  // Track gets a copy because it takes a record it may change, and a drop back on the toolbar
  // would overwrite parked_ through MakeLink.
  LinkRecord copy = parked_;
  Linkable::Track(PaneCentre(kTunnelButton), copy);
}

void Toolbar::HighlightTunnel(bool on) {
  if (tunnelButton_ == nullptr || on == tunnelHighlighted_) return;
  tunnelHighlighted_ = on;
  Tunnel::ShowHighlight(*tunnelButton_, on);
}

SPoint Toolbar::PaneCentre(PaneIDT pane) const {
  LPane* found = window_->FindPaneByID(pane);
  if (found == nullptr) return SPoint();
  SRect frame;
  found->CalcPortFrameRect(frame);
  SPoint centre((frame.Left() + frame.Right()) / 2, (frame.Top() + frame.Bottom()) / 2);
  found->PortToGlobalPoint(centre);
  return centre;
}

bool Toolbar::InPane(PaneIDT pane, SPoint where) const {
  LPane* found = window_ != nullptr ? window_->FindPaneByID(pane) : nullptr;
  if (found == nullptr) return false;
  SRect frame;
  found->CalcPortFrameRect(frame);
  SPoint topLeft = frame.TopLeft();
  SPoint bottomRight = frame.BotRight();
  found->PortToGlobalPoint(topLeft);
  found->PortToGlobalPoint(bottomRight);
  return SRect(topLeft, bottomRight).PtInRect(where);
}
