// How a map routes and draws its links: the strategy the pane holds and the
// painter asks, once per link after every layout pass to route it and on every
// draw to paint it with its arrowhead and label.
#pragma once

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"

class DC;
class LinkInfo;
class LPane;

class LinkPolicy {
 public:
  virtual ~LinkPolicy() = default;

  // Routes by kind: full link, inbound stub or outbound stub.
  virtual void Layout(LinkInfo& record);
  virtual void LayoutLink(LinkInfo& record) = 0;
  virtual void LayoutInStub(LinkInfo& record) = 0;
  virtual void LayoutOutStub(LinkInfo& record) = 0;
  // Into the current port.
  virtual void Draw(LinkInfo& record) = 0;
  virtual void Draw(DC* dc, LinkInfo& record) {}
  virtual void DrawLink(LinkInfo& record) = 0;
  virtual void DrawLink(DC* dc, LinkInfo& record) = 0;
  virtual void DrawInStub(LinkInfo& record) = 0;
  virtual void DrawOutStub(LinkInfo& record) = 0;
  // The label; the painter draws every label again above all link lines.
  virtual void DrawPathname(LinkInfo& record) = 0;
  virtual void DrawPathname(DC* dc, LinkInfo& record) = 0;
  // Whether the label may paint within the bounds: false only where it
  // surely paints nothing there.
  virtual bool LabelMayShowIn(const LinkInfo& record, const SRect& bounds) const { return true; }

  // Whether a click at the point (in the pane's pixels) lands on the drawn
  // link or its label.
  virtual bool HitBy(const LinkInfo& record, SPoint point) const { return false; }

  virtual void SetTextSize(int size) { textSize_ = size; }
  virtual void SetViewer(LPane* viewer) { viewer_ = viewer; }
  virtual void SetNeighborhoodOpacity(double opacity) { neighborhoodOpacity_ = opacity; }
  virtual double NeighborhoodOpacity() const { return neighborhoodOpacity_; }
  int TextSize() const { return textSize_; }
  LPane* Viewer() const { return viewer_; }

 private:
  int textSize_ = 10;
  LPane* viewer_ = nullptr;
  double neighborhoodOpacity_ = 1.0;
};
