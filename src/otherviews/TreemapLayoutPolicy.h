// Where the treemap puts its boxes: the viewed note's children share the
// pane in equal cells, each box's title strip on top and its own children's
// cells below it, side by side and stacked in turn from level to level. A box
// too small to hold its children keeps them out of sight and says so.
//
// Per record the treemap keeps: whether its children are split side by side
// in `spare`, whether they were laid out in `expanded`, and the drawing
// scale in `layoutScale`.
#pragma once

#include "map/LayoutPolicy.h"

class TreemapLayoutPolicy : public LayoutPolicy {
 public:
  // The gap around and between boxes, in pixels.
  static constexpr int kGap = 5;
  // The scale every box is drawn at.
  static constexpr double kDrawingScale = 36.0;

  void Prepare(double scale, Node* parent, LayoutMap& map, const SRect& visible,
               int arrowSize) override;
  void Layout(double scale, Node* parent, LayoutMap& map, const SRect& visible) override {}
  // The deepest box under the point.
  LayoutInfo* FindNodeAt(const SPoint& point, const LayoutMap& map, bool nested) const override;
  bool LayoutAfterResize() const override { return true; }
  int AllowMargin() const override { return 0; }
  bool DrawItemsInTreeOrder() const override { return true; }
  // The dropped note becomes a child of the target, in the slot the drop
  // point falls in along the target's split; past the last slot, last.
  void MoveTo(double scale, Node* target, int part, const SPoint& where, Node* moved,
              const LayoutMap& map, const SRect& rect, bool duplicate, bool makeAlias,
              const NodeVector& notes) override;
  bool CanScroll() const override { return false; }
  bool CanLayout(const Node* note) const override;

  // Lays out the note in the rectangle and its children across it.
  virtual void DoPrepare(Node* note, LayoutMap& map, const SRect& r, bool sideBySide);
  // The children that get cells of their own.
  virtual int CountChildren(const Node* note) const;

 private:
  void PrepareChildren(Node* note, LayoutInfo& record, LayoutMap& map, const SRect& r,
                       bool sideBySide);
};
