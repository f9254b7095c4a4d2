/*
 * Runs a toolbar window that listens to its buttons, keeps the marquee mode and parks dragged
 * links in tunnel panes. During a drag TrackingLink lights the tunnel under the point, MakeLink
 * parks the record where it was dropped and EndLinkTracking takes the highlights away. Filling the
 * web tunnel comes back here as a message and leads through MakeWebLink to the link editor.
 * Tunnels are looked up by pane number at each use, so tunnelPanes_ must be filled before a loop
 * over them can find one.
 */
#include "palettes/toolbar/TovraToolbar.h"

#include "document/DocumentToolbar.h"
#include "framework/commanders/StDontListen.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LControl.h"
#include "framework/windows/LWindow.h"
#include "model/document/Hypertext.h"
#include "model/links/Linked.h"
#include "model/notes/Node.h"
#include "model/seams/EditingActions.h"
#include "palettes/toolbar/ToolbarWindows.h"
#include "palettes/toolbar/Tunnel.h"

TovraToolbar::TovraToolbar(LCommander* commander)
    : Toolbar(ToolbarWindows::kTovraToolbar, commander) {}

Toolbar* TovraToolbar::Create(LCommander* commander) {
  if (theToolbar != nullptr) return theToolbar;
  // Else the kind of a toolbar that went would be taken for this one, and an
  // earlier product's document asking for that kind would get this toolbar.
  theToolbarKind = DocumentToolbar::kProgramsOwn;
  auto* toolbar = new TovraToolbar(commander);
  // FinishCreateSelf is virtual, so it runs after the constructor, when the override of this class
  // can be reached.
  toolbar->FinishCreateSelf();
  return toolbar;
}

void TovraToolbar::InstallMaker() {
  DocumentToolbar::Install([](LCommander* commander, int kind) {
    if (kind == DocumentToolbar::kProgramsOwn) {
      Create(commander);
    } else {
      Toolbar::Create(kind, commander);
    }
  });
}

// The window's tunnel panes are made through their registered class IDs, so call this before the
// first Create.
void TovraToolbar::Register() {
  URegistrar::RegisterClass<Tunnel>(Tunnel::class_ID);
  URegistrar::RegisterClass<WebTunnel>(WebTunnel::class_ID);
  ToolbarWindows::Register();
}

void TovraToolbar::FinishCreateSelf() {
  // A missing pane or one of another class gives null here, and MarqueeMode then does nothing.
  marqueeButton_ = dynamic_cast<LControl*>(GetWindow()->FindPaneByID(kMarqueeButton));
  arrow_ = dynamic_cast<LControl*>(GetWindow()->FindPaneByID(kArrowButton));
  tunnelPanes_ = {kTunnelButton, 27, 28, kWebTunnel};
  if (Tunnel* web = GetTunnel(kWebTunnel)) web->AddListener(this);
  const SPoint corner = GetLocation();
  SetLocation(std::int16_t(corner.h), std::int16_t(corner.v));
  MarqueeMode(false);
  // This needs tunnelPanes_ from above. The web tunnel already has its listener, but an empty
  // record has no source, so clearing it sends no msg_TunnelFilled.
  ClearTunnel();
  StartIdlingForShift();
}

void TovraToolbar::MarqueeMode(bool on) {
  if (marqueeButton_ == nullptr || arrow_ == nullptr) return;
  // Keeps this toolbar from hearing the two buttons while their values are set, or a change made
  // here could come back through ListenToMessage as a click.
  StDontListen deaf(this);
  arrow_->SetValue(on ? 0 : 1);
  marqueeButton_->SetValue(on ? 1 : 0);
  marquee_ = on;
}

void TovraToolbar::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case kCreateOff:
      MarqueeMode(false);
      break;
    case kMarqueeOn:
      MarqueeMode(true);
      break;
    case kAgentButton:
      Broadcast(kMakeAgent);
      break;
    case kAdornmentButton:
      Broadcast(kMakeAdornment);
      break;
    case msg_WebTunnelClicked: {
      LinkRecord record = GetWebTunnel();
      // The record is a local copy passed by address: listeners must copy what they want to keep
      // before they return.
      Broadcast(msg_WebTunnelClicked, &record);
      break;
    }
    case msg_TunnelFilled:
      // The web tunnel stores its record before it sends this message, so MakeWebLink reads the
      // new link.
      MakeWebLink();
      break;
    case kShiftClick:
      // The parameter must point to a byte; a value other than zero means that Shift is down.
      SetShiftFlag(*static_cast<const unsigned char*>(ioParam) != 0);
      break;
    default:
      Toolbar::ListenToMessage(message, ioParam);
  }
}

Tunnel* TovraToolbar::GetTunnel(PaneIDT pane) const {
  return GetWindow() != nullptr ? dynamic_cast<Tunnel*>(GetWindow()->FindPaneByID(pane)) : nullptr;
}

std::vector<Tunnel*> TovraToolbar::Tunnels() const {
  std::vector<Tunnel*> tunnels;
  for (std::int32_t pane : tunnelPanes_) {
    if (Tunnel* tunnel = GetTunnel(pane)) tunnels.push_back(tunnel);
  }
  return tunnels;
}

// The frame's corners are moved from port to global coordinates, so the point must be global too.
bool TovraToolbar::Inside(const Tunnel& tunnel, SPoint where) {
  SRect frame;
  tunnel.CalcPortFrameRect(frame);
  SPoint topLeft = frame.TopLeft();
  SPoint bottomRight = frame.BotRight();
  tunnel.PortToGlobalPoint(topLeft);
  tunnel.PortToGlobalPoint(bottomRight);
  return SRect(topLeft, bottomRight).PtInRect(where);
}

void TovraToolbar::ClearTunnel() {
  for (Tunnel* tunnel : Tunnels()) tunnel->Clear();
}

void TovraToolbar::ForgetDocument(const Hypertext* document) {
  for (Tunnel* tunnel : Tunnels()) {
    if (tunnel->Get().HasEndIn(document)) tunnel->Clear();
  }
}

void TovraToolbar::UpdateSelf(const Node* note) {
  for (Tunnel* tunnel : Tunnels()) tunnel->UpdateSelf(note);
}

bool TovraToolbar::TrackingLink(SPoint where, const LinkRecord& record) {
  return HighlightTunnel(where, record);
}

bool TovraToolbar::HighlightTunnel(SPoint where, const LinkRecord& record) {
  bool inside = false;
  for (Tunnel* tunnel : Tunnels()) {
    // A tunnel that cannot take the record is left as it is. The loop goes on after a hit, so that
    // the tunnel the mouse has just left loses its highlight.
    if (!tunnel->IsLinkAcceptable(record)) continue;
    const bool here = Inside(*tunnel, where);
    tunnel->Highlight(here);
    inside = inside || here;
  }
  return inside;
}

void TovraToolbar::MakeLink(SPoint where, LinkRecord& record) {
  for (Tunnel* tunnel : Tunnels()) {
    const bool here = Inside(*tunnel, where);
    if (here) tunnel->Set(record);
    // The tunnel that took the link stays lit until EndLinkTracking.
    tunnel->Highlight(here);
  }
}

void TovraToolbar::EndLinkTracking() {
  for (Tunnel* tunnel : Tunnels()) tunnel->Highlight(false);
}

LinkRecord TovraToolbar::GetWebTunnel() const {
  Tunnel* web = GetTunnel(kWebTunnel);
  return web != nullptr ? web->Get() : LinkRecord();
}

void TovraToolbar::MakeWebLink() {
  // A copy is edited, so the parked link keeps its own fields even when the user cancels.
  LinkRecord record = GetWebTunnel();
  if (record.source == nullptr) return;
  Hypertext* document = record.source->GetHypertext();
  if (document == nullptr) return;
  record.dest = document->Root();
  record.url = "http://";
  record.target.clear();
  record.title.clear();
  if (!document->LinkEditor(record)) return;
  if (EditingActions* editing = EditingActions::Installed()) editing->CreateLink(record);
}
