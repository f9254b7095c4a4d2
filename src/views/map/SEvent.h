// A mouse event as the map pane's click handlers receive it: the platform's
// event record with its port and local points, and the modifier tests the
// handlers ask. Made from the framework's mouse-down event, or from a platform
// record and the pane it happened over.
#pragma once

#include <memory>

#include "foundation/geometry/SPoint.h"
#include "framework/commanders/EventRecord.h"

class LPane;
struct SMouseDownEvent;

// The platform's own event: the record and whether the framework held the
// click back (a delayed click).
struct SMacEvent {
  EventRecord record;
  bool delay = false;
};

class SEvent {
 public:
  // Copies the framework's points and record.
  explicit SEvent(const SMouseDownEvent& event, bool delay = false);
  // The record's global point converted to the pane's port and local points.
  SEvent(const EventRecord& record, const LPane& pane);

  SPoint Where() const { return local_; }
  SPoint WherePort() const { return port_; }
  const EventRecord& GetMac() const { return mac_->record; }
  bool Delayed() const { return mac_->delay; }
  // 1 for a single click, 2 for a double click and so on.
  int ClickCount() const { return clickCount_; }

  bool CommandKey() const { return GetMac().Has(EventRecord::kCommandKey); }
  bool ShiftKey() const { return GetMac().Has(EventRecord::kShiftKey); }
  bool OptionKey() const { return GetMac().Has(EventRecord::kOptionKey); }
  bool ControlKey() const { return GetMac().Has(EventRecord::kControlKey); }

 private:
  std::unique_ptr<SMacEvent> mac_;
  SPoint port_;
  SPoint local_;
  int clickCount_ = 1;
};
