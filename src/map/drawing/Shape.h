// The body of a note whose "Shape" names an outline other than a rectangle: the
// shadow, border, pattern and image fill painted along the outline, and the part
// of the note left for its title. One subclass per outline; Create picks it by the
// exact name. Made for one drawing or measuring call.
#pragma once

#include <memory>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"

class DC;
class Fills;
class LayoutInfo;
class Node;
class SShape;
class StClipRgnState;

class Shape {
 public:
  // The shape of that exact name, or null (the note is then a rectangle).
  static std::unique_ptr<Shape> Create(const std::string& name, const Node* note, const SRect& r);

  explicit Shape(const SRect& r) : r_(r) {}
  virtual ~Shape() = default;

  // The older port's forms: narrow its clip (the guard puts it back) and frame
  // with its pen. Nothing in the base.
  virtual void Clip(StClipRgnState& saved) const {}
  virtual void Frame() const {}
  // Through a drawing context: clip to the outline, stroke it, fill it.
  virtual void Clip(DC* dc) const;
  virtual void Frame(DC* dc) const;
  virtual void Fill(DC* dc) const;
  // Paints the note's body at the opacity (0 to 1); only on a Quartz context.
  void Draw(DC* dc, const LayoutInfo* info, double opacity, Fills* fills) const;
  // The part of r that the note's title is laid out in.
  virtual SRect AdjustTitleRect(const SRect& r) const { return r; }
  virtual bool CanDrawBorder(double opacity) const { return true; }

  const SRect& Rect() const { return r_; }
  // The outline path over the shape's rectangle; none in the base.
  virtual std::unique_ptr<SShape> Outline() const;

  // The steps of Draw: the pattern inside the outline (bar gauges included, never
  // plots), the image fill, the border's colour and width, and the shadow (never
  // under an adornment).
  void FillWithGradient(DC* dc, const LayoutInfo* info) const;
  void DrawFill(DC* dc, const LayoutInfo* info, Fills* fills, double opacity) const;
  PColor GetBorderColor(const Node* note) const;
  // A plain stroke: 0 for a "none" bevel or no border, 1 inside a container.
  int ScaledBorder(const LayoutInfo* info) const;
  void SetShadow(DC* dc, const LayoutInfo* info) const;

 protected:
  SRect r_;
};

class OvalShape : public Shape {
 public:
  using Shape::Shape;
  void Clip(StClipRgnState& saved) const override;
  void Frame() const override;
  void Clip(DC* dc) const override;
  void Frame(DC* dc) const override;
  void Fill(DC* dc) const override;
};

class DiamondShape : public Shape {
 public:
  using Shape::Shape;
  void Clip(StClipRgnState& saved) const override;
  void Frame() const override;
  SRect AdjustTitleRect(const SRect& r) const override;
  std::unique_ptr<SShape> Outline() const override;
};

class TagLeftShape : public Shape {
 public:
  using Shape::Shape;
  void Clip(StClipRgnState& saved) const override;
  void Frame() const override;
  SRect AdjustTitleRect(const SRect& r) const override;
  std::unique_ptr<SShape> Outline() const override;
};

class TagRightShape : public Shape {
 public:
  using Shape::Shape;
  void Clip(StClipRgnState& saved) const override;
  void Frame() const override;
  SRect AdjustTitleRect(const SRect& r) const override;
  std::unique_ptr<SShape> Outline() const override;
};

class LozengeShape : public Shape {
 public:
  using Shape::Shape;
  // The port's region: a rounded rectangle whose ends are half ovals at most
  // a quarter of the width wide.
  void Clip(StClipRgnState& saved) const override;
  void Frame() const override;
  SRect AdjustTitleRect(const SRect& r) const override;
  std::unique_ptr<SShape> Outline() const override;
};

// The hexagon: titled like the lozenge.
class BiTagShape : public LozengeShape {
 public:
  using LozengeShape::LozengeShape;
  std::unique_ptr<SShape> Outline() const override;
};

class BubbleShape : public Shape {
 public:
  using Shape::Shape;
  // The port's region: a rounded rectangle whose ends are half ovals at most
  // a quarter of the width wide.
  void Clip(StClipRgnState& saved) const override;
  void Frame() const override;
  SRect AdjustTitleRect(const SRect& r) const override;
  std::unique_ptr<SShape> Outline() const override;
};

// Titled like the bubble.
class CloudShape : public BubbleShape {
 public:
  using BubbleShape::BubbleShape;
  std::unique_ptr<SShape> Outline() const override;
};

// The shapes the note's "LeafBase", "LeafTip", "LeafBend" and "LeafDirection"
// bend into form.
class LeafShape : public Shape {
 public:
  LeafShape(const Node* note, const SRect& r);
  // The port's region: the rectangle inset by the base's share of each side.
  void Clip(StClipRgnState& saved) const override;
  void Frame() const override;
  SRect AdjustTitleRect(const SRect& r) const override;
  std::unique_ptr<SShape> Outline() const override;

 protected:
  double base_;
  double tip_;
  double bend_;
  bool direction_;
};

class LotusShape : public LeafShape {
 public:
  using LeafShape::LeafShape;
  SRect AdjustTitleRect(const SRect& r) const override;
  std::unique_ptr<SShape> Outline() const override;
};

class BannerShape : public LeafShape {
 public:
  using LeafShape::LeafShape;
  SRect AdjustTitleRect(const SRect& r) const override { return r; }
  std::unique_ptr<SShape> Outline() const override;
};
