// The map pane's keys: what the in-place editor does not take goes to the
// window's key policy, and on up the commander chain when the policy leaves it.
#include "framework/commanders/EventRecord.h"
#include "views/HypertextView.h"
#include "views/map/KeyPolicy.h"
#include "views/map/MapPane.h"

void MapPane::SetKeyPolicy(KeyPolicy* policy) {
  if (policy != keyPolicy_.get()) keyPolicy_.reset(policy);
}

bool MapPane::HandleKeyPress(const EventRecord& event) {
  CancelEditRequest();
  if (keyPolicy_ != nullptr && viewer_ != nullptr && keyPolicy_->Do(event, *viewer_)) return true;
  return LCommander::HandleKeyPress(event);
}
