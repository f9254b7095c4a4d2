/*
 * Works out where the parts of one note on the map lie and which of them a point hits.
 * TitleBarRect places the bar by the kind of note, TitleRect takes the badge's room from it, and
 * BodyRect is what remains beside the title. PartAt tests these rectangles and the widgets in a
 * fixed order in which the first match wins. The title and hover rectangles are also written to
 * the record, so asking for them has a side effect.
 */
#include "map/drawing/NoteGeometry.h"

#include <algorithm>
#include <cmath>

#include "map/LayoutInfo.h"
#include "map/PartCode.h"
#include "model/notes/Node.h"

namespace {

const int kBadgeSize = 16;
// Clicks this close to a handle still take it.
const int kHandleSlop = 2;

SRect Square(std::int32_t left, std::int32_t top, int size) {
  return SRect(left, top, left + size, top + size);
}

SRect Sized(std::int32_t left, std::int32_t top, int width, int height) {
  return SRect(left, top, left + width, top + height);
}

std::int32_t Rounded(double value) { return std::int32_t(std::lround(value)); }

}  // namespace

NoteGeometry::NoteGeometry(const LayoutInfo& record, Look look)
    : record_(record), note_(record.note), look_(std::move(look)) {}

bool NoteGeometry::IsAgent() const { return note_ != nullptr && note_->IsAgent(); }

bool NoteGeometry::HasChildren() const { return note_ != nullptr && note_->HasChildren(); }

bool NoteGeometry::Selected() const { return note_ != nullptr && note_->IsSelected(); }

bool NoteGeometry::IsLeaf(const std::string& shape) {
  return shape == "leaf" || shape == "lotus" || shape == "banner";
}

int NoteGeometry::TitleBarHeight() const {
  if (note_ == nullptr) return 0;
  const double scale = record_.layoutScale;
  const double height = note_->GetHeight();
  // The least bar is the text size plus 4, but never more than the note's own scaled height: 12
  // point text asks for 16, and a note 5 high at scale 2 gets 10.
  int minimum = note_->MapTextSize(look_.baseTextSize) + 4;
  if (minimum > height * scale) minimum = int(height * scale);
  const double frameHeight = record_.frame.Height();
  const double explicitHeight = std::min(note_->GetDouble("TitleHeight"), height);
  if (explicitHeight != 0) {
    const double extent = explicitHeight * scale;
    if (extent >= minimum) return Rounded(extent);
    // An explicit height too small for the text yields to the minimum unless that would take three
    // quarters of the frame or more. With a minimum of 16, a frame of 40 has a quarter of 10 and
    // gets 16; a frame of 20 has a quarter of 5 and gets 5.
    const double quarter = frameHeight * 0.25;
    return 3 * quarter > minimum ? minimum : Rounded(quarter);
  }
  // Without an explicit height, the first fraction strictly above the minimum wins. With a minimum
  // of 16, a frame of 60 passes over 15 and takes 20; a frame of 30 offers 8, 10 and 15, so the
  // minimum stands.
  for (double fraction : {0.25, 1.0 / 3, 0.5}) {
    const int candidate = Rounded(frameHeight * fraction);
    if (candidate > minimum) return candidate;
  }
  return minimum;
}

SRect NoteGeometry::TitleBarRect() const {
  SRect bar = record_.frame;
  const int halfBorder = look_.border / 2;
  if (note_ == nullptr || note_->IsAdornment()) return bar;
  // Agents are tested before children, so an agent that has children still carries its bar at the
  // bottom.
  if (IsAgent()) {
    bar.SetTop(bar.Bottom() - TitleBarHeight());
    bar.Inset(halfBorder, 0);
    KeepTitle(bar);
    return bar;
  }
  if (!HasChildren()) {
    if (look_.shapeTitle) bar = look_.shapeTitle(bar);
    bar.Inset(halfBorder, halfBorder);
    return bar;
  }
  bar.SetBottom(bar.Top() + TitleBarHeight());
  // One pixel less than for an agent: a border of 4 insets by 1 here and by 2 there. A border of 0
  // or 1 gives -1, which widens the bar past the frame; KeepTitle cuts that off in the record, not
  // in the result.
  bar.Inset(halfBorder - 1, 0);
  KeepTitle(bar);
  return bar;
}

SRect NoteGeometry::TitleRect() const {
  SRect title = TitleBarRect();
  if (note_ == nullptr || note_->IsAdornment()) return title;
  if (!note_->GetString("Badge").empty()) {
    // The badge is sized against the bar, not the frame, so a bar lower than 16 gives up no room.
    title.SetRight(title.Right() - BadgeRect(title).Width());
  }
  KeepTitle(title);
  return title;
}

// The record holds the result of the last call: TitleBarRect on its own stores a collection's full
// bar, and TitleRect then replaces it with the narrowed one.
void NoteGeometry::KeepTitle(const SRect& title) const { record_.titleRect = title.Intersect(record_.frame); }

SRect NoteGeometry::BodyRect(const SRect& rect) const {
  SRect body = rect;
  // The title comes from the record's frame whatever rectangle is passed, so the two must share
  // coordinates.
  const SRect title = TitleRect();
  if (IsAgent()) {
    body.SetBottom(title.Top());
  } else {
    body.SetTop(title.Bottom());
  }
  return body;
}

SRect NoteGeometry::BadgeRect(const SRect& rect) const {
  if (note_ != nullptr && note_->IsAdornment()) return AdornmentBadgeRect(rect);
  const int size = rect.Height() < kBadgeSize ? 0 : kBadgeSize;
  // Given the whole frame, this picks the corner away from the title bar: the top for agents,
  // whose bar is at the bottom, and the bottom for other notes with children.
  if (IsAgent() || !HasChildren()) return Square(rect.Right() - size, rect.Top(), size);
  return Square(rect.Right() - size, rect.Bottom() - size, size);
}

SRect NoteGeometry::AdornmentBadgeRect(const SRect& rect) const {
  if (note_ == nullptr || !note_->IsAdornment() || rect.Height() <= 39 || rect.Width() <= 39) {
    return NoWidget();
  }
  return Square(rect.Right() - 34, rect.Top() + 2, 32);
}

SRect NoteGeometry::PrototypeRect(const SRect& rect) const {
  // Selected is false for a null note, so past this test the note can be used unchecked.
  if (!Selected()) return NoWidget();
  const int height = look_.baseTextSize + 2;
  const int width =
      note_->GetPrototype() != nullptr ? int(0.66 * rect.Width()) : rect.Width() / 2 - 4;
  return SRect(rect.Right() - width, rect.Bottom(), rect.Right(), rect.Bottom() + height);
}

SRect NoteGeometry::LinkWidgetRect(const SRect& rect) const {
  if (!Selected() || !note_->CanLink()) return NoWidget();
  const SPoint centre = rect.Center();
  if (rect.Width() < 24 || rect.Height() <= 23) return SRect(centre, centre);
  SRect widget = Square(centre.h - kBadgeSize / 2, rect.Bottom() - kBadgeSize, kBadgeSize);
  // Lets the widget hang 3 pixels below the note: with the bottom at 100 it spans 87 to 103.
  widget.Offset(0, 3);
  return widget;
}

SRect NoteGeometry::LeafWidgetRect(const SRect& rect) const {
  if (note_ == nullptr || !IsLeaf(note_->GetString("Shape"))) return SRect();
  const double bend = note_->GetDouble("LeafBend");
  // A bend of -1 puts the widget's top at the note's top, 0 at its middle and 1 at its bottom.
  return Square(rect.Right() + 10, Rounded(rect.Top() + (bend + 1) * rect.Height() * 0.5), 6);
}

SRect NoteGeometry::LeafShapeWidgetRect(const SRect& rect) const {
  if (note_ == nullptr || !IsLeaf(note_->GetString("Shape"))) return SRect();
  const double base = note_->GetDouble("LeafBase"), tip = note_->GetDouble("LeafTip");
  // Base moves the widget sideways and tip moves it down, 10 pixels a unit: for a right edge of
  // 100, a base of 1 puts its left side at 90.
  return Square(Rounded(rect.Right() - 20 + base * 10), Rounded(rect.Bottom() + 10 + tip * 10), 6);
}

SRect NoteGeometry::LeafDirectionWidgetRect(const SRect& rect) const {
  if (note_ == nullptr || !IsLeaf(note_->GetString("Shape"))) return SRect();
  return Sized(rect.Left() + 10, rect.Top() - 10, 8, 10);
}

// Each zone is drawn where it lies, so a click never toggles a state the
// user cannot see: the lock on every selected note drawn on its own, the
// sticky pin on selected adornments only.
SRect NoteGeometry::WidgetBelowBadge(const SRect& rect, int distance) const {
  if (!Selected() || record_.inside) return NoWidget();
  SRect widget = BadgeRect(rect);
  if (widget.IsEmpty()) return NoWidget();
  widget.Offset(0, distance);
  // A widget that does not fit wholly above the bottom is left out. On an adornment the badge
  // spans 2 to 34, so the lock needs a height of 68 and the pin 102.
  return widget.Bottom() > rect.Bottom() ? NoWidget() : widget;
}

SRect NoteGeometry::LockWidgetRect(const SRect& rect) const { return WidgetBelowBadge(rect, 34); }

SRect NoteGeometry::StickyWidgetRect(const SRect& rect) const {
  if (note_ == nullptr || !note_->IsAdornment()) return NoWidget();
  return WidgetBelowBadge(rect, 68);
}

// Handles run clockwise from the top left corner, 1 to 8, and PartAt turns the number straight
// into a part code, so the order must match those codes. Zero gives the inset frame itself.
SRect NoteGeometry::ResizeHandleRect(const SRect& rect, int i) {
  SRect r = rect;
  r.Inset(1, 1);
  const SPoint c = rect.Center();
  switch (i) {
    case 0: return r;
    case 1: return SRect(r.Left() - 5, r.Top() - 5, r.Left(), r.Top());
    case 2: return SRect(c.h - 2, r.Top() - 5, c.h + 2, r.Top());
    case 3: return SRect(r.Right(), r.Top() - 5, r.Right() + 5, r.Top());
    case 4: return SRect(r.Right(), c.v - 2, r.Right() + 5, c.v + 2);
    case 5: return SRect(r.Right(), r.Bottom(), r.Right() + 5, r.Bottom() + 5);
    // The bottom handle sits lower, clear of the link widget's top.
    case 6: return SRect(c.h - 2, r.Bottom() + 3, c.h + 2, r.Bottom() + 8);
    case 7: return SRect(r.Left() - 5, r.Bottom(), r.Left(), r.Bottom() + 5);
    case 8: return SRect(r.Left() - 5, c.v - 2, r.Left(), c.v + 2);
    default: return SRect();
  }
}

SRect NoteGeometry::HoverRect(const SRect& bounds, int titleWidth,
                              const std::function<int(int width)>& neededHeight) const {
  // Once placed, the tip stays put and later arguments are ignored until the record's rectangle is
  // emptied.
  if (!record_.hoverRect.IsEmpty()) return record_.hoverRect;
  const SRect& frame = record_.frame;
  SRect tip = Sized(frame.Left(), frame.Top(), 32, 16);
  const int width = std::min(titleWidth + 10, 250);
  if (tip.Width() < width) tip.SetRight(tip.Left() + width);
  // The height is asked for only now because it depends on the final width. A title of 300 gives a
  // width of 250, and a needed height of 40 makes a tip of 56, if half the bounds allow it.
  const int height = std::min(neededHeight(tip.Width()), bounds.Height() / 2);
  tip.SetBottom(tip.Top() + height + 16);

  const auto placeAt = [&tip](std::int32_t left, std::int32_t top) {
    tip.Offset(left - tip.Left(), top - tip.Top());
  };
  const auto keepLeftOf = [&tip, &bounds] {
    if (tip.Right() > bounds.Right()) tip.Offset(bounds.Right() - tip.Right(), 0);
  };
  // Places are tried in turn: right of the note, below it, above it. A tip that only touches the
  // bound does not count as fitting.
  placeAt(frame.Right() + 5, frame.Top());
  if (tip.Right() < bounds.Right()) {
    if (tip.Bottom() > bounds.Bottom()) tip.Offset(0, bounds.Bottom() - tip.Bottom());
  } else {
    placeAt(frame.Left(), frame.Bottom() + 5);
    if (tip.Bottom() < bounds.Bottom()) {
      keepLeftOf();
    } else {
      placeAt(frame.Left(), frame.Top() - 5 - tip.Height());
      if (tip.Top() > bounds.Top()) {
        keepLeftOf();
      } else {
        // The last resort is taken without a further test, so the tip may reach past the bounds
        // here.
        placeAt(frame.Left() - 5 - tip.Width(), frame.Top());
      }
    }
  }
  record_.hoverRect = tip;
  return tip;
}

int NoteGeometry::EdgePart(const SPoint& point) const {
  const SRect& f = record_.frame;
  const int h = record_.arrowSize;
  const SPoint c = f.Center();
  const SRect zones[] = {
      SRect(c.h - h, f.Top() - 2 * h, c.h + h, f.Top()),
      SRect(c.h - h, f.Bottom(), c.h + h, f.Bottom() + 2 * h),
      SRect(f.Left() - 2 * h, c.v - h, f.Left(), c.v + h),
      SRect(f.Right(), c.v - h, f.Right() + 2 * h, c.v + h),
  };
  for (const SRect& zone : zones) {
    if (zone.PtInRect(point)) return PartCode::kEdge;
  }
  return PartCode::kNothing;
}

int NoteGeometry::PartAt(const SPoint& point) const {
  const SRect& frame = record_.frame;
  const SRect title = TitleRect();
  if (Selected()) {
    // Handles go first and win where they overlap a widget. With the bottom at 100, the lower
    // handle with its slop starts at 100, inside the link widget's 87 to 103.
    for (int i = 1; i <= 8; ++i) {
      SRect handle = ResizeHandleRect(frame, i);
      handle.Inflate(kHandleSlop, kHandleSlop);
      if (handle.PtInRect(point)) return PartCode::kFirstHandle + i - 1;
    }
    const std::pair<SRect, int> widgets[] = {
        {LeafWidgetRect(frame), PartCode::kLeafWidget},
        {LeafShapeWidgetRect(frame), PartCode::kLeafShapeWidget},
        {LeafDirectionWidgetRect(frame), PartCode::kLeafDirectionWidget},
        {PrototypeRect(frame), PartCode::kPrototypeTab},
        {LinkWidgetRect(frame), PartCode::kLinkWidget},
    };
    for (const auto& [rect, part] : widgets) {
      if (rect.PtInRect(point)) return part;
    }
    if (IsCollection() && !note_->IsAdornment()) {
      // The draggable edge is the one facing the body, with 5 pixels of reach on either side.
      const std::int32_t edge = IsAgent() ? title.Top() : title.Bottom();
      if (SRect(title.Left(), edge - 5, title.Right(), edge + 5).PtInRect(point)) {
        return PartCode::kTitleBarEdge;
      }
    }
  }
  if (LockWidgetRect(frame).PtInRect(point)) return PartCode::kLockWidget;
  if (StickyWidgetRect(frame).PtInRect(point)) return PartCode::kStickyWidget;
  // Tested before title and body because it lies inside the frame. The corner counts as the badge
  // whether or not the note names one.
  if (BadgeRect(frame).PtInRect(point)) return PartCode::kBadge;
  if (!record_.inside) {
    if (const int edge = EdgePart(point); edge != PartCode::kNothing) return edge;
  }
  if (title.PtInRect(point)) return PartCode::kTitle;
  if (frame.PtInRect(point)) return PartCode::kBody;
  return PartCode::kNothing;
}
