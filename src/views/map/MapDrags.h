// The map pane's drags, each a modal loop from the press to the release: the
// start of a note drag (the threshold, the notes that travel, a timeline bar,
// the pane's own following of the mouse where the display runs no drag),
// scrolling by grabbing the background, panning a container's interior, the
// marquee, and the edge of a title bar.
//
// The pane owns one and hands its drag members to it. The drags that
// subclasses may override stay virtual on the pane, and the face calls them
// through it. The face is the pane's friend for its local frame and points
// and the invalidation of a local rectangle.
#pragma once

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "model/notes/NodeVector.h"

class DC;
class LDragTask;
class LayoutInfo;
class MapItem;
class MapPane;
class SEvent;

class MapDrags {
 public:
  explicit MapDrags(MapPane& pane);
  MapDrags(const MapDrags&) = delete;
  MapDrags& operator=(const MapDrags&) = delete;

  // A press on a note that leaves the threshold in time drags the selected
  // notes; false when it does not become a drag.
  bool StartingDrag(const SEvent& event, const MapItem& inner);
  NodeVector AddSticky(const NodeVector& notes) const;
  void GrabbyHand(const SEvent& event);
  void GrabbyHandInside(LayoutInfo* info, const SEvent& event);
  void AdjustTitleHeight(LayoutInfo* info, const SEvent& event);
  void MarqueeSelect(const SEvent& event);
  void SelectWithin(const SRect& rect, bool extend);
  void TimelineDrag(const SEvent& event, LayoutInfo* info, const NodeVector& notes);
  bool DoAutoscroll(const SPoint& local);
  // The marquee being dragged, over the map; nothing while none.
  void DrawMarquee(DC* dc) const;

 private:
  void DragNotes(const SEvent& event, LayoutInfo* info, const NodeVector& notes);
  void DropWithinPane(LDragTask& task);
  void ShowMarquee(const SRect& marquee);

  MapPane& pane_;
  // The marquee being dragged, drawn over the map; empty while none.
  SRect marquee_;
};
