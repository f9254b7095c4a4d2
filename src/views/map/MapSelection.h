// The pane's face for what the selection shows: selecting notes (one, a
// toggled one, or a range in the layout's order), the status line's naming
// of the note under the pointer, arming the hover, the neighbourhood (the
// selected notes, the notes their visible links reach and those links, the
// rest faded while the map is enacted) and the animated links, with the
// pane's periodical kept repeating only while something waits for time.
//
// The pane owns this face and hands its selection, hover, neighbourhood and
// link-animation members to it. The face reaches the pane through its public
// interface, and as the pane's friend for its hover, its preferences and
// whether changes run as animations, which the pane keeps private.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/notes/NodeVector.h"

class LayoutInfo;
class LinkInfo;
class MapItem;
class MapPane;
class Node;

class MapSelection {
 public:
  explicit MapSelection(MapPane& pane) : pane_(pane) {}
  MapSelection(const MapSelection&) = delete;
  MapSelection& operator=(const MapSelection&) = delete;

  // Selection.
  Node* GetSelectedCell() const;
  std::size_t SelectionCount() const;
  NodeVector GetSelectedCells() const;
  void Select(Node* note, bool scroll, bool extend);
  void DoSelect(LayoutInfo* info, LayoutInfo* anchor, bool toggle, bool extend);
  bool CanSelect(const Node* note) const;

  // The status line and the hover.
  void Describe(const MapItem& item);
  // The next record described is told even if it was the last one.
  void ForgetDescribed() { lastDescribed_ = nullptr; }
  void SetHover(LayoutInfo* info);

  // Neighbourhood.
  void UpdateNeighborhood(bool animate);
  bool EnactNeighborhoods() const;
  double NeighborhoodOpacity() const;
  void SetNeighborhoodOpacity(double opacity);

  // Link animation.
  void AnimateLinks();
  void ScheduleRepeating();

 private:
  // The notes the selection reaches: the selected notes, the destinations of
  // their visible outbound links, and those links as routed.
  class Neighborhood {
   public:
    Neighborhood(const NodeVector& selection, const std::vector<LinkInfo*>& links);
    // No notes or no links.
    bool IsEmpty() const { return notes_.empty() || links_.empty(); }
    void MarkNodes(MapPane& pane) const;
    void MarkLinks() const;

   private:
    NodeVector notes_;
    std::vector<LinkInfo*> links_;
  };

  void SelectRange(Node* note);
  void ClearNeighborhood(const Neighborhood& neighborhood);
  bool NeighborhoodIsEmpty() const;
  // Frame by frame when enacted, else at once.
  void FadeNeighborhood(double to);

  MapPane& pane_;
  // The record last told to the status line; only compared, never followed.
  const LayoutInfo* lastDescribed_ = nullptr;
  // The tick of the last look for animated links while none was animated.
  std::uint32_t lastLinkLook_ = 0;
  // The last look found animated links.
  bool linksAnimating_ = false;
  // The last update found the neighbourhood empty: every record is in it and
  // every link out of it, as records and links are made, so the next empty one
  // need not walk them.
  bool allInNeighborhood_ = false;
};
