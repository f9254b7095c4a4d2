// Dragging notes along a timeline as one undoable edit: the user drags one
// note, changing its dates and band, and every selected note takes the same
// shift of its start and end dates and lands in the dragged note's new band.
// Undated ("never") dates stay never: there is no date to shift.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "actions/edits/bundles/NodeBundleAction.h"
#include "foundation/time/STime.h"

class TimelineMoveAction : public NodeBundleAction {
 public:
  // A note's place on the timeline: "StartDate", "EndDate", "TimelineBand".
  class Descriptor {
   public:
    explicit Descriptor(const Node* note);
    virtual ~Descriptor() = default;

    STime start;
    STime end;
    std::int32_t band = 0;
  };

  // The dragged note already carries the values the drag gave it; `before`
  // is what it had before the drag. Aliases are kept as given.
  TimelineMoveAction(const NodeVector& notes, Node* dragged, const Descriptor& before,
                     const Descriptor& after);

 protected:
  void DoOne(Node* note) override;
  void UndoOne(Node* note) override;

 private:
  // The shift between two dates of the dragged note; none when either is
  // never, as no other note's date can follow it.
  static std::int64_t Shift(const STime& from, const STime& to);
  // The date shifted; never stays never.
  static STime Shifted(const STime& date, std::int64_t shift);
  bool BandChanged() const { return before_.band != after_.band; }

  Node* dragged_;
  Descriptor before_;
  Descriptor after_;
  std::int64_t startShift_;
  std::int64_t endShift_;
  std::unordered_map<const Node*, Descriptor> records_;
};
