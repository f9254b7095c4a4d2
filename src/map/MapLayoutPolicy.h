// The free-form map's layout: every child of the viewed note at its own position
// ("Xpos", "Ypos", in map units) as a box, and the children of a container drawn
// inside it at a reduced scale. This plain form gives every note the same box;
// TovraMapLayoutPolicy sizes notes from their attributes.
#pragma once

#include "map/LayoutPolicy.h"

class MapLayoutPolicy : public LayoutPolicy {
 public:
  // interiorScale: how many times smaller a container draws its children.
  explicit MapLayoutPolicy(int interiorScale) : interiorScale_(interiorScale) {}

  void Prepare(double scale, Node* parent, LayoutMap& map, const SRect& visible,
               int arrowSize) override;
  void Layout(double scale, Node* parent, LayoutMap& map, const SRect& visible) override;
  bool LaysOutChildrenApart() const override { return true; }
  void LayoutChild(double scale, Node* child, LayoutMap& map, const SRect& visible,
                   int arrowSize) override;
  void LayoutInside(double scale, Node* child, const std::vector<const Node*>& notes,
                    LayoutMap& map) override;
  void MoveTo(double scale, Node* target, int part, const SPoint& point, Node* note,
              const LayoutMap& map, const SRect& rect, bool duplicate, bool makeAlias,
              const NodeVector& notes) override;
  // Notes are made on the background, never inside another note.
  bool CanCreateIn(const Node* note) const override { return note == nullptr; }
  bool CanCreateAt(double scale, const SPoint& point, const Node* note, double& x,
                   double& y) const override;
  // With many notes shown, the parent's visible adornments when there are several.
  NodeVector NodesForContextualMenu(const LayoutMap& map) const override;
  void CalcSize(double scale, LayoutInfo& record, const SRect& rect) override;
  bool CanLayout(const Node* note) const override { return true; }

  // The record of one child of the parent, sized at the origin, and those of
  // its interior; nothing for a child the policy does not lay out.
  virtual LayoutInfo* PrepareChild(double scale, Node* child, LayoutMap& map, const SRect& visible,
                                   int arrowSize);
  // Records for the container's children, one level deep.
  virtual void PrepareInterior(double scale, Node* container, LayoutMap& map, const SRect& rect);
  // The record of one of them, sized at the origin in the container's frame
  // there; null for a separator or a note too small to show.
  LayoutInfo* PrepareInside(double scale, Node* note, LayoutMap& map, const SRect& rect);
  virtual void CalcInteriorSize(double scale, LayoutInfo& record, const SRect& rect);
  // Moves the record's frame into place, and its nested children with it.
  virtual bool DoLayout(double scale, LayoutInfo* record, LayoutMap& map, const SRect& rect);
  virtual double InteriorScale(const Node* note) const { return interiorScale_; }
  // What places the notes inside a container, read once for all of them: the
  // container's frame moved to `origin`, its interior scale, scroll and half size.
  struct Placement {
    SPoint origin;
    double interior = 1;
    double scrollX = 0, scrollY = 0;
    double halfWidth = 0, halfHeight = 0;
  };
  virtual Placement PlacementOf(double scale, const Node* container) const;
  // Moves the record of a note inside the container into place.
  virtual void PlaceInside(double scale, const Placement& placement, const Node* note,
                           LayoutInfo& inner) const;

  Node* Parent() const { return parent_; }

 protected:
  // The point in map units inside the target's interior: relative to the target
  // frame's centre, interior scale times larger.
  virtual void InteriorPoint(double scale, const LayoutInfo& target, const SPoint& point,
                             double& x, double& y) const;

 private:
  int interiorScale_;
  Node* parent_ = nullptr;
};
