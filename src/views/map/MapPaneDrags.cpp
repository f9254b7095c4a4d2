// The pane's drag members, handed to its MapDrags.
#include "views/map/MapDrags.h"
#include "views/map/MapPane.h"

// drags_ must be set before this or the other drag members run, because each one calls through the
// pointer without testing it.
bool MapPane::StartingDrag(const SEvent& event, const MapItem& inner) {
  return drags_->StartingDrag(event, inner);
}

// The answer is a separate vector returned by value, and notes is taken by const reference, so the
// caller's own list keeps its contents.
NodeVector MapPane::AddSticky(const NodeVector& notes) const {
  return drags_->AddSticky(notes);
}

void MapPane::GrabbyHand(const SEvent& event) {
  drags_->GrabbyHand(event);
}

void MapPane::GrabbyHandInside(LayoutInfo* info, const SEvent& event) {
  drags_->GrabbyHandInside(info, event);
}

// info comes before event here, while TimelineDrag takes the event first.
void MapPane::AdjustTitleHeight(LayoutInfo* info, const SEvent& event) {
  drags_->AdjustTitleHeight(info, event);
}

void MapPane::MarqueeSelect(const SEvent& event) {
  drags_->MarqueeSelect(event);
}

void MapPane::SelectWithin(const SRect& rect, bool extend) {
  drags_->SelectWithin(rect, extend);
}

void MapPane::TimelineDrag(const SEvent& event, LayoutInfo* info, const NodeVector& notes) {
  drags_->TimelineDrag(event, info, notes);
}

bool MapPane::DoAutoscroll(const SPoint& local) {
  return drags_->DoAutoscroll(local);
}
