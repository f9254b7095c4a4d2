// Links as straight lines from a pad on one note's side to a pad on the other's,
// with an arrowhead at the destination, the line style and colour the link asks
// for and its label a third of the way along. What a map pane installs by
// default.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "map/LinkPolicy.h"

class PlainLinkPolicy : public LinkPolicy {
 public:
  // A stub's length in pixels.
  static constexpr int kStubLength = 16;

  void LayoutLink(LinkInfo& record) override;
  void LayoutInStub(LinkInfo& record) override;
  void LayoutOutStub(LinkInfo& record) override;
  void Draw(LinkInfo& record) override;
  void Draw(DC* dc, LinkInfo& record) override;
  void DrawLink(LinkInfo& record) override;
  void DrawLink(DC* dc, LinkInfo& record) override;
  void DrawInStub(LinkInfo& record) override;
  void DrawOutStub(LinkInfo& record) override;
  void DrawPathname(LinkInfo& record) override;
  void DrawPathname(DC* dc, LinkInfo& record) override;
  bool LabelMayShowIn(const LinkInfo& record, const SRect& bounds) const override;
  // Near the line or on the label.
  bool HitBy(const LinkInfo& record, SPoint point) const override;

  virtual void DrawInStub(DC* dc, LinkInfo& record);
  virtual void DrawOutStub(DC* dc, LinkInfo& record);
  // The pads at the middle of each side; the tangent says which side.
  virtual void TopPad(const SRect& rect, SPoint& point, double& tangent) const;
  virtual void BottomPad(const SRect& rect, SPoint& point, double& tangent) const;
  virtual void LeftPad(const SRect& rect, SPoint& point, double& tangent) const;
  virtual void RightPad(const SRect& rect, SPoint& point, double& tangent) const;
  // Lightens the area under a label drawn into the port.
  virtual void Lighten(const SRect& rect);
  virtual void DoDrawLink(DC* dc, LinkInfo& record);
  // The link's colour as its source note names it.
  virtual PColor LinkColor(const LinkInfo& record) const;
  virtual void ChooseOpacity(DC* dc, LinkInfo& record);
  virtual void ChooseLineStyle(DC* dc, LinkInfo& record);
  virtual void Dotted(DC* dc);
  virtual void Dashed(DC* dc);
  virtual void DotDashed(DC* dc);
  virtual void Solid(DC* dc);
  // Nothing for size 0; no head is made below size 6. A null context draws into
  // the port.
  virtual void DrawArrow(DC* dc, LinkInfo& record, const SPoint& tip, const SPoint& from,
                         int size);

  // Where the arrowhead's base lies on the route: the first point, walking back
  // from the fourth-last, farther from the tip than the arrow size.
  static SPoint ArrowBase(const LinkInfo& record);
  // The box the label is drawn in, for a label the given pixels wide.
  static SRect LabelBox(const LinkInfo& record, int labelWidth);

 protected:
  // The label when the link shows one at this text size; empty otherwise.
  std::string LabelToDraw(const LinkInfo& record, int minimumSize) const;
};
