// Where the chart puts its boxes: the viewed note at the left, each deeper
// level in a column further right, every parent centred on its children (or
// its children on it). Every note starts expanded.
//
// Per record the chart keeps: depth in `x`, the box's vertical position in
// `y`, the measured title height in `spare1` and the scale the box was sized
// at in `layoutScale`.
#pragma once

#include "map/LayoutPolicy.h"

class ChartLayoutPolicy : public LayoutPolicy {
 public:
  void Layout(double scale, Node* root, LayoutMap& map, const SRect& rect) override;
  void Expand(double scale, Node* note, Node* other, LayoutMap& map, const SRect& rect,
              bool siblings, bool descendants) override;
  int AllowMargin() const override { return 10; }
  // Part 5 before the target, 6 after it, 7 its first child; others nothing.
  void MoveTo(double scale, Node* target, int part, const SPoint& where, Node* moved,
              const LayoutMap& map, const SRect& rect, bool duplicate, bool makeAlias,
              const NodeVector& notes) override;
  bool CanExpand() const override { return true; }
  void Initialize() override { position_ = 0; }
  // The box for the name at the scale: 4s + t wide and t + 2 high with
  // t = 16s/36 + 4, narrower for a container's triangle, wider and taller
  // where the name needs it.
  void CalcSize(double scale, LayoutInfo& record, const SRect& rect) override;
  // Adornments and separators without children have no box.
  bool CanLayout(const Node* note) const override;
  bool InitiallyExpanded(const Node* note, const Node* parent) const override { return true; }
  NodeVector DoRangeSelect(Node* first, Node* last, const LayoutMap& map) const override;

 protected:
  // Places the note's box and its expanded subtree; answers the vertical
  // extent they take.
  virtual int PlaceInChart(double scale, Node* note, LayoutMap& map, int depth);
  virtual void HideInChart(double scale, Node* note, LayoutMap& map, int depth);
  // Moves every box from its column and position to its frame.
  virtual void AdjustChart(double scale, Node* root, LayoutMap& map);
  virtual void MoveDescendants(Node* note, LayoutMap& map, int dy);

 private:
  bool InSubtree(const Node* note) const;

  int position_ = 0;
  int columnWidth_ = 0;
  int boxHeight_ = 0;
  int columnGap_ = 16;
  int verticalGap_ = 0;
  Node* root_ = nullptr;
};
