// Notes dragged within this program and dropped on the map pane: the target
// under the drop (a note, its part, or the map itself), whether the notes may
// go there, and the move, copy or alias the layout policy makes of them as one
// undoable action. Qt's drag events over the pane's widget reach the pane
// through a filter.
#include <QDropEvent>
#include <QWidget>

#include "foundation/core/Failure.h"
#include "framework/commanders/EntryPoint.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "map/MapItem.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "platform/Port.h"
#include "views/drag/Drag.h"
#include "views/drag/DragFlavors.h"
#include "views/drag/DragKinds.h"
#include "views/map/MapPane.h"

namespace {

// Parts of a drop beyond those of drawn notes.
constexpr int kWidgetPart = 4;
constexpr int kBeforePart = 5;
constexpr int kAfterPart = 6;
constexpr int kIntoPart = 7;
constexpr int kOutlineBackground = 10;
constexpr int kOwnPlace = 11;

// Turns Qt's drag events over the pane's widget into the pane's drop calls.
class MapDropFilter : public QObject {
 public:
  MapDropFilter(MapPane* pane, QObject* parent) : QObject(parent), pane_(pane) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
      return QObject::eventFilter(watched, event);
    }
    auto* drop = static_cast<QDropEvent*>(event);
    bool taken = false;
    Guarded([&] {
      if (drop->mimeData() == nullptr) return;
      const DragReference drag = DragReference::FromEvent(*drop, *static_cast<QWidget*>(watched));
      taken = type == QEvent::Drop ? pane_->ReceiveDragItems(drag) : pane_->ItemsAreAcceptable(drag);
    });
    if (taken) {
      drop->acceptProposedAction();
    } else {
      drop->ignore();
    }
    return true;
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
  const std::uint32_t items = DragFlavors::CountItems(*drag.data);
  for (std::uint32_t item = 1; item <= items; ++item) {
    if (!Drag::IsItemAcceptable(drag, item, this)) return false;
  }
  return items > 0;
}

bool MapPane::ReceiveDragItems(const DragReference& drag) {
  const StPort focus(nullptr, LocalOriginOnScreen());
  bool taken = false;
  const std::uint32_t items = DragFlavors::CountItems(*drag.data);
  for (std::uint32_t item = 1; item <= items; ++item) {
    dropTarget_ = DropTarget();
    const Drag kind(drag, item);
    SRect bounds(kind.WhereLocal(), kind.WhereLocal());
    taken = Drag::ReceiveItem(drag, item, bounds, this) || taken;
  }
  return taken;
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

bool MapPane::IsAcceptable(NativeDrag* drag) {
  NodeVector notes;
  Node* note = drag->GetNodeFlavorRecord(notes);
  if (note == nullptr || note->GetHypertext() != GetHypertext()) return false;
  Node* parent = GetParent();
  if (parent != nullptr && parent->IsDescendedFrom(note)) return false;
  const DropTarget target = FindDropTarget(drag->WhereLocal(), note);
  if (!CanAcceptDrop(note, target)) return false;
  for (Node* other : notes) {
    if (other == target.note || !CanAcceptDrop(other, target)) return false;
  }
  // A target is taken from the second look over it on.
  if (target.note != dropTarget_.note || target.part != dropTarget_.part) {
    dropTarget_ = target;
    return false;
  }
  return target.note != nullptr || target.part == 3 || target.part == kOutlineBackground ||
         target.part == kOwnPlace;
}

bool MapPane::Accept(NativeDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) {
  if ((dragAttributes & Drag::kInsideSenderApplication) == 0) return false;
  NodeVector notes;
  Node* note = drag->GetNodeFlavorRecord(notes);
  if (note == nullptr) return false;
  const bool copy = drag->OptionKey();
  const bool alias = copy && drag->CommandKey();
  const DropTarget target = FindDropTarget(drag->WhereLocal(), note);
  if (!CanAcceptDrop(note, target)) return false;
  // Every dragged note goes along, as the drag carried them.
  notes.push_back(note);
  DoDrop(note, target, itemBounds.Center(), itemBounds, copy, alias, notes);
  return true;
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
  if (target.part == 3 || target.part == kOwnPlace) {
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
