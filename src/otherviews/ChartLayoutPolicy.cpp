/*
 * Sets out a note tree as columns of boxes in two passes. CalcSize gives a record a frame at the
 * origin; PlaceInChart then walks the expanded tree depth first and writes column and vertical
 * position to x and y, and AdjustChart shifts the frames by them. The running position_ is shared
 * by the whole walk and goes back to 0 in Initialize, not in Layout. Because AdjustChart offsets
 * the frames, they must be at the origin again before another Layout.
 */
#include "otherviews/ChartLayoutPolicy.h"

#include <algorithm>

#include "foundation/core/Failure.h"
#include "foundation/drawing/SFont.h"
#include "foundation/geometry/Coordinates.h"
#include "foundation/text/UnicodeString.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"
#include "otherviews/OutlineTree.h"

namespace {

constexpr int kBefore = 5;
constexpr int kAfter = 6;
constexpr int kInto = 7;
constexpr int kMargin = 10;
constexpr int kLongestTitleIndent = 24;
constexpr int kSmallestMeasuredText = 8;

std::int32_t Truncate(double value) {
  return Coordinates::Truncate(value);
}

int NeededHeight(SFont& font, const Node* note, const SRect& frame, int indent) {
  SRect text = frame;
  text.SetLeft(text.Left() + indent);
  return font.NeededHeight(UnicodeString(ShownNames::Of(*note), true), text);
}

}  // namespace

void ChartLayoutPolicy::Layout(double scale, Node* root, LayoutMap& map, const SRect&) {
  root_ = root;
  const LayoutInfo* info = root != nullptr ? map.Get(root) : nullptr;
  if (info == nullptr || !info->visible) return;
  // The viewed note's own box sets the column width and the gap for the whole chart: a box 22 high
  // gives a gap of 22 / 2 + 2 = 13.
  columnWidth_ = info->frame.Width();
  boxHeight_ = info->frame.Height();
  columnGap_ = 16;
  verticalGap_ = boxHeight_ / 2 + 2;
  PlaceInChart(scale, root, map, 0);
  AdjustChart(scale, root, map);
}

void ChartLayoutPolicy::Expand(double, Node* note, Node*, LayoutMap& map, const SRect&,
                               bool siblings, bool descendants) {
  OutlineTree::ToggleExpansion(note, map, siblings, descendants);
}

bool ChartLayoutPolicy::InSubtree(const Node* note) const {
  return note != nullptr && (note == root_ || note->IsDescendedFrom(root_));
}

// Children are placed before their parent, since its position follows from the room they took. A
// note that gets no box answers 0, so a parent whose children are all such notes is placed as a
// leaf.
int ChartLayoutPolicy::PlaceInChart(double scale, Node* note, LayoutMap& map, int depth) {
  if (!CanLayout(note)) return 0;
  LayoutInfo* info = ThrowIfNil(map.Get(note), "a chart box has no layout record");
  info->visible = true;
  info->used = true;
  const int own = info->frame.Height() + verticalGap_;
  int sum = 0;
  if (Node* child = note->Son()) {
    if (info->expanded) {
      for (; child != nullptr; child = child->Brother()) {
        sum += PlaceInChart(scale, child, map, depth + 1);
      }
    } else {
      // HideInChart goes through the brothers itself, so the first child is enough.
      HideInChart(scale, child, map, depth + 1);
    }
  }
  info->x = depth;
  if (sum == 0) {
    info->y = position_;
    position_ += own;
    return own;
  }
  // The box needs more room than its children: with own 60 and one child of 40 from position 0,
  // position_ goes on from 40 to 60, the child moves down 10 and the box gets y 0.
  if (sum < own) {
    position_ += own - sum;
    MoveDescendants(note, map, (own - sum) / 2);
    info->y = position_ - own;
    return own;
  }
  // Two children of 40 from position 0 leave position_ at 80; a box with own 40 then gets 80 - 40
  // - 20 = 20, midway between their 0 and 40.
  info->y = position_ - sum / 2.0 - own / 2.0;
  return sum;
}

void ChartLayoutPolicy::MoveDescendants(Node* note, LayoutMap& map, int dy) {
  for (Node* at = OutlineTree::NextWithin(note, note); at != nullptr;
       at = OutlineTree::NextWithin(at, note)) {
    if (LayoutInfo* info = map.Get(at)) info->y += dy;
  }
}

void ChartLayoutPolicy::HideInChart(double scale, Node* note, LayoutMap& map, int depth) {
  for (Node* at = note; at != nullptr && InSubtree(at); at = at->Brother()) {
    if (!at->IsAdornment()) {
      LayoutInfo* info = ThrowIfNil(map.Get(at), "a hidden box has no layout record");
      info->visible = false;
      info->used = true;
      if (Node* child = at->Son()) HideInChart(scale, child, map, depth + 1);
    }
    if (at == root_) break;
  }
}

void ChartLayoutPolicy::AdjustChart(double, Node*, LayoutMap& map) {
  for (auto& [note, info] : map) {
    if (info == nullptr) continue;
    info->frame.Offset(Truncate((columnWidth_ + columnGap_) * info->x + kMargin),
                       Truncate(info->y + kMargin));
  }
}

void ChartLayoutPolicy::CalcSize(double scale, LayoutInfo& record, const SRect&) {
  // At scale 36, t is 20: the frame is 164 by 22 and the text size 16. A container gives up 17 of
  // the width; a leaf whose name needs more height than 22 is widened to 400 and measured again.
  const int t = Truncate(scale * 16 / 36 + 4);
  SRect frame(0, 0, Truncate(4 * scale + t), t + 2);
  record.layoutScale = scale;
  record.textSize = t - 4;
  const Node* note = record.note;
  if (note == nullptr) {
    record.frame = frame;
    return;
  }
  const bool container = note->HasChildren();
  if (container) frame.SetRight(frame.Right() - Truncate(scale / 4 + 8));
  SFont font = ChooseFont(record);
  const int indent = std::min(record.textSize, kLongestTitleIndent);
  int height = Truncate(record.spare1);
  // Text of size 8 or less is not measured here; the height kept in spare1 from an earlier sizing
  // serves instead.
  if (record.textSize > kSmallestMeasuredText) height = NeededHeight(font, note, frame, indent) + 2;
  if (height > frame.Height() && !container) {
    frame.SetRight(frame.Left() + Truncate(400 * scale / 36));
    height = NeededHeight(font, note, frame, indent);
  }
  if (height > t + 2) frame.SetBottom(frame.Top() + height);
  record.spare1 = height;
  record.frame = frame;
}

bool ChartLayoutPolicy::CanLayout(const Node* note) const {
  return note != nullptr && !note->IsAdornment() && !(note->IsSeparator() && !note->HasChildren());
}

void ChartLayoutPolicy::MoveTo(double, Node* target, int part, const SPoint&, Node* moved,
                               const LayoutMap&, const SRect&, bool duplicate, bool makeAlias,
                               const NodeVector& notes) {
  ThrowIfNot(target != nullptr && moved != nullptr, "a drop needs a target and a note");
  Node* parent = target->Father();
  if (parent == nullptr) return;
  // The second argument is the brother to follow; null, as in the last case, makes the note the
  // first child.
  if (part == kBefore) {
    moved->MoveTo(parent, target->ElderBrother(), duplicate, makeAlias, notes);
  } else if (part == kAfter) {
    moved->MoveTo(parent, target, duplicate, makeAlias, notes);
  } else if (part == kInto) {
    moved->MoveTo(target, nullptr, duplicate, makeAlias, notes);
  }
}

NodeVector ChartLayoutPolicy::DoRangeSelect(Node* first, Node* last, const LayoutMap& map) const {
  return OutlineTree::RowsBetween(first, last, map);
}
