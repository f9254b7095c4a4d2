// Where the parts of a note drawn on the map lie: its title bar, title, body,
// badge, prototype tab, selection handles and widgets, where its hover tip goes,
// and which part a point hits. The map renderer asks one of these, made on the
// spot for a layout record, for every rectangle it paints or hit-tests; the
// record keeps the title rectangle it last measured.
#pragma once

#include <functional>
#include <string>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"

class LayoutInfo;
class Node;

class NoteGeometry {
 public:
  // What the drawing policy decides about the note's look.
  struct Look {
    // The scaled border width in pixels.
    int border = 0;
    // The view's map text size.
    int baseTextSize = 12;
    // The title rectangle the note's outline leaves in a rectangle; unset for a
    // rectangular note.
    std::function<SRect(const SRect&)> shapeTitle;
  };

  NoteGeometry(const LayoutInfo& record, Look look);

  // The title bar of an agent or container, in pixels.
  int TitleBarHeight() const;
  // From the record's frame: the whole of an adornment, a strip along the
  // bottom of an agent or the top of a container, the outline's title area of
  // any other note. An agent's and a container's is kept in the record.
  SRect TitleBarRect() const;
  // The title bar less the badge's width when the note shows a badge; kept in
  // the record except for adornments.
  SRect TitleRect() const;
  // The rectangle cut at the title: an agent's body lies above it, every other
  // note's below it.
  SRect BodyRect(const SRect& rect) const;
  // 16 pixels square in a corner of the rectangle (bottom-right for a
  // container), empty when it is under 16 high; an adornment's is its own.
  SRect BadgeRect(const SRect& rect) const;
  SRect AdornmentBadgeRect(const SRect& rect) const;
  SRect PrototypeRect(const SRect& rect) const;
  SRect LinkWidgetRect(const SRect& rect) const;
  SRect LeafWidgetRect(const SRect& rect) const;
  SRect LeafShapeWidgetRect(const SRect& rect) const;
  SRect LeafDirectionWidgetRect(const SRect& rect) const;
  // Below the badge of a selected note, when there is room.
  SRect LockWidgetRect(const SRect& rect) const;
  // The same further down, for a selected adornment.
  SRect StickyWidgetRect(const SRect& rect) const;
  // Handle i, 1 to 8 clockwise from the top-left, just outside the rectangle;
  // 0 is the rectangle inset by 1.
  static SRect ResizeHandleRect(const SRect& rect, int i);
  // Where the tip of a hover title `titleWidth` pixels wide goes inside the
  // visible bounds; `neededHeight` measures the title wrapped to a width. Kept
  // in the record until it is cleared.
  SRect HoverRect(const SRect& bounds, int titleWidth,
                  const std::function<int(int width)>& neededHeight) const;
  // The part code of the point.
  int PartAt(const SPoint& point) const;

  // The outlines with leaf widgets.
  static bool IsLeaf(const std::string& shape);
  // The empty rectangle of a widget the note does not have.
  static SRect NoWidget() { return SRect(-1, -1, -1, -1); }

 private:
  bool IsAgent() const;
  bool HasChildren() const;
  bool IsCollection() const { return IsAgent() || HasChildren(); }
  bool Selected() const;
  SRect WidgetBelowBadge(const SRect& rect, int distance) const;
  int EdgePart(const SPoint& point) const;
  // Keeps the part of the title inside the frame: a container's bar is drawn a
  // pixel past the frame to meet the outline, but the map's extent and clicks
  // go by the frame, as a fresh layout places the title.
  void KeepTitle(const SRect& title) const;

  const LayoutInfo& record_;
  const Node* note_;
  Look look_;
};
