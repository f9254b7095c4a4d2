/*
 * Gives map click handlers one event form from two sources: a framework event's points are copied,
 * while a bare record's point is converted through the pane.
 */
#include "views/map/SEvent.h"

#include "framework/panes/LPane.h"
#include "framework/panes/SMouseDownEvent.h"

SEvent::SEvent(const SMouseDownEvent& event, bool delay)
    : mac_(std::make_unique<SMacEvent>(SMacEvent{event.record, delay})),
      port_(event.wherePort),
      local_(event.whereLocal),
      clickCount_(event.clickCount) {}

SEvent::SEvent(const EventRecord& record, const LPane& pane)
    : mac_(std::make_unique<SMacEvent>(SMacEvent{record, false})), port_(record.where) {
  pane.GlobalToPortPoint(port_);
  // The conversions work in place, so the port point is finished before the local point starts
  // from it.
  local_ = port_;
  pane.PortToLocalPoint(local_);
}
