/*
 * Lays out an outline in two passes over records whose frames CalcSize has already sized.
 * PlaceInChart stores depth and row number and hides what lies under a collapsed note; AdjustChart
 * then walks the subtree from the top and turns those numbers into frames. Both rely on the root
 * and indentation that StartLayout sets, so it has to run first. The second class measures row
 * heights from the names and caches them in the records. Drops and range selection read the
 * records afterwards.
 */
#include "otherviews/OutlineLayoutPolicy.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/Failure.h"
#include "foundation/drawing/SFont.h"
#include "foundation/geometry/Coordinates.h"
#include "foundation/text/UnicodeString.h"
#include "map/ColumnLayout.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/PartCode.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"
#include "otherviews/OutlineTree.h"

namespace {

// Drop parts of a row: its upper and lower half, and the upper and lower
// half of its icon; far right and the background drop into the note.
constexpr int kUpperHalf = 5;
constexpr int kLowerHalf = 6;
constexpr int kFarRight = 7;
constexpr int kBackground = 10;
constexpr int kUpperIcon = 15;
constexpr int kLowerIcon = 16;

constexpr int kSmallestText = 8;
constexpr int kLeastRowWidth = 50;
constexpr int kRowInset = 10;
constexpr int kSeparatorExtra = 4;
// Room kept right of a measured name.
constexpr int kNameMargin = 70;

std::int32_t Truncate(double value) {
  return Coordinates::Truncate(value);
}

}  // namespace

// Plain outline.

void OutlineLayoutPolicy::StartLayout(Node* root, int rowHeight) {
  nextRow_ = 0;
  root_ = root;
  rowHeight_ = rowHeight;
  indentation_ = 2 * rowHeight;
}

// AdjustChart offsets the frames it finds, so they must come fresh from CalcSize; a second pass
// over placed frames would add the offsets again.
void OutlineLayoutPolicy::Layout(double scale, Node* root, LayoutMap& map, const SRect&) {
  const LayoutInfo* info = root != nullptr ? map.Get(root) : nullptr;
  if (info == nullptr) return;
  StartLayout(root, info->frame.Height());
  extraIndentation_ = 0;
  spacing_ = 0;
  PlaceInChart(scale, root, map, 0);
  AdjustChart(scale, root, map);
}

void OutlineLayoutPolicy::Expand(double, Node* note, Node*, LayoutMap& map, const SRect&,
                                 bool siblings, bool descendants) {
  OutlineTree::ToggleExpansion(note, map, siblings, descendants);
}

bool OutlineLayoutPolicy::InSubtree(const Node* note) const {
  return note != nullptr && (note == root_ || note->IsDescendedFrom(root_));
}

// Row numbers come from the shared nextRow_, so they run on through the recursion in outline
// order. An adornment or a note without a record is skipped together with its subtree.
int OutlineLayoutPolicy::PlaceInChart(double scale, Node* node, LayoutMap& map, int depth) {
  int placed = 0;
  for (Node* at = node; at != nullptr && InSubtree(at); at = at->Brother()) {
    LayoutInfo* info = at->IsAdornment() ? nullptr : map.Get(at);
    if (info != nullptr) {
      info->x = depth;
      info->visible = true;
      info->used = true;
      info->y = nextRow_++;
      info->inside = false;
      info->spare = false;
      ++placed;
      if (Node* child = at->Son()) {
        if (info->expanded) {
          placed += PlaceInChart(scale, child, map, depth + 1);
        } else {
          HideInChart(scale, child, map, depth + 1);
        }
      }
    }
    // When the walk started at the viewed note itself, its siblings lie outside the view, so stop
    // here.
    if (at == root_) break;
  }
  return placed;
}

// Hidden records are marked used as well, and their expansion state is left alone for when the
// ancestor opens again. A missing record throws here, while PlaceInChart passes over it.
void OutlineLayoutPolicy::HideInChart(double scale, Node* node, LayoutMap& map, int depth) {
  for (Node* at = node; at != nullptr && InSubtree(at); at = at->Brother()) {
    if (!at->IsAdornment()) {
      LayoutInfo* info = ThrowIfNil(map.Get(at), "a hidden row has no layout record");
      info->visible = false;
      info->used = true;
      if (Node* child = at->Son()) HideInChart(scale, child, map, depth + 1);
    }
    if (at == root_) break;
  }
}

// If the two edges fall on different pages, the top moves to the start of the bottom's page. With
// pages of 700, a row at 690 to 706 shifts by 10; one at 684 to 700 shifts by 16, as a bottom of
// exactly 700 counts as the next page.
int OutlineLayoutPolicy::AvoidPageBreak(SRect& row) const {
  const int page = PageHeight();
  if (page <= 0) return 0;
  const auto pageOf = [page](std::int32_t y) { return std::floor(double(y) / page); };
  if (pageOf(row.Top()) >= pageOf(row.Bottom())) return 0;
  const int shift = Truncate(page * pageOf(row.Bottom()) - row.Top());
  row.Offset(0, shift);
  return shift;
}

void OutlineLayoutPolicy::AdjustChart(double, Node* first, LayoutMap& map) {
  int y = kFirstRowTop;
  for (Node* at = first; at != nullptr; at = OutlineTree::NextWithin(at, root_)) {
    LayoutInfo* info = map.Get(at);
    if (info == nullptr) continue;
    SRect r = info->frame;
    const int indent = Truncate(Indentation() * info->x);
    r.Offset(indent, y);
    // Offset pushed the right edge out by the indent too; this pulls it back. A row 300 wide with
    // an indent of 32 spans 32 to 300.
    r.SetRight(r.Right() - indent);
    if (info->visible) y += r.Height() + spacing_;
    // The shift is carried into y as well, or the next row would overlap the moved one.
    y += AvoidPageBreak(r);
    info->frame = r;
  }
}

void OutlineLayoutPolicy::CalcSize(double scale, LayoutInfo& record, const SRect& rect) {
  record.frame = SRect(0, 0, rect.Width(), Truncate(scale));
}

bool OutlineLayoutPolicy::CanLayout(const Node* note) const {
  return note != nullptr && !note->IsAdornment();
}

// The part decides the new parent and the sibling to follow: the target's elder brother to land
// before it, the target to land after it. A target without a father takes no drop.
void OutlineLayoutPolicy::MoveTo(double, Node* target, int part, const SPoint& where, Node* moved,
                                 const LayoutMap& map, const SRect&, bool duplicate,
                                 bool makeAlias, const NodeVector& notes) {
  ThrowIfNot(target != nullptr && moved != nullptr, "a drop needs a target and a note");
  Node* parent = target->Father();
  if (parent == nullptr) return;
  const LayoutInfo* info = map.Get(moved);
  // Used for the remaining parts: a drop at or above the moved row's centre goes before the
  // target, a lower one after it. Without a record it counts as upward.
  const bool upward = info == nullptr || where.v <= info->frame.Center().v;
  switch (part) {
    case kUpperHalf:
    case kUpperIcon:
      moved->MoveTo(parent, target->ElderBrother(), duplicate, makeAlias, notes);
      break;
    case kLowerHalf:
    case kLowerIcon:
      moved->MoveTo(parent, target, duplicate, makeAlias, notes);
      break;
    case kFarRight:
    case kBackground:
      moved->MoveTo(target, nullptr, duplicate, makeAlias, notes);
      break;
    default:
      moved->MoveTo(parent, upward ? target->ElderBrother() : target, duplicate, makeAlias, notes);
      break;
  }
}

NodeVector OutlineLayoutPolicy::DoRangeSelect(Node* first, Node* last, const LayoutMap& map) const {
  return OutlineTree::RowsBetween(first, last, map);
}

// Product outline.

int TovraOutlineLayoutPolicy::RowTextSize(const Node* note) const {
  return std::max(kSmallestText, note->OutlineTextSize(TextSize()));
}

void TovraOutlineLayoutPolicy::CalcSize(double, LayoutInfo& record, const SRect& rect) {
  ThrowIfNot(record.note != nullptr, "an outline row needs a note");
  const int size = RowTextSize(record.note);
  record.textSize = size;
  SRect frame(kRowInset, 0, rect.Right(), size);
  if (record.note->IsSeparator()) {
    frame.SetBottom(frame.Bottom() + kSeparatorExtra);
  } else {
    frame.SetRight(frame.Right() - kRowInset);
  }
  record.frame = frame;
}

void TovraOutlineLayoutPolicy::Layout(double scale, Node* root, LayoutMap& map, const SRect&) {
  LayoutInfo* info = root != nullptr ? map.Get(root) : nullptr;
  if (info == nullptr) return;
  info->used = true;
  StartLayout(root, info->frame.Height());
  Node* first = root;
  // The document's root gets no row: it is hidden and held open, and its children start at depth
  // 0.
  if (root->IsRoot()) {
    info->visible = false;
    info->expanded = true;
    first = root->Son();
  }
  if (first == nullptr) return;
  PlaceInChart(scale, first, map, 0);
  AdjustChart(scale, first, map);
}

void TovraOutlineLayoutPolicy::AdjustChart(double scale, Node* first, LayoutMap& map) {
  int y = kFirstRowTop;
  const int pitch = Truncate(scale);
  for (Node* at = first; at != nullptr; at = OutlineTree::NextWithin(at, Root())) {
    LayoutInfo* info = map.Get(at);
    if (info == nullptr) continue;
    SRect r = info->frame;
    const int indent = Truncate(Indentation() * info->x);
    r.Offset(indent, y);
    // Rows stop shrinking at 50. With an indent of 48, a row 380 wide becomes 332, while one 90
    // wide becomes 50 instead of 42.
    if (r.Width() <= indent + kLeastRowWidth) {
      r.SetRight(r.Left() + kLeastRowWidth);
    } else {
      r.SetRight(r.Right() - indent);
    }
    if (info->visible) {
      // Measure stores its rectangle, perhaps cut to the first column, in the record. Just its
      // height is taken over, as the full-width r replaces the frame below.
      SRect m = r;
      if (columns_ != nullptr && columns_->Columns() > 0) {
        m.SetRight(std::min(m.Right(), columns_->GetWidth(0)));
      }
      Measure(*info, m);
      const int height = info->frame.Height();
      r.SetBottom(r.Top() + height);
      y += std::max(pitch, height) + Spacing();
    }
    y += AvoidPageBreak(r);
    info->frame = r;
  }
}

// The cached height holds only for the text size it was measured at.
void TovraOutlineLayoutPolicy::Measure(LayoutInfo& info, SRect m) {
  if (info.note == nullptr) return;
  const int size = RowTextSize(info.note);
  // CalcSize has already put the new size into textSize, so spare2 is what shows that the cached
  // height belongs to an older size.
  if (size != info.textSize || info.spare2 != size) {
    info.spare1 = 0;
    info.textSize = size;
    info.spare2 = size;
  }
  // The cached height is reused without a look at the name or the width; ChangedSize has to clear
  // it when those change.
  if (info.spare1 > 0) {
    m.SetBottom(m.Top() + Truncate(info.spare1));
    info.frame = m;
    return;
  }
  if (m.Width() < 10 * size) m.SetRight(m.Left() + 10 * size);
  SFont font = ChooseFont(info);
  const int line = font.Ascent() + font.Descent() + font.Leading();
  const int least = line + 2;
  int height = line + 3;
  // Narrower rows get the height of a single line. With size 12 and a line of 15, the limit is 3 *
  // 17 + 70 = 121, so a row widened to the minimum of 120 becomes 18 high.
  if (m.Width() > 3 * least + kNameMargin) {
    SRect text = m;
    text.SetRight(text.Right() - kNameMargin);
    height = font.NeededHeight(UnicodeString(ShownNames::Of(*info.note), true), text);
    const long leading = info.note->GetLong("NameLeading");
    // Height over text size estimates the number of lines: 45 at size 12 gives 3, so a leading of
    // 2 adds 6.
    if (leading > 0) height += (height / size) * int(leading);
    height = std::max(height, least);
    if (!HasColumns()) info.spare1 = height;
  } else {
    info.spare1 = height;
  }
  m.SetBottom(m.Top() + height);
  info.frame = m;
}

bool TovraOutlineLayoutPolicy::HasColumns() const {
  return columns_ != nullptr && columns_->Columns() > 1;
}

void TovraOutlineLayoutPolicy::ChangedSize(LayoutInfo& record) {
  record.spare1 = 0;
}

void TovraOutlineLayoutPolicy::ChangedSize(LayoutMap& map) {
  for (auto& [note, record] : map) {
    if (record != nullptr) record->spare1 = 0;
  }
}

bool TovraOutlineLayoutPolicy::CanCreateAt(double, const SPoint&, const Node*, double& x,
                                           double& y) const {
  x = 0;
  y = 0;
  return true;
}

void TovraOutlineLayoutPolicy::ChooseScrollLoc(const SRect& rect, int& h, int& v) const {
  h = 0;
  v = rect.Center().v;
}

SPoint TovraOutlineLayoutPolicy::ChooseScrollLoc(const SRect& rect) const {
  return SPoint(0, rect.Center().v);
}
