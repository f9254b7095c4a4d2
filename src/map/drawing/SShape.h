// The outline paths of shaped notes and of the other views' boxes: each builds
// its figure over a rectangle of the pane and clips to it, strokes it or fills it
// on a drawing context with the context's pen and colours. Made for one drawing
// call. A context that stands for the older port gets nothing.
#pragma once

#include "foundation/geometry/SRect.h"
#include "map/drawing/OutlinePath.h"

class DC;

class SShape {
 public:
  explicit SShape(const SRect& r) : r_(r) {}
  virtual ~SShape() = default;

  // The figure in pane coordinates; the base has none.
  virtual OutlinePath Outline() const { return {}; }
  // Adds the figure to the context's current path.
  void Path(DC* dc) const;
  void Clip(DC* dc) const;
  void Frame(DC* dc) const;
  void Fill(DC* dc) const;

 protected:
  double W() const { return r_.Width(); }
  double H() const { return r_.Height(); }
  // The rectangle itself, for the boxes whose radius or tab is 0.
  OutlinePath Rectangle() const;

  SRect r_;
};

// A rounded rectangle whose corner radius is half its smaller side.
class SLozengeShape : public SShape {
 public:
  using SShape::SShape;
  OutlinePath Outline() const override;
};

// A hexagon with points at the ends of its longer side.
class SBiTagShape : public SShape {
 public:
  using SShape::SShape;
  OutlinePath Outline() const override;
};

class SDiamondShape : public SShape {
 public:
  using SShape::SShape;
  OutlinePath Outline() const override;
};

// A tag pointing left, and one pointing right.
class SLeftTagShape : public SShape {
 public:
  using SShape::SShape;
  OutlinePath Outline() const override;
};

class SRightTagShape : public SShape {
 public:
  using SShape::SShape;
  OutlinePath Outline() const override;
};

// A speech bubble in the top 80% of the rectangle, its tail down to the left.
class SBubbleShape : public SShape {
 public:
  using SShape::SShape;
  OutlinePath Outline() const override;
};

// Two large puffs (top left, bottom right) and two small ones.
class SCloudShape : public SShape {
 public:
  using SShape::SShape;
  OutlinePath Outline() const override;
};

// The outlines shaped by a note's leaf parameters: base, tip, bend and direction.
class SLeafShape : public SShape {
 public:
  SLeafShape(const SRect& r, double base, double tip, double bend, bool direction)
      : SShape(r), base_(base), tip_(tip), bend_(bend), direction_(direction) {}
  OutlinePath Outline() const override;

 protected:
  double base_;
  double tip_;
  double bend_;
  bool direction_;
};

class SLotusShape : public SLeafShape {
 public:
  using SLeafShape::SLeafShape;
  OutlinePath Outline() const override;
};

// A flag; the bend is not used.
class SBannerShape : public SLeafShape {
 public:
  using SLeafShape::SLeafShape;
  OutlinePath Outline() const override;
};

// A container's box: bottom corners rounded by the radius; 0 gives the rectangle.
class SContainerShape : public SShape {
 public:
  SContainerShape(const SRect& r, double radius) : SShape(r), radius_(radius) {}
  OutlinePath Outline() const override;

 protected:
  double radius_;
};

// An agent's box: top corners rounded by the radius; 0 gives the rectangle.
class SAgentShape : public SContainerShape {
 public:
  using SContainerShape::SContainerShape;
  OutlinePath Outline() const override;
};

// A triangle filling the rectangle, pointing right or left.
class STriangleShape : public SShape {
 public:
  STriangleShape(const SRect& r, bool right) : SShape(r), right_(right) {}
  OutlinePath Outline() const override;

 private:
  bool right_;
};

// A chart box with a pointed tab of the size in the middle of its right side; a
// tab of 0 gives the rectangle.
class SChartShape : public SShape {
 public:
  SChartShape(const SRect& r, int tab) : SShape(r), tab_(tab) {}
  OutlinePath Outline() const override;

 private:
  int tab_;
};
