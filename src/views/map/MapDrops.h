// What every drop on a map pane shares: the target under the drop (a note,
// its part, or the map itself), the looks that take a target from the second
// one over it on, autoscrolling near an edge, whether notes may go to a
// target, the move, copy or alias the layout policy makes of them, the notes
// a drop makes (each drop is one undoable edit), and the drop highlight.
// Notes dragged within this program or dropped as the document's clipping
// are received here; text and files have faces of their own (MapTextDrops,
// MapFileDrops).
//
// The pane owns this face and hands its Recipient answers and the drop
// members other code calls to it. The face reaches the pane through its
// public interface, and as the pane's friend only for its local frame and
// its invalidation, which the pane keeps private. The drag kinds are asked
// with the pane as their recipient, so that a subclass's answers count.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "model/notes/NodeVector.h"
#include "views/map/MapPane.h"

class DC;
class Drag;
class DropEdit;
struct DragReference;
class NativeDrag;
class Node;

class MapDrops {
 public:
  using DropTarget = MapPane::DropTarget;

  explicit MapDrops(MapPane& pane) : pane_(pane) {}
  MapDrops(const MapDrops&) = delete;
  MapDrops& operator=(const MapDrops&) = delete;

  // Lets Qt's drag events over the pane's widget reach this face.
  void TakeDrops();

  bool ItemsAreAcceptable(const DragReference& drag);
  // Whether every item of the drag is of a kind the pane knows, wherever it is.
  bool KnowsEveryItem(const DragReference& drag) const;
  bool ReceiveDragItems(const DragReference& drag);

  DropTarget FindDropTarget(const SPoint& local, const Node* dragged);
  bool CanAcceptDrop(Node* note, const DropTarget& target) const;
  // Whether the target note (none: the map) takes the notes at the part.
  bool CanAcceptDrop(Node* targetNote, int part, const NodeVector& notes) const;
  // The look at a drag that makes notes: a target is taken from the second
  // look over it on.
  bool CanCreateNodeFrom(Drag* drag);
  // Remembers the target when its note differs from the last look's; true
  // when this is the second look at the same note.
  bool LookedAgainAt(const DropTarget& target);
  void DoDrop(Node* note, DropTarget target, SPoint point, SRect rect, bool copy, bool alias,
              const NodeVector& notes);
  void AdjustCursorDrag(int part) const;

  // Notes dragged within this program, or the document's clipping.
  bool IsAcceptable(NativeDrag* drag);
  bool Accept(NativeDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds);

  // The drop highlight, shown while the pane would take the drag over it:
  // around the remembered target note (the drawing policy's region for it),
  // else just inside the pane's frame. A target note that is not laid out
  // fails 'nilP'.
  void HiliteDropArea();
  void UnhiliteDropArea();
  bool IsDropAreaHilited() const { return hilite_.shown; }
  void DrawDropHilite(DC* dc) const;

  // Drops that make notes, each note kept with the drop's edit so that
  // undoing the drop takes it away; nothing is kept outside a drop.
  void MadeByDrop(Node* note);
  Node* MakeDropNote(const std::string& name);
  void PlaceDropNote(Node* note, const DropTarget& target, const SRect& bounds);
  void TouchForDrop(Node* note);
  // Takes back a note made for a drop that came to nothing.
  void DiscardDropNote(Node* note);

 private:
  // The drop highlight: its region (local) and whether it is drawn inside
  // the region rather than around it.
  struct Hilite {
    SRect region;
    bool inside = false;
    bool shown = false;
  };

  // One item: looked at (autoscrolling first) and received.
  bool ItemIsAcceptable(const DragReference& drag, std::uint32_t item);
  bool ReceiveDragItem(const DragReference& drag, std::uint32_t item, const SRect& bounds);
  bool NativeItemIsAcceptable(NativeDrag* drag);
  bool NativeItemIsOurs(NativeDrag* drag) const;
  bool LorrimondClippingIsAcceptable(Drag* drag);
  void ReceiveNativeClipping(Drag* drag, const SRect& bounds);
  // Scrolls while a drag of this window lingers near an edge.
  void Autoscroll(const Drag& drag);
  void InvalidateDropHilite();

  MapPane& pane_;
  // The target of the last look during a drag over the pane.
  DropTarget target_;
  Hilite hilite_;
  // The edit of the drop being received; null between drops.
  DropEdit* edit_ = nullptr;
};
