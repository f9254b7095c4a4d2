// The map view's layout: each note's frame from its "Xpos", "Ypos", "Width" and
// "Height" in map units; adornments are laid out too; a container shows its
// children around its centre at 1/"InteriorScale" of the scale, scrolled by its
// own "MapScrollX" and "MapScrollY".
#pragma once

#include "map/MapLayoutPolicy.h"

class TovraMapLayoutPolicy : public MapLayoutPolicy {
 public:
  explicit TovraMapLayoutPolicy(int interiorScale) : MapLayoutPolicy(interiorScale) {}

  bool CanAnimateScale() const override { return true; }
  void RecordScrollPosition(Node* note, double x, double y) override;
  bool UpdateLayout(double scale, LayoutInfo& record, LayoutMap& map, const SRect& rect) override;
  void CalcSize(double scale, LayoutInfo& record, const SRect& rect) override;
  bool CanLayout(const Node* note) const override;
  void CalcInteriorSize(double scale, LayoutInfo& record, const SRect& rect) override;
  bool DoLayout(double scale, LayoutInfo* record, LayoutMap& map, const SRect& rect) override;
  Placement PlacementOf(double scale, const Node* container) const override;
  void PlaceInside(double scale, const Placement& placement, const Node* note,
                   LayoutInfo& inner) const override;
  // The note's "InteriorScale"; the constructor's value for no note.
  double InteriorScale(const Node* note) const override;

 protected:
  void InteriorPoint(double scale, const LayoutInfo& target, const SPoint& point, double& x,
                     double& y) const override;
};
