// The pane's click, widget and creation members, handed to its MapClicks.
#include "framework/panes/SMouseDownEvent.h"
#include "platform/Port.h"
#include "views/map/MapClicks.h"
#include "views/map/MapMenus.h"
#include "views/map/MapPane.h"
#include "views/map/SEvent.h"

// The map follows a held mouse in its port's points (TrackMouse, the drag
// threshold, the marquee), so the mouse is told in them: told in local
// points, a scrolled map would see the mouse jump by its scroll position.
void MapPane::ClickSelf(const SMouseDownEvent& event) {
  // A default SPoint, taken as the port's origin, is converted to global coordinates. The result
  // tells StPort where the port lies on the screen.
  SPoint portOrigin;
  PortToGlobalPoint(portOrigin);
  // The focus object needs a name: an unnamed temporary would be destroyed at the end of this
  // statement, before the click is handled.
  const StPort focus(nullptr, portOrigin);
  // The SEvent is built while focus is alive, and focus lasts until this call returns, so handling
  // done inside the call, such as following a drag, runs under the same port.
  ClickSelf(SEvent(event));
}

// This overload sets no port of its own. A caller that already holds an SEvent must have the port
// focused as the overload above does. Like the other forwards here, it needs clicks_ to be set
// first.
void MapPane::ClickSelf(const SEvent& event) {
  clicks_->ClickSelf(event);
}

// Both items have the same type, so swapping inner and outer would still compile; keep their order
// when changing this call.
void MapPane::ClickOn(const SEvent& event, const MapItem& inner, const MapItem& outer,
                      bool doubleClick) {
  clicks_->ClickOn(event, inner, outer, doubleClick);
}

void MapPane::ClickOnWidget(const SEvent& event, const MapItem& item, bool doubleClick) {
  clicks_->ClickOnWidget(event, item, doubleClick);
}

void MapPane::ClickOnCheckbox(const SEvent& event, const MapItem& item, bool doubleClick) {
  clicks_->ClickOnCheckbox(event, item, doubleClick);
}

void MapPane::ClickOnColumnCheckbox(const SEvent& event, const MapItem& item, int column) {
  clicks_->ClickOnColumnCheckbox(event, item, column);
}

void MapPane::ClickOnLock(const SEvent& event, const MapItem& item) {
  clicks_->ClickOnLock(event, item);
}

void MapPane::ClickOnSticky(const SEvent& event, const MapItem& item) {
  clicks_->ClickOnSticky(event, item);
}

void MapPane::ClickOnLeafWidget(const SEvent& event, const MapItem& item, bool doubleClick) {
  clicks_->ClickOnLeafWidget(event, item, doubleClick);
}

void MapPane::ClickOnLeafShapeWidget(const SEvent& event, const MapItem& item, bool doubleClick) {
  clicks_->ClickOnLeafShapeWidget(event, item, doubleClick);
}

void MapPane::ClickOnLeafDirectionWidget(const SEvent& event, const MapItem& item,
                                         bool doubleClick) {
  clicks_->ClickOnLeafDirectionWidget(event, item, doubleClick);
}

void MapPane::AttemptToCreate(const SEvent& event) {
  clicks_->AttemptToCreate(event);
}

// The bool is the answer, while x and y are the caller's own variables, passed on by reference so
// that a position can come back through them.
bool MapPane::CanCreateHere(const SPoint& local, double& x, double& y) const {
  return clicks_->CanCreateHere(local, x, y);
}

void MapPane::NewlyCreated(Node* note, double x, double y) {
  clicks_->NewlyCreated(note, x, y);
}

// The point is a copy, so the caller's stays as it was, but the record is shared and changes to it
// reach the caller.
void MapPane::MakeLink(SPoint global, LinkRecord& record) {
  clicks_->MakeLink(global, record);
}

// Unlike in MakeLink, global is a reference here: it carries the position back, and the bool says
// whether there is one to use.
bool MapPane::Locate(const Node* note, SPoint& global) {
  return clicks_->Locate(note, global);
}

bool MapPane::CreateMode(const SEvent& event, const Node* target) const {
  return clicks_->CreateMode(event, target);
}

bool MapPane::UsingMarquee(const MapItem& item, const SEvent& event) const {
  return clicks_->UsingMarquee(item, event);
}

void MapPane::AdjustMouseSelf(SPoint portPoint, const EventRecord& event) {
  clicks_->AdjustMouseSelf(portPoint, event);
}

void MapPane::DontEditIfMoved(const SPoint& local) {
  clicks_->DontEditIfMoved(local);
}

void MapPane::CancelEditRequest() {
  clicks_->CancelEditRequest();
}

// The return type stands before the MapPane:: scope opens, so EditRequest must be qualified.
// Callers can read the request through this pointer but not change it.
const MapPane::EditRequest* MapPane::PendingEditRequest() const {
  return clicks_->PendingEditRequest();
}

void MapPane::CheckEditRequest() {
  clicks_->CheckEditRequest();
}

// A unique_ptr can't be copied, so the move is required; it hands the menus on and leaves this
// parameter empty.
void MapPane::SetMenus(std::unique_ptr<MapMenus> menus) {
  clicks_->SetMenus(std::move(menus));
}

MapMenus* MapPane::GetMenus() const {
  return clicks_->GetMenus();
}

std::uint32_t MapPane::HoldDelay() const {
  return clicks_->HoldDelay();
}
