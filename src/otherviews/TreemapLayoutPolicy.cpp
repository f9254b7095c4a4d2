/*
 * Divides a rectangle into nested boxes for a note and its descendants. DoPrepare fills in a
 * note's record and passes it to PrepareChildren, which cuts the room under the title into equal
 * cells and calls DoPrepare again with the direction turned, so columns and rows alternate by
 * level. The frame and direction left in the record later let MoveTo turn a drop point into a
 * place among the children.
 */
#include "otherviews/TreemapLayoutPolicy.h"

#include "foundation/core/Failure.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/notes/Node.h"

// The products are 64-bit so that large panes cannot overflow. An inset area of 300 by 180
// compares 540 with 600 and goes side by side; 300 by 200 compares 600 with 600 and is stacked.
void TreemapLayoutPolicy::Prepare(double, Node* parent, LayoutMap& map, const SRect& visible,
                                  int) {
  SRect r = visible;
  r.Inset(kGap, kGap);
  // Records left unplaced are dropped after the pass: the pane may still
  // point at the others.
  // Wider than one and a half times its height: the top level side by side.
  DoPrepare(parent, map, r, 3 * std::int64_t(r.Height()) < 2 * std::int64_t(r.Width()));
}

bool TreemapLayoutPolicy::CanLayout(const Node* note) const {
  return note != nullptr && !note->IsAdornment() && !note->IsSeparator();
}

int TreemapLayoutPolicy::CountChildren(const Node* note) const {
  int count = 0;
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    if (CanLayout(child)) ++count;
  }
  return count;
}

void TreemapLayoutPolicy::DoPrepare(Node* note, LayoutMap& map, const SRect& r,
                                    bool sideBySide) {
  // A box smaller than the gap is not placed, and its descendants are not visited either.
  if (r.Height() < kGap || r.Width() < kGap || note == nullptr || note->IsAdornment()) return;
  LayoutInfo* record = ThrowIfNil(map.CreateFor(note), "no treemap record");
  record->note = note;
  record->visible = true;
  record->used = true;
  record->inside = false;
  record->frame = r;
  record->titleRect = r;
  // Remembers how the children are arranged; MoveTo reads it to choose the axis.
  record->spare = sideBySide;
  record->arrowSize = 0;
  record->expanded = true;
  record->layoutScale = kDrawingScale;
  PrepareChildren(note, *record, map, r, sideBySide);
}

void TreemapLayoutPolicy::PrepareChildren(Node* note, LayoutInfo& record, LayoutMap& map,
                                          const SRect& r, bool sideBySide) {
  const int n = note->Son() != nullptr ? CountChildren(note) : 0;
  // A note without children to lay out stays expanded, so it is not shaded.
  if (n == 0) return;
  SRect inner = r;
  inner.Inset(kGap, kGap);
  inner.SetTop(inner.Top() + TextSize());
  if (inner.Top() > inner.Bottom() || inner.Right() < inner.Left()) {
    record.expanded = false;
    return;
  }
  // The n cells share the width less the n - 1 gaps between them. With a gap of 2, a width of 100
  // and 3 children give (100 - 6 + 2) / 3 = 32, and 3 * 32 + 2 * 2 fills the 100.
  const std::int64_t w = (std::int64_t(inner.Width()) - kGap * std::int64_t(n) + kGap) / n;
  const std::int64_t h = (std::int64_t(inner.Height()) - kGap * std::int64_t(n) + kGap) / n;
  SRect cell = inner;
  if (sideBySide) {
    cell.SetRight(std::int32_t(cell.Left() + w));
  } else {
    cell.SetBottom(std::int32_t(cell.Top() + h));
  }
  // Either share below zero: the children would be slivers, so the box is
  // shaded instead.
  if (cell.IsEmpty() || w < 0 || h < 0) {
    record.expanded = false;
    return;
  }
  for (Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    if (child->IsAdornment() || (child->IsSeparator() && !child->HasChildren())) continue;
    DoPrepare(child, map, cell, !sideBySide);
    if (sideBySide) {
      cell.Offset(std::int32_t(w + kGap), 0);
    } else {
      cell.Offset(0, std::int32_t(h + kGap));
    }
  }
}

// A parent's frame also contains the points of its children, so a match gives way just to a
// descendant of its note. For nested boxes the deepest one wins, whatever the order of the map.
LayoutInfo* TreemapLayoutPolicy::FindNodeAt(const SPoint& point, const LayoutMap& map,
                                            bool) const {
  LayoutInfo* found = nullptr;
  for (auto at = map.rbegin(); at != map.rend(); ++at) {
    LayoutInfo* record = at->second;
    if (record == nullptr || !record->visible || !record->frame.PtInRect(point)) continue;
    if (found == nullptr || record->note->IsDescendedFrom(found->note)) found = record;
  }
  return found;
}

void TreemapLayoutPolicy::MoveTo(double, Node* target, int, const SPoint& where, Node* moved,
                                 const LayoutMap& map, const SRect&, bool duplicate,
                                 bool makeAlias, const NodeVector& notes) {
  ThrowIfNot(target != nullptr && moved != nullptr, "a drop needs a target and a note");
  const int n = CountChildren(target);
  const LayoutInfo* record = map.Get(target);
  Node* after = nullptr;
  if (n > 0 && record != nullptr) {
    const SRect& f = record->frame;
    const bool sideBySide = record->spare;
    const std::int64_t extent = sideBySide ? f.Width() : f.Height();
    const std::int64_t pos = sideBySide ? where.h - f.Left() : where.v - f.Top();
    // A box too narrow to tell its slots apart, and a point past the last
    // slot, take the note last.
    const std::int64_t step = extent / (n + 1);
    // The box is split into n + 1 slots. With 3 children and an extent of 400 a slot is 100: a
    // drop at 50 gives 0 and leaves `after` null, one at 250 gives 2 and follows the second child.
    std::int64_t k = step > 0 ? pos / step : n;
    if (k > 0) {
      after = target->Son();
      for (; k > 1 && after->Brother() != nullptr; --k) after = after->Brother();
    }
    // A note cannot follow itself, so its elder brother stands in and it keeps its place.
    if (after == moved) after = moved->ElderBrother();
  }
  moved->MoveTo(target, after, duplicate, makeAlias, notes);
}
