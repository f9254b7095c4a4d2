// What every drop on the map pane shares: the target under the drop (a note,
// its part, or the map itself), the looks that accept a target from the second
// one over it on, autoscrolling, whether notes may go to a target, and the
// move, copy or alias the layout policy makes of them; and the notes dragged
// within this program or dropped as the document's clipping. Each drop is one
// undoable edit. Qt's drag events over the pane's widget reach the pane
// through a filter.
#include <QApplication>
#include <QColor>
#include <QDropEvent>
#include <QPalette>
#include <QWidget>

#include "document/HypertextDoc.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/DC.h"
#include "foundation/time/STime.h"
#include "framework/commanders/EntryPoint.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "map/MapCursor.h"
#include "map/MapItem.h"
#include "model/document/ClipReader.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "platform/Port.h"
#include "views/HypertextView.h"
#include "views/drag/Drag.h"
#include "views/drag/DragKinds.h"
#include "views/drag/DropEventFilter.h"
#include "views/map/DropEdit.h"
#include "views/map/MapPane.h"

namespace {

// The tick of the last autoscroll step, whichever pane took it.
std::uint32_t lastAutoscroll = 0;

// The width of the drop highlight's band, in pixels.
constexpr int kDropHiliteWidth = 3;

// The map pane's answers to a drag over its widget.
class MapDropFilter : public DropEventFilter {
 public:
  MapDropFilter(MapPane* pane, QObject* parent) : DropEventFilter(parent), pane_(pane) {}

 protected:
  void Leave() override { pane_->UnhiliteDropArea(DragReference()); }
  bool Drop(const DragReference& drag) override {
    pane_->UnhiliteDropArea(drag);
    return pane_->ReceiveDragItems(drag);
  }
  bool Over(const DragReference& drag) override {
    // The pane takes a target on the second look over it. Qt sends no
    // move while the mouse rests (and none at all after a refused enter),
    // so the look a resting mouse would get follows at once.
    const bool taken = pane_->ItemsAreAcceptable(drag) || pane_->ItemsAreAcceptable(drag);
    if (taken) {
      pane_->HiliteDropArea(drag);
    } else {
      pane_->UnhiliteDropArea(drag);
    }
    return taken;
  }

 private:
  MapPane* pane_;
};

}  // namespace

void MapPane::TakeDrops() {
  GetWidget()->setAcceptDrops(true);
  GetWidget()->installEventFilter(new MapDropFilter(this, GetWidget()));
}

bool MapPane::ItemsAreAcceptable(const DragReference& drag) {
  const StPort focus(nullptr, LocalOriginOnScreen());
  return Drag::TakesEveryItem(drag,
                              [&](std::uint32_t item) { return ItemIsAcceptable(drag, item); });
}

bool MapPane::ReceiveDragItems(const DragReference& drag) {
  const StPort focus(nullptr, LocalOriginOnScreen());
  if (Hypertext* model = GetHypertext()) model->Validate();
  HypertextDoc* document = viewer_ != nullptr ? viewer_->GetDocument() : nullptr;
  const StDropEdit edit(document, GetParent());
  dropEdit_ = edit.Edit();
  bool taken = false;
  try {
    taken = Drag::TakesAnyItem(drag, [&](std::uint32_t item) {
      const Drag kind(drag, item);
      const SRect bounds(kind.WhereLocal(), kind.WhereLocal());
      return ReceiveDragItem(drag, item, bounds);
    });
  } catch (...) {
    dropEdit_ = nullptr;
    throw;
  }
  dropEdit_ = nullptr;
  return taken;
}

void MapPane::MadeByDrop(Node* note) {
  if (dropEdit_ != nullptr && note != nullptr) dropEdit_->Made(note);
}

bool MapPane::ItemIsAcceptable(const DragReference& drag, std::uint32_t item) {
  const std::unique_ptr<Drag> kind(Drag::Create(drag, item));
  Autoscroll(*kind);
  return kind->IsAcceptable(this);
}

bool MapPane::ReceiveDragItem(const DragReference& drag, std::uint32_t item, const SRect& bounds) {
  dropTarget_ = DropTarget();
  const std::unique_ptr<Drag> kind(Drag::Create(drag, item));
  return kind->Accept(this, drag.attributes, bounds);
}

MapPane::DropTarget MapPane::FindDropTarget(const SPoint& local, const Node* dragged) {
  const int background = drawingPolicy_->BackgroundPart();
  if (dragged != nullptr && dragged->IsAdornment()) return {nullptr, background};
  const MapItem item = FindNodeAt(local, false);
  DropTarget target{item.note, item.part == kWidgetPart ? kIntoPart : item.part};
  if (target.note == nullptr) return target;
  if (target.note == dragged || target.note->IsAdornment()) return {const_cast<Node*>(dragged), kOwnPlace};
  if (dragged != nullptr && target.note->IsDescendedFrom(dragged)) return {};
  if (dragged != nullptr && target.part == kIntoPart &&
      !target.note->AcceptsDrop(const_cast<Node*>(dragged))) {
    return {};
  }
  const Hypertext* model = GetHypertext();
  if (model != nullptr && target.note == model->Root() && target.part != kIntoPart) {
    return {nullptr, background};
  }
  return target;
}

bool MapPane::CanAcceptDrop(Node* note, const DropTarget& target) const {
  ThrowIfNil(note, "a drop needs a note");
  Node* destination = target.note;
  int part = target.part;
  if (destination == nullptr || destination == note) {
    destination = GetParent();
    part = kOwnPlace;
  }
  ThrowIfNil(destination, "a drop needs a place");
  const Hypertext* model = GetHypertext();
  if (note->GetHypertext() != model || destination->GetHypertext() != model) return false;
  const bool beside = part == kBeforePart || part == kAfterPart;
  if (!beside && !destination->AcceptsDrop(note)) return false;
  if (part == kOwnPlace && !drawingPolicy_->CanDropOnSelf()) return false;
  if (part == kBeforePart && destination->ElderBrother() == note) return false;
  if (part == kAfterPart && destination->Brother() == note) return false;
  if (destination->IsDescendedFrom(note)) return false;
  return destination->Father() == nullptr || destination->Father()->AcceptsDrop(note);
}

bool MapPane::CanAcceptDrop(Node* targetNote, int part, const NodeVector& notes) const {
  if (targetNote == nullptr) return true;
  if (targetNote->AcceptsDrop(targetNote) && targetNote->AcceptsDrop(notes)) return true;
  if (part != kBeforePart && part != kAfterPart) return false;
  Node* father = targetNote->Father();
  return father != nullptr && father->AcceptsDrop(static_cast<Node*>(nullptr));
}

bool MapPane::CanCreateNodeFrom(Drag* drag) {
  const DropTarget target = FindDropTarget(drag->WhereLocal(), nullptr);
  AdjustCursorDrag(target.part);
  if (target.note != dropTarget_.note) {
    dropTarget_ = target;
    return false;
  }
  return target.note != nullptr || target.part == kMapBackground ||
         target.part == kOutlineBackground || target.part == kOwnPlace;
}

bool MapPane::NativeItemIsOurs(NativeDrag* drag) const {
  NodeVector notes;
  const Node* note = drag->GetNodeFlavorRecord(notes);
  return note != nullptr && note->GetHypertext() == GetHypertext();
}

bool MapPane::NativeItemIsAcceptable(NativeDrag* drag) {
  NodeVector notes;
  Node* note = drag->GetNodeFlavorRecord(notes);
  if (note == nullptr || note->GetHypertext() != GetHypertext()) return false;
  Node* parent = GetParent();
  if (parent != nullptr && parent->IsDescendedFrom(note)) {
    AdjustCursorDrag(0);
    return false;
  }
  const DropTarget target = FindDropTarget(drag->WhereLocal(), note);
  bool allowed = CanAcceptDrop(note, target);
  for (Node* other : notes) {
    allowed = allowed && other != target.note && CanAcceptDrop(other, target);
  }
  if (!allowed) {
    AdjustCursorDrag(0);
    return false;
  }
  AdjustCursorDrag(target.part);
  // A target is taken from the second look over it on.
  if (target.note != dropTarget_.note || target.part != dropTarget_.part) {
    dropTarget_ = target;
    return false;
  }
  return target.note != nullptr || target.part == kMapBackground ||
         target.part == kOutlineBackground || target.part == kOwnPlace;
}

bool MapPane::LorrimondClippingIsAcceptable(Drag* drag) {
  return drag->HasFlavor(Drag::kNotesXMLFlavor) && CanCreateNodeFrom(drag);
}

bool MapPane::IsAcceptable(NativeDrag* drag) {
  if (NativeItemIsAcceptable(drag)) return true;
  if (NativeItemIsOurs(drag)) return false;
  return LorrimondClippingIsAcceptable(drag);
}

bool MapPane::Accept(NativeDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) {
  if ((dragAttributes & Drag::kInsideSenderApplication) == 0) {
    QApplication::beep();
    return false;
  }
  NodeVector notes;
  Node* note = drag->GetNodeFlavorRecord(notes);
  if (note == nullptr) {
    // Notes of another run of the program, or of a drag that has ended, come
    // as the document's clipping.
    if (!drag->HasFlavor(Drag::kNotesXMLFlavor)) return false;
    ReceiveNativeClipping(drag, itemBounds);
    return true;
  }
  const bool copy = drag->OptionKey();
  const bool alias = copy && drag->CommandKey();
  const DropTarget target = FindDropTarget(drag->WhereLocal(), note);
  // Notes of another document arrive as copies, read from the clipping.
  const Hypertext* model = GetHypertext();
  if (note->GetHypertext() != model ||
      (target.note != nullptr && target.note->GetHypertext() != model)) {
    if (!drag->HasFlavor(Drag::kNotesXMLFlavor)) return false;
    ReceiveNativeClipping(drag, itemBounds);
    return true;
  }
  if (!CanAcceptDrop(note, target)) return false;
  // Every dragged note goes along, as the drag carried them.
  notes.push_back(note);
  DoDrop(note, target, itemBounds.Center(), itemBounds, copy, alias, notes);
  return true;
}

void MapPane::ReceiveNativeClipping(Drag* drag, const SRect& bounds) {
  const std::string clip = drag->GetDataHandle(Drag::kNotesXMLFlavor);
  ThrowIfNot(!clip.empty(), "an empty clipping");
  const DropTarget target = FindDropTarget(drag->WhereLocal(), nullptr);
  Node* destination = target.note;
  if (destination == nullptr) {
    if (target.part != kMapBackground && target.part != kOutlineBackground &&
        target.part != kOwnPlace) {
      return;
    }
    destination = GetParent();
  }
  ClipReader* reader = ClipReader::Installed();
  if (destination == nullptr || reader == nullptr) return;
  NodeVector made;
  Node* first = reader->FromClip(clip, destination, destination->YoungestSon(), made);
  if (first == nullptr) return;
  for (Node* note : made) {
    if (dropEdit_ != nullptr) dropEdit_->Made(note);
  }
  // The notes read stay shown where they were read while the first is
  // placed; the others follow it.
  DoDrop(first, target, bounds.Center(), bounds, false, false, made);
  Select(nullptr, false, false);
  for (Node* note : made) Select(note, false, true);
}

void MapPane::Autoscroll(const Drag& drag) {
  if ((drag.Reference().attributes & Drag::kInsideSenderApplication) == 0) return;
  if (drag.HasLeftSenderWindow()) return;
  const std::uint32_t now = STime::Ticks();
  if (now - lastAutoscroll < kAutoscrollInterval) return;
  // The highlight follows the frame, which scrolling moves.
  const bool hilited = dropHilite_.shown;
  if (hilited) UnhiliteDropArea(drag.Reference());
  DoAutoscroll(drag.WhereLocal());
  if (hilited) HiliteDropArea(drag.Reference());
  lastAutoscroll = now;
}

void MapPane::HiliteDropArea(const DragReference&) {
  DropHilite hilite;
  hilite.shown = true;
  if (dropTarget_.note != nullptr) {
    const LayoutInfo* info = ThrowIfNil(FindInfoFor(dropTarget_.note), "a drop target not laid out");
    drawingPolicy_->DragHighlightRegionFor(hilite.region, info, dropTarget_.part);
  } else {
    hilite.region = LocalFrame();
    hilite.region.Inflate(1, 1);
    hilite.inside = true;
  }
  if (dropHilite_.shown && hilite.region == dropHilite_.region && hilite.inside == dropHilite_.inside) {
    return;
  }
  InvalidateDropHilite();
  dropHilite_ = hilite;
  InvalidateDropHilite();
}

void MapPane::UnhiliteDropArea(const DragReference&) {
  if (!dropHilite_.shown) return;
  InvalidateDropHilite();
  dropHilite_ = DropHilite();
}

void MapPane::InvalidateDropHilite() {
  if (!dropHilite_.shown) return;
  SRect area = dropHilite_.region;
  area.Inflate(kDropHiliteWidth + 1, kDropHiliteWidth + 1);
  Invalidate(area);
}

void MapPane::DrawDropHilite(DC* dc) const {
  if (!dropHilite_.shown || dc == nullptr) return;
  const QColor color = QApplication::palette().color(QPalette::Highlight);
  // The pen runs along the middle of the band drawn inside or around the region.
  const double middle = kDropHiliteWidth / 2.0;
  const double shift = dropHilite_.inside ? middle : -middle;
  const SRect& region = dropHilite_.region;
  dc->Save();
  dc->SetRGBStrokeColor(color.redF(), color.greenF(), color.blueF(), 1.0);
  dc->PenSize(kDropHiliteWidth);
  dc->StrokeRect(FRect{region.Left() + shift, region.Top() + shift,
                       region.Width() - 2 * shift, region.Height() - 2 * shift});
  dc->Restore();
}

void MapPane::AdjustCursorDrag(int part) const {
  MapCursor().Drag(part);
}

void MapPane::DoDrop(Node* note, DropTarget target, SPoint point, SRect rect, bool copy,
                     bool alias, const NodeVector& notes) {
  const double scale = GetScale();
  if (target.note == note) target = {nullptr, drawingPolicy_->BackgroundPart()};
  if (target.note != nullptr) {
    layoutPolicy_->MoveTo(scale, target.note, target.part, point, note, layoutMap_, rect, copy,
                          alias, notes);
    if (CanExpand()) ExpandAncestors(note);
    return;
  }
  if (target.part == kMapBackground || target.part == kOwnPlace) {
    point = point - offset_;
    rect.Offset(-offset_.h, -offset_.v);
  } else if (target.part != kOutlineBackground) {
    return;
  }
  if (Node* parent = GetParent()) {
    layoutPolicy_->MoveTo(scale, parent, target.part, point, note, layoutMap_, rect, copy, alias,
                          notes);
  }
}
