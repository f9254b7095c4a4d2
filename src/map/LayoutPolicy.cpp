/*
 * Supplies the default layout behaviour that view kinds build on. Prepare walks the parent's
 * subtree, enters missing records in the map and sizes each one at the origin; placing them is
 * left to Layout. The hit tests, the menu list and the range selection then read those records, so
 * they depend on frames and visible flags being up to date. Sibling order in the note tree decides
 * which of two overlapping notes is on top.
 */
#include "map/LayoutPolicy.h"

#include <algorithm>
#include <cmath>

#include "foundation/drawing/SFont.h"
#include "foundation/geometry/Coordinates.h"
#include "foundation/text/UnicodeString.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"

namespace {

// Mac face bits of the name font.
constexpr int kBold = 1;
constexpr int kItalic = 2;
constexpr std::size_t kMenuLimit = 100;

}  // namespace

// Children come before their parent in the list, so an overriding CalcSize can use the sizes of
// the children. A record that already exists keeps its expanded and visible flags and is only
// sized again. A null parent lists nothing.
void LayoutPolicy::Prepare(double scale, Node* parent, LayoutMap& map, const SRect& visible,
                           int arrowSize) {
  Initialize();
  NodeVector listed;
  if (parent != nullptr) ListPostOrder(parent, listed, true);
  for (Node* note : listed) {
    LayoutInfo* record = map.Get(note);
    if (record == nullptr) {
      record = map.CreateFor(note);
      record->expanded = InitiallyExpanded(note, parent);
      record->visible = CanLayout(note);
      record->note = note;
      record->titleOffset = 0;
      record->arrowSize = arrowSize;
    }
    CalcSize(scale, *record, visible);
  }
}

// The reset hides every record, so the given note is made visible afterwards; the other order
// would undo it.
void LayoutPolicy::ChangingLayout(LayoutMap& map, const Node* note) {
  for (auto& [key, record] : map) {
    if (record != nullptr) record->ResetKeepingNote();
  }
  if (LayoutInfo* record = map.Get(note)) {
    record->expanded = true;
    record->visible = true;
  }
}

LayoutInfo* LayoutPolicy::FindNodeAt(const SPoint& point, const LayoutMap& map,
                                     bool nested) const {
  LayoutInfo* best = nullptr;
  for (const auto& [key, record] : map) {
    if (record == nullptr || !record->visible || !record->frame.PtInRect(point)) continue;
    // A nested note counts only if its container is visible and expanded and the point lies in the
    // container's frame but off its title, which belongs to the container. A container without a
    // record cannot be checked, so the nested note is taken as it is.
    if (record->inside) {
      if (record->IsAdornment() || !nested) continue;
      Node* container = record->note->Father();
      const LayoutInfo* outer = map.Get(container);
      if (outer == nullptr) return record;
      if (outer->visible && outer->expanded && outer->frame.PtInRect(point) &&
          !outer->titleRect.PtInRect(point)) {
        return record;
      }
      continue;
    }
    if (!nested && !record->IsAdornment()) return record;
    // Among top-level hits an ordinary note beats an adornment. Between two of the same kind the
    // earlier sibling wins, since IsAbove is true when the current best comes later in the row.
    if (best == nullptr || (best->IsAdornment() && !record->IsAdornment()) ||
        (best->IsAdornment() == record->IsAdornment() && IsAbove(record->note, best->note))) {
      best = record;
    }
  }
  return best;
}

LayoutInfo* LayoutPolicy::FindNodeNear(const SPoint& point, const LayoutMap& map,
                                       int tolerance) const {
  // Tolerance 3 gives half = 7, so the frame must overlap a square reaching 7 pixels to each side
  // of the point. An ordinary note is returned at once, an adornment only when no ordinary note
  // qualifies.
  const int half = 2 * tolerance + 1;
  const SRect square(point.h - half, point.v - half, point.h + half, point.v + half);
  LayoutInfo* adornment = nullptr;
  for (auto entry = map.rbegin(); entry != map.rend(); ++entry) {
    LayoutInfo* record = entry->second;
    if (record == nullptr || !record->visible || record->inside || !record->IsSelected()) continue;
    if (!record->frame.Overlaps(square)) continue;
    if (!record->IsAdornment()) return record;
    adornment = record;
  }
  return adornment;
}

// With the standard scale of 36, a value of 10 becomes 5 at scale 18, and Unscale turns 5 back
// into 10. Both return the value unchanged rather than divide by zero.
double LayoutPolicy::Scale(double scale, double value) const {
  const double standard = StandardScale();
  return standard == 0 ? value : value * scale / standard;
}

double LayoutPolicy::Unscale(double scale, double value) const {
  return scale == 0 ? value : StandardScale() / scale * value;
}

// Refuses by default, but still sets both outputs so that callers never read unset values.
bool LayoutPolicy::CanCreateAt(double scale, const SPoint& point, const Node* note, double& x,
                               double& y) const {
  x = 0;
  y = 0;
  return false;
}

void LayoutPolicy::ChooseScrollLoc(const SRect& rect, int& h, int& v) const {
  const SPoint centre = rect.Center();
  h = centre.h;
  v = centre.v;
}

SPoint LayoutPolicy::ChooseScrollLoc(const SRect& rect) const {
  return rect.Center();
}

NodeVector LayoutPolicy::NodesForContextualMenu(const LayoutMap& map) const {
  NodeVector notes;
  for (const auto& [key, record] : map) {
    if (record == nullptr || !record->visible || record->inside) continue;
    notes.push_back(record->note);
    if (notes.size() > kMenuLimit) break;
  }
  return notes;
}

// Recursion goes only as deep as the nesting. For a top note P with children A and B, where A
// holds A1, the list is A1, A, B, P; top stops the loop before P's own siblings.
void LayoutPolicy::ListPostOrder(Node* note, NodeVector& list, bool top) const {
  // Iterative along siblings so a long row of notes does not deepen the stack.
  for (Node* at = note; at != nullptr; at = at->Brother()) {
    if (Node* child = at->Son()) ListPostOrder(child, list, false);
    list.push_back(at);
    if (top) break;
  }
}

// Puts the two ends in outline order, so DoRangeSelect can count on the first coming before the
// last. With one end null, the other alone is selected.
NodeVector LayoutPolicy::RangeSelect(Node* a, Node* b, const LayoutMap& map) const {
  NodeVector notes;
  if (a != nullptr && b != nullptr) {
    if (a == b) {
      notes.push_back(a);
      return notes;
    }
    if (b->GetOutlineOrder() < a->GetOutlineOrder()) std::swap(a, b);
    return DoRangeSelect(a, b, map);
  }
  if (b != nullptr) notes.push_back(b);
  if (a != nullptr) notes.push_back(a);
  return notes;
}

// Scale 36 gives 72 by 13 pixels, from 2 * 36 and 36 / 4 + 4. The fixed 4 keeps small scales from
// flattening the row entirely.
void LayoutPolicy::CalcSize(double scale, LayoutInfo& record, const SRect& rect) {
  record.frame = SRect(0, 0, Coordinates::Truncate(std::floor(2 * scale)),
                       Coordinates::Truncate(std::floor(scale * 0.25 + 4)));
}

bool LayoutPolicy::CanLayout(const Node* note) const {
  return note != nullptr && !note->IsAdornment() && !note->IsSeparator();
}

// Walks the sibling chain, so the cost grows with the row. Notes under different parents, or the
// same note twice, give false.
bool LayoutPolicy::IsAbove(const Node* a, const Node* b) const {
  if (a == nullptr || b == nullptr) return false;
  for (const Node* later = a->Brother(); later != nullptr; later = later->Brother()) {
    if (later == b) return true;
  }
  return false;
}

NodeVector LayoutPolicy::DoRangeSelect(Node* first, Node* last, const LayoutMap& map) const {
  NodeVector notes;
  notes.push_back(first);
  notes.push_back(last);
  return notes;
}

SFont LayoutPolicy::ChooseFont(const LayoutInfo& record) const {
  SFont font(record.note->NameFont());
  int face = 0;
  if (record.note->GetBoolean("NameBold")) face |= kBold;
  if (record.note->IsAlias()) face |= kItalic;
  font.SetStyle(face);
  // A textSize of 0 means none was set, and the note's own font size stays.
  if (record.textSize != 0) font.Size(record.textSize);
  return font;
}

SRect LayoutPolicy::CalculateTextRect(const LayoutInfo& record) const {
  SRect rect = record.titleRect;
  if (record.note == nullptr) return rect;
  SFont font = ChooseFont(record);
  const int lineHeight = font.Ascent() + font.Descent() + font.Leading() + 2;
  rect.SetBottom(rect.Top() + lineHeight);
  const UnicodeString name(ShownNames::Of(*record.note), true);
  const int width = std::max(font.NeededWidth(name), 20);
  // A name that fits stays on one line, and the rectangle shrinks or grows to its width plus 4: 98
  // in a title 100 wide gives 102.
  if (width <= rect.Width()) {
    rect.SetRight(rect.Left() + width + 4);
    return rect;
  }
  int height = font.NeededHeight(name, rect);
  const double leading = record.note->GetDouble("NameLeading");
  const int size = font.GetSize();
  if (leading > 0 && size > 0) {
    // The whole-number division estimates the lines, and each adds the leading: height 50 at size
    // 12 counts as 4 lines, so leading 2 gives 58.
    height = Coordinates::Truncate(height + double(height / size) * leading);
  }
  rect.SetBottom(rect.Top() + std::max(height, lineHeight));
  return rect;
}
