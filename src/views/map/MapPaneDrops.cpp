// The pane's drop members, handed to its drop faces (MapDrops, MapTextDrops,
// MapFileDrops).
#include "views/drag/DragKinds.h"
#include "views/map/MapDrops.h"
#include "views/map/MapFileDrops.h"
#include "views/map/MapPane.h"
#include "views/map/MapTextDrops.h"

// drops_, textDrops_ and fileDrops_ must all be set before a drag reaches the pane, since the
// members here call through them without a test.
bool MapPane::ItemsAreAcceptable(const DragReference& drag) {
  return drops_->ItemsAreAcceptable(drag);
}

bool MapPane::ReceiveDragItems(const DragReference& drag) {
  return drops_->ReceiveDragItems(drag);
}

MapPane::DropTarget MapPane::FindDropTarget(const SPoint& local, const Node* dragged) {
  return drops_->FindDropTarget(local, dragged);
}

bool MapPane::CanAcceptDrop(Node* note, const DropTarget& target) const {
  return drops_->CanAcceptDrop(note, target);
}

// target, point and rect arrive as copies, so adjusting them during the drop leaves the caller's
// values alone; notes is passed by reference and must outlive the call.
void MapPane::DoDrop(Node* note, DropTarget target, SPoint point, SRect rect, bool copy, bool alias,
                     const NodeVector& notes) {
  drops_->DoDrop(note, target, point, rect, copy, alias, notes);
}

// The drag reference is not passed on, so MapDrops highlights without knowing which drag asked for
// it.
void MapPane::HiliteDropArea(const DragReference&) {
  drops_->HiliteDropArea();
}

void MapPane::UnhiliteDropArea(const DragReference&) {
  drops_->UnhiliteDropArea();
}

bool MapPane::IsDropAreaHilited() const {
  return drops_->IsDropAreaHilited();
}

void MapPane::MadeByDrop(Node* note) {
  drops_->MadeByDrop(note);
}

// The overloads are chosen by the static type of the drag. A NativeDrag goes to MapDrops, a
// FileDrag to MapFileDrops, and the remaining kinds to MapTextDrops, so a new kind needs its own
// IsAcceptable and Accept pair sent to the same object.
bool MapPane::IsAcceptable(NativeDrag* drag) {
  return drops_->IsAcceptable(drag);
}

// This is the one Accept that hands on both the drag attributes and the item bounds.
bool MapPane::Accept(NativeDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return drops_->Accept(drag, dragAttributes, itemBounds);
}

bool MapPane::IsAcceptable(TextDrag* drag) {
  return textDrops_->IsAcceptable(drag);
}

// The attributes parameter is unnamed because text drops receive only the drag and the bounds; the
// signature keeps it so that the Accept overloads can be called alike.
bool MapPane::Accept(TextDrag* drag, std::uint32_t, const SRect& itemBounds) {
  return textDrops_->Accept(drag, itemBounds);
}

bool MapPane::IsAcceptable(URLDrag* drag) {
  return textDrops_->IsAcceptable(drag);
}

bool MapPane::Accept(URLDrag* drag, std::uint32_t, const SRect& itemBounds) {
  return textDrops_->Accept(drag, itemBounds);
}

bool MapPane::IsAcceptable(ColorDrag* drag) {
  return textDrops_->IsAcceptable(drag);
}

// A colour is the reverse of text: the attributes go through and the bounds are left out.
bool MapPane::Accept(ColorDrag* drag, std::uint32_t dragAttributes, const SRect&) {
  return textDrops_->Accept(drag, dragAttributes);
}

bool MapPane::IsAcceptable(AttributeDrag* drag) {
  return textDrops_->IsAcceptable(drag);
}

// Neither the attributes nor the bounds reach the handler, which works from the drag alone.
bool MapPane::Accept(AttributeDrag* drag, std::uint32_t, const SRect&) {
  return textDrops_->Accept(drag);
}

bool MapPane::IsAcceptable(MacroDrag* drag) {
  return textDrops_->IsAcceptable(drag);
}

// As with a colour, the attributes matter here and the bounds do not.
bool MapPane::Accept(MacroDrag* drag, std::uint32_t dragAttributes, const SRect&) {
  return textDrops_->Accept(drag, dragAttributes);
}

bool MapPane::IsAcceptable(VCardDrag* drag) {
  return textDrops_->IsAcceptable(drag);
}

bool MapPane::Accept(VCardDrag* drag, std::uint32_t, const SRect& itemBounds) {
  return textDrops_->Accept(drag, itemBounds);
}

bool MapPane::IsAcceptable(PictureDrag* drag) {
  return textDrops_->IsAcceptable(drag);
}

bool MapPane::Accept(PictureDrag* drag, std::uint32_t, const SRect& itemBounds) {
  return textDrops_->Accept(drag, itemBounds);
}

bool MapPane::IsAcceptable(SyndicationDrag* drag) {
  return textDrops_->IsAcceptable(drag);
}

bool MapPane::Accept(SyndicationDrag* drag, std::uint32_t, const SRect& itemBounds) {
  return textDrops_->Accept(drag, itemBounds);
}

bool MapPane::IsAcceptable(FileDrag* drag) {
  return fileDrops_->IsAcceptable(drag);
}

// The bounds are handed on to MapFileDrops, but the attributes stop here.
bool MapPane::Accept(FileDrag* drag, std::uint32_t, const SRect& itemBounds) {
  return fileDrops_->Accept(drag, itemBounds);
}
