// Qt's drag events over the pane's widget reach the drops through a filter.
#include "views/map/MapDrops.h"

#include <QApplication>
#include <QColor>
#include <QDropEvent>
#include <QPalette>
#include <QWidget>
#include <memory>

#include "document/HypertextDoc.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/DC.h"
#include "foundation/time/STime.h"
#include "framework/commanders/EntryPoint.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/MapLayoutPolicy.h"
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

namespace {

// The tick of the last autoscroll step, whichever pane took it.
std::uint32_t lastAutoscroll = 0;

// Ticks between two autoscroll steps.
constexpr std::uint32_t kAutoscrollInterval = 2;

// The width of the drop highlight's band, in pixels.
constexpr int kDropHiliteWidth = 3;

// The map pane's answers to a drag over its widget.
class MapDropFilter : public DropEventFilter {
 public:
  MapDropFilter(MapDrops* drops, QObject* parent) : DropEventFilter(parent), drops_(drops) {}

 protected:
  // The remembered target stays when the drag leaves; only the highlight goes. target_ is replaced
  // by a later look or cleared by ReceiveDragItem.
  void Leave() override { drops_->UnhiliteDropArea(); }
  bool Drop(const DragReference& drag) override {
    // The highlight goes before the notes move, because receiving an item clears target_ and
    // changes the layout the highlighted region was worked out from.
    drops_->UnhiliteDropArea();
    return drops_->ReceiveDragItems(drag);
  }
  bool Over(const DragReference& drag) override {
    // The pane takes a target on the second look over it. Qt sends no
    // move while the mouse rests (and none at all after a refused enter),
    // so the look a resting mouse would get follows at once.
    const bool taken = drops_->ItemsAreAcceptable(drag) || drops_->ItemsAreAcceptable(drag);
    if (taken) {
      // The looks just taken have left their target in target_, which is where HiliteDropArea
      // reads what to outline.
      drops_->HiliteDropArea();
    } else {
      drops_->UnhiliteDropArea();
    }
    return taken;
  }
  // A drag the pane knows is let in wherever it enters (a note's drag over
  // its own row, say): the move Qt sends at once answers for that point, and
  // the moves after it for the points the drag goes on to.
  bool Enter(const DragReference& drag) override { return Over(drag) || drops_->KnowsEveryItem(drag); }

 private:
  MapDrops* drops_;
};

}  // namespace

// The filter keeps a plain pointer to this object, so this object has to live as long as the
// widget can deliver drag events. Each call installs a further filter.
void MapDrops::TakeDrops() {
  QWidget* widget = pane_.GetWidget();
  widget->setAcceptDrops(true);
  widget->installEventFilter(new MapDropFilter(this, widget));
}

// Asking is not free of effects: each item's look may scroll the pane, change the cursor and
// replace target_. The answer to one call therefore depends on the calls before it.
bool MapDrops::ItemsAreAcceptable(const DragReference& drag) {
  const StPort focus(nullptr, pane_.LocalOriginOnScreen());
  return Drag::TakesEveryItem(drag,
                              [&](std::uint32_t item) { return ItemIsAcceptable(drag, item); });
}

// Builds each item's kind and tests its type alone. No place is looked up and target_ is left as
// it was, so this can be asked without counting as a look.
bool MapDrops::KnowsEveryItem(const DragReference& drag) const {
  return Drag::TakesEveryItem(drag, [&](std::uint32_t item) {
    const std::unique_ptr<Drag> kind(Drag::Create(drag, item));
    return dynamic_cast<const UnknownDrag*>(kind.get()) == nullptr;
  });
}

// Runs the whole drop inside one StDropEdit. While the items are received, edit_ points at that
// edit, and MadeByDrop, DiscardDropNote and TouchForDrop report to it. The result is true when an
// item was taken.
bool MapDrops::ReceiveDragItems(const DragReference& drag) {
  const StPort focus(nullptr, pane_.LocalOriginOnScreen());
  if (Hypertext* model = pane_.GetHypertext()) model->Validate();
  HypertextView* viewer = pane_.GetViewer();
  HypertextDoc* document = viewer != nullptr ? viewer->GetDocument() : nullptr;
  const StDropEdit edit(document, pane_.GetParent());
  edit_ = edit.Edit();
  bool taken = false;
  try {
    taken = Drag::TakesAnyItem(drag, [&](std::uint32_t item) {
      const Drag kind(drag, item);
      // Both corners are the pointer, so the rectangle has no size and its centre is the drop
      // point: a drop at (40, 60) gives bounds whose Center() is (40, 60).
      const SRect bounds(kind.WhereLocal(), kind.WhereLocal());
      return ReceiveDragItem(drag, item, bounds);
    });
  } catch (...) {
    // The edit belongs to this call and ends with it. Without this line a failure would leave
    // edit_ pointing at an edit that is gone.
    edit_ = nullptr;
    throw;
  }
  edit_ = nullptr;
  return taken;
}

void MapDrops::MadeByDrop(Node* note) {
  if (edit_ != nullptr && note != nullptr) edit_->Made(note);
}

bool MapDrops::ItemIsAcceptable(const DragReference& drag, std::uint32_t item) {
  const std::unique_ptr<Drag> kind(Drag::Create(drag, item));
  // Scrolling comes before the question, since it changes which note lies under a resting pointer.
  Autoscroll(*kind);
  return kind->IsAcceptable(&pane_);
}

bool MapDrops::ReceiveDragItem(const DragReference& drag, std::uint32_t item, const SRect& bounds) {
  // Forgets the last look, so a later drag does not inherit this one's target. The drop loses
  // nothing by it: the receiving methods find their target again from the pointer.
  target_ = DropTarget();
  const std::unique_ptr<Drag> kind(Drag::Create(drag, item));
  return kind->Accept(&pane_, drag.attributes, bounds);
}

// Turns a point into a place for a drop. A note with a part is that spot on the note; no note with
// the policy's background part is the map; the dragged note with kOwnPlace means it stays where it
// is; an empty target means the drop is refused. Pass null for dragged when the note does not
// exist yet, which skips the checks on ancestry and acceptance.
MapDrops::DropTarget MapDrops::FindDropTarget(const SPoint& local, const Node* dragged) {
  const int background = pane_.GetDrawingPolicy()->BackgroundPart();
  // An adornment goes to the background whatever lies under the pointer, so it never becomes a
  // note's child by being dropped on it.
  if (dragged != nullptr && dragged->IsAdornment()) return {nullptr, background};
  const MapItem item = pane_.FindNodeAt(local, false);
  DropTarget target{item.note, item.part == MapPane::kWidgetPart ? MapPane::kIntoPart : item.part};
  if (target.note == nullptr) return target;
  // With nothing dragged, an adornment under the pointer yields no note and kOwnPlace, which the
  // callers that make notes treat as the viewed note itself.
  if (target.note == dragged || target.note->IsAdornment())
    return {const_cast<Node*>(dragged), MapPane::kOwnPlace};
  // Moving a note into its own descendant would make the tree a loop.
  if (dragged != nullptr && target.note->IsDescendedFrom(dragged)) return {};
  if (dragged != nullptr && target.part == MapPane::kIntoPart &&
      !target.note->AcceptsDrop(const_cast<Node*>(dragged))) {
    return {};
  }
  const Hypertext* model = pane_.GetHypertext();
  // The root has no siblings, so a place before or after it becomes the background.
  if (model != nullptr && target.note == model->Root() && target.part != MapPane::kIntoPart) {
    return {nullptr, background};
  }
  return target;
}

// Checks one note against a target found by FindDropTarget, and changes nothing. Both the note and
// the place must exist, or it throws.
bool MapDrops::CanAcceptDrop(Node* note, const DropTarget& target) const {
  ThrowIfNil(note, "a drop needs a note");
  Node* destination = target.note;
  int part = target.part;
  // No note under the drop, or the note itself, means the viewed note receives it; the part
  // becomes kOwnPlace so that the CanDropOnSelf test below applies to background drops too.
  if (destination == nullptr || destination == note) {
    destination = pane_.GetParent();
    part = MapPane::kOwnPlace;
  }
  ThrowIfNil(destination, "a drop needs a place");
  const Hypertext* model = pane_.GetHypertext();
  if (note->GetHypertext() != model || destination->GetHypertext() != model) return false;
  // Beside a note the dropped one becomes its sibling, so the destination's own consent is not
  // needed; its father's is asked at the end.
  const bool beside = part == MapPane::kBeforePart || part == MapPane::kAfterPart;
  if (!beside && !destination->AcceptsDrop(note)) return false;
  if (part == MapPane::kOwnPlace && !pane_.GetDrawingPolicy()->CanDropOnSelf()) return false;
  // Refuses moves that would change nothing. Among siblings A, B, C, dropping A before B fails
  // here because A is already B's elder brother, and dropping B after A fails on the next line.
  if (part == MapPane::kBeforePart && destination->ElderBrother() == note) return false;
  if (part == MapPane::kAfterPart && destination->Brother() == note) return false;
  if (destination->IsDescendedFrom(note)) return false;
  // The father is asked for drops into the destination as well as beside it. A destination without
  // a father passes.
  return destination->Father() == nullptr || destination->Father()->AcceptsDrop(note);
}

bool MapDrops::CanAcceptDrop(Node* targetNote, int part, const NodeVector& notes) const {
  if (targetNote == nullptr) return true;
  if (targetNote->AcceptsDrop(targetNote) && targetNote->AcceptsDrop(notes)) return true;
  if (part != MapPane::kBeforePart && part != MapPane::kAfterPart) return false;
  // A note that will not take the notes itself may still have them beside it if its father
  // accepts; a note without a father cannot.
  Node* father = targetNote->Father();
  return father != nullptr && father->AcceptsDrop(static_cast<Node*>(nullptr));
}

// Serves drags whose note is yet to be made: the clipping and files. The cursor changes at the
// first look already, while the answer is still false, and the second look at the same note gives
// the real answer.
bool MapDrops::CanCreateNodeFrom(Drag* drag) {
  const DropTarget target = FindDropTarget(drag->WhereLocal(), nullptr);
  AdjustCursorDrag(target.part);
  if (!LookedAgainAt(target)) return false;
  // Without a note, only the background parts and the viewed note's own place can receive
  // something new.
  return target.note != nullptr || target.part == MapPane::kMapBackground ||
         target.part == MapPane::kOutlineBackground || target.part == MapPane::kOwnPlace;
}

// Compares notes but not parts, so moving from the middle of a note to its edge does not start the
// looks over. NativeItemIsAcceptable is stricter and compares both. A look at note A after note B
// stores A and answers false; the next look at A answers true.
bool MapDrops::LookedAgainAt(const DropTarget& target) {
  if (target.note == target_.note) return true;
  target_ = target;
  return false;
}

bool MapDrops::NativeItemIsOurs(NativeDrag* drag) const {
  NodeVector notes;
  const Node* note = drag->GetNodeFlavorRecord(notes);
  return note != nullptr && note->GetHypertext() == pane_.GetHypertext();
}

// The look at notes of this document. False may mean refused or merely looked at for the first
// time, so callers must not read it as a final refusal.
bool MapDrops::NativeItemIsAcceptable(NativeDrag* drag) {
  NodeVector notes;
  Node* note = drag->GetNodeFlavorRecord(notes);
  if (note == nullptr || note->GetHypertext() != pane_.GetHypertext()) return false;
  Node* parent = pane_.GetParent();
  // The pane shows the inside of the dragged note, so every place in it would put the note within
  // itself.
  if (parent != nullptr && parent->IsDescendedFrom(note)) {
    AdjustCursorDrag(0);
    return false;
  }
  const DropTarget target = FindDropTarget(drag->WhereLocal(), note);
  bool allowed = CanAcceptDrop(note, target);
  for (Node* other : notes) {
    // The drop is all or nothing: one note that may not go there, or that is itself the target,
    // refuses the whole group.
    allowed = allowed && other != target.note && CanAcceptDrop(other, target);
  }
  if (!allowed) {
    AdjustCursorDrag(0);
    return false;
  }
  AdjustCursorDrag(target.part);
  // A target is taken from the second look over it on.
  if (target.note != target_.note || target.part != target_.part) {
    // Storing the target also chooses what HiliteDropArea outlines once the drag is taken.
    target_ = target;
    return false;
  }
  return target.note != nullptr || target.part == MapPane::kMapBackground ||
         target.part == MapPane::kOutlineBackground || target.part == MapPane::kOwnPlace;
}

bool MapDrops::LorrimondClippingIsAcceptable(Drag* drag) {
  return drag->HasFlavor(Drag::kNotesXMLFlavor) && CanCreateNodeFrom(drag);
}

bool MapDrops::IsAcceptable(NativeDrag* drag) {
  if (NativeItemIsAcceptable(drag)) return true;
  // A refusal of this document's own note must end here. Otherwise the drag would go on to the
  // clipping test, and a move that is not allowed, or only at its first look, could be accepted as
  // a clipping.
  if (NativeItemIsOurs(drag)) return false;
  return LorrimondClippingIsAcceptable(drag);
}

bool MapDrops::Accept(NativeDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) {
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
  // Option alone copies, Option with Command makes an alias, and Command alone still moves.
  const bool alias = copy && drag->CommandKey();
  // Looked up afresh, since ReceiveDragItem has cleared the remembered target.
  const DropTarget target = FindDropTarget(drag->WhereLocal(), note);
  // Notes of another document arrive as copies, read from the clipping.
  const Hypertext* model = pane_.GetHypertext();
  if (note->GetHypertext() != model ||
      (target.note != nullptr && target.note->GetHypertext() != model)) {
    if (!drag->HasFlavor(Drag::kNotesXMLFlavor)) return false;
    ReceiveNativeClipping(drag, itemBounds);
    return true;
  }
  if (!CanAcceptDrop(note, target)) return false;
  // Every dragged note goes along, as the drag carried them.
  notes.push_back(note);
  // On a free-form map the note lands with the point it was grabbed by under
  // the pointer; elsewhere the pointer picks the place among the notes.
  SRect landed = itemBounds;
  // The grab offset is taken off the pointer's position: a drop at (100, 50) of a note grabbed at
  // (10, 5) lands at (90, 45).
  if (dynamic_cast<const MapLayoutPolicy*>(pane_.GetLayoutPolicy()) != nullptr) landed.Offset(-drag->GrabOffset());
  DoDrop(note, target, landed.Center(), landed, copy, alias, notes);
  return true;
}

// Makes new notes in this document from the clipping, under the target or the viewed note, then
// moves them into place through DoDrop. An empty clipping throws; a target that is no place, or a
// missing reader, ends quietly with nothing made.
void MapDrops::ReceiveNativeClipping(Drag* drag, const SRect& bounds) {
  const std::string clip = drag->GetDataHandle(Drag::kNotesXMLFlavor);
  ThrowIfNot(!clip.empty(), "an empty clipping");
  const DropTarget target = FindDropTarget(drag->WhereLocal(), nullptr);
  Node* destination = target.note;
  if (destination == nullptr) {
    if (target.part != MapPane::kMapBackground && target.part != MapPane::kOutlineBackground &&
        target.part != MapPane::kOwnPlace) {
      return;
    }
    destination = pane_.GetParent();
  }
  ClipReader* reader = ClipReader::Installed();
  if (destination == nullptr || reader == nullptr) return;
  NodeVector made;
  Node* first = reader->FromClip(clip, destination, destination->YoungestSon(), made);
  if (first == nullptr) return;
  // Every note is reported to the edit before placing starts, so the edit knows them all even if
  // DoDrop fails.
  for (Node* note : made) {
    MadeByDrop(note);
  }
  // The notes read stay shown where they were read while the first is
  // placed; the others follow it.
  DoDrop(first, target, bounds.Center(), bounds, false, false, made);
  pane_.Select(nullptr, false, false);
  for (Node* note : made) pane_.Select(note, false, true);
}

void MapDrops::Autoscroll(const Drag& drag) {
  if ((drag.Reference().attributes & Drag::kInsideSenderApplication) == 0) return;
  if (drag.HasLeftSenderWindow()) return;
  const std::uint32_t now = STime::Ticks();
  // The subtraction is unsigned, so it survives the counter's wrap: from 4294967294 to 5 is 7
  // ticks. With the last step at 100, tick 101 is too early and 102 scrolls.
  if (now - lastAutoscroll < kAutoscrollInterval) return;
  // The highlight follows the frame, which scrolling moves.
  const bool hilited = hilite_.shown;
  if (hilited) UnhiliteDropArea();
  pane_.DoAutoscroll(drag.WhereLocal());
  if (hilited) HiliteDropArea();
  // The time is noted even when the pane had nothing to scroll, and it is shared by all panes, so
  // two panes do not both step within one interval.
  lastAutoscroll = now;
}

void MapDrops::HiliteDropArea() {
  Hilite hilite;
  hilite.shown = true;
  if (target_.note != nullptr) {
    const LayoutInfo* info =
        ThrowIfNil(pane_.FindInfoFor(target_.note), "a drop target not laid out");
    pane_.GetDrawingPolicy()->DragHighlightRegionFor(hilite.region, info, target_.part);
  } else {
    hilite.region = pane_.LocalFrame();
    // One pixel beyond the frame on each side, because this band is drawn inwards from the
    // region's edge.
    hilite.region.Inflate(1, 1);
    hilite.inside = true;
  }
  // A drag calls this at every accepted move; an unchanged highlight is not repainted.
  if (hilite_.shown && hilite.region == hilite_.region && hilite.inside == hilite_.inside) {
    return;
  }
  // Invalidates the old band while hilite_ still describes it; the second call, after the
  // assignment, covers the new one.
  InvalidateDropHilite();
  hilite_ = hilite;
  InvalidateDropHilite();
}

void MapDrops::UnhiliteDropArea() {
  if (!hilite_.shown) return;
  // Must precede the reset, since the area to repaint is read from hilite_.
  InvalidateDropHilite();
  hilite_ = Hilite();
}

void MapDrops::InvalidateDropHilite() {
  if (!hilite_.shown) return;
  SRect area = hilite_.region;
  // A band around the region reaches 3 pixels out, so 4 leaves one to spare.
  area.Inflate(kDropHiliteWidth + 1, kDropHiliteWidth + 1);
  pane_.Invalidate(area);
}

void MapDrops::DrawDropHilite(DC* dc) const {
  if (!hilite_.shown || dc == nullptr) return;
  const QColor color = QApplication::palette().color(QPalette::Highlight);
  // The pen runs along the middle of the band drawn inside or around the region.
  const double middle = kDropHiliteWidth / 2.0;
  // A 3-pixel pen has its middle at 1.5. For a region with left 10 and width 100, a band around it
  // is stroked from 8.5 with width 103 and covers 7 to 10; a band inside starts at 11.5 with width
  // 97 and covers 10 to 13.
  const double shift = hilite_.inside ? middle : -middle;
  const SRect& region = hilite_.region;
  dc->Save();
  dc->SetRGBStrokeColor(color.redF(), color.greenF(), color.blueF(), 1.0);
  dc->PenSize(kDropHiliteWidth);
  dc->StrokeRect(FRect{region.Left() + shift, region.Top() + shift, region.Width() - 2 * shift,
                       region.Height() - 2 * shift});
  dc->Restore();
}

void MapDrops::AdjustCursorDrag(int part) const {
  MapCursor().Drag(part);
}

// Hands the move, copy or alias to the layout policy, with the target note or else the viewed note
// as destination. The target, point and rectangle are taken by value because they are adjusted
// here.
void MapDrops::DoDrop(Node* note, DropTarget target, SPoint point, SRect rect, bool copy,
                      bool alias, const NodeVector& notes) {
  const double scale = pane_.GetScale();
  // A note dropped on itself is treated as dropped on the background, so on a map it can still
  // shift its position.
  if (target.note == note) target = {nullptr, pane_.GetDrawingPolicy()->BackgroundPart()};
  if (target.note != nullptr) {
    pane_.GetLayoutPolicy()->MoveTo(scale, target.note, target.part, point, note,
                                    pane_.GetLayoutMap(), rect, copy, alias, notes);
    if (pane_.CanExpand()) pane_.ExpandAncestors(note);
    return;
  }
  if (target.part == MapPane::kMapBackground || target.part == MapPane::kOwnPlace) {
    const SPoint offset = pane_.GetOffset();
    // From pane to map coordinates: with an offset of (-200, 0), the local point (50, 30) becomes
    // (250, 30). The rectangle moves by the same amount to stay with the point.
    point = point - offset;
    rect.Offset(-offset.h, -offset.v);
  } else if (target.part != MapPane::kOutlineBackground) {
    return;
  }
  if (Node* parent = pane_.GetParent()) {
    pane_.GetLayoutPolicy()->MoveTo(scale, parent, target.part, point, note, pane_.GetLayoutMap(),
                                    rect, copy, alias, notes);
  }
}

// The note starts as the last child of the viewed note, wherever the drop aims, and is reported to
// the edit at once. The caller then either places it with PlaceDropNote or withdraws it with
// DiscardDropNote.
Node* MapDrops::MakeDropNote(const std::string& name) {
  Node* parent = ThrowIfNil(pane_.GetParent(), "a drop needs a viewed note");
  Hypertext* model = ThrowIfNil(pane_.GetHypertext(), "a drop needs a document");
  Node* note = ThrowIfNil(model->MakeNode(name, parent, parent->YoungestSon(), 0, 0),
                          "the document made no note");
  MadeByDrop(note);
  return note;
}

void MapDrops::PlaceDropNote(Node* note, const DropTarget& target, const SRect& bounds) {
  DoDrop(note, target, bounds.Center(), bounds, false, false, NodeVector());
  pane_.Select(note, false, false);
}

void MapDrops::DiscardDropNote(Node* note) {
  note->Hide(true);
  // A note the document would not let go stays with the drop's edit.
  if (!note->IsHidden() || note->Father() != nullptr) return;
  // Before the delete, so that the edit is told while the note still exists.
  if (edit_ != nullptr) edit_->Unmade(note);
  delete note;
}

void MapDrops::TouchForDrop(Node* note) {
  if (edit_ != nullptr) edit_->Touching(note);
}
