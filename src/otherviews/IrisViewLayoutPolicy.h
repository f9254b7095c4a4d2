// Where the Iris puts the neighbourhood of the viewed note: the note in the
// middle, its children, link destinations and parent on a ring around it,
// and their neighbours fanned out beyond them on rings 0.66 as wide, four
// rings deep. Each note may sit nearer or farther and turned from its place
// by its "IrisRadius" and "IrisAngle", which a drag sets.
//
// Per record the Iris keeps: the anchor in `x`, `y`; the angle the note was
// placed at in `spare1`, the ring radius in `spare2` and the point it was
// placed from in `sparePoint`; `alignLeft` when the note lies left of its
// anchor (its name right-aligned), `alignTop` for the viewed note (centred).
#pragma once

#include <set>
#include <vector>

#include "map/LayoutPolicy.h"
#include "model/links/LinkBundle.h"

class IrisViewLayoutPolicy : public LayoutPolicy {
 public:
  static constexpr double kStandardRadius = 200.0;
  static constexpr int kRings = 4;
  static constexpr double kRingShrink = 0.66;
  // A note's "IrisRadius" places it at most this many rings out.
  static constexpr double kLargestRadius = 3.0;
  // The widest name box of a note with and without children.
  static constexpr int kContainerWidth = 150;
  static constexpr int kLeafWidth = 400;
  static constexpr int kBadgeWidth = 16;

  void Prepare(double scale, Node* parent, LayoutMap& map, const SRect& visible,
               int arrowSize) override;
  void Layout(double scale, Node* parent, LayoutMap& map, const SRect& visible) override {}
  int ArrowSize() const override { return 0; }
  void SetIrisScale(double scale) override { irisScale_ = scale; }
  double IrisScale() const { return irisScale_; }
  // The note whose frame's centre lies nearest.
  Node* NoteNear(const LayoutMap& map, int x, int y) const override;
  int AllowMargin() const override { return -1; }
  // A drop on a note makes the moved note its first child; elsewhere the
  // moved note keeps where it was dropped as its own radius and angle.
  void MoveTo(double scale, Node* target, int part, const SPoint& where, Node* moved,
              const LayoutMap& map, const SRect& rect, bool duplicate, bool makeAlias,
              const NodeVector& notes) override;
  bool CanCreateAt(double scale, const SPoint& point, const Node* note, double& x,
                   double& y) const override;

  virtual void Measure(LayoutInfo& record) const;
  virtual void CenterVertically(LayoutInfo& record) const;
  // The outbound links that lead to notes: no web or prototype links.
  virtual LinkBundle LinksFor(const Node* note) const;
  // Places the note at the angle on the ring around the origin; a note
  // already placed keeps its place.
  virtual void AddNode(Node* note, const SPoint& origin, double r, double angle, LayoutMap& map);
  // Places the neighbours of a placed note and, below the last ring, theirs.
  virtual void Flower(Node* note, const SPoint& origin, double r, double incoming, int depth,
                      LayoutMap& map, bool includeParent);

 private:
  // The neighbours in the order they are placed; a note met twice is listed twice.
  std::vector<Node*> Neighbours(Node* note, bool includeParent) const;
  static void Post(Node* note, const char* attribute, double value);

  double irisScale_ = kStandardRadius;
  // The notes whose neighbours this pass has placed: each is flowered once,
  // so that link cycles cost no more than the links there are.
  std::set<const Node*> flowered_;
};
