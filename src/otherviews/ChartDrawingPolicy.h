// How the chart paints its boxes and the elbow connectors between them, says
// which part of a box lies under a point and tracks the triangle on a
// container's right edge. ChartDrawingPolicy is the plain chart;
// TovraChartDrawingPolicy the program's own (outline colour, badge, link
// handle, the name edited over the whole box).
#pragma once

#include "map/DrawingPolicy.h"

class AbstractView;

class ChartDrawingPolicy : public DrawingPolicy {
 public:
  void DrawNode(const LayoutInfo* info, const SRect& r, bool expanded) override;
  // The connectors, from the viewed note down its expanded boxes.
  void Finish(LayoutMap& map, const Node* parent, const SRect& rect) override;
  bool TrackWidget(const LayoutInfo* info) override;
  int GetPart(const LayoutInfo* info, const LayoutMap& map, const SPoint& point) override;
  // The box inset by 1, past the dog-ear; kept as the record's title area.
  SRect TitleRect(const LayoutInfo* info, const SRect& r) const override;
  void DrawTitle(const LayoutInfo* info, const SRect& r, bool selected) override;
  // A folded corner at the bottom-left.
  void DrawDogEar(const LayoutInfo* info, const SRect& r) override;

  // The triangle of a note with children, on the box's right edge.
  virtual SRect WidgetRect(const LayoutInfo* info, const SRect& r) const;
  virtual void DrawWidget(const LayoutInfo* info, const SRect& r) {}
  // None in the plain chart.
  virtual SRect BadgeRect(const LayoutInfo* info, const SRect& r) const;
  virtual int DogEarSize(const LayoutInfo* info, const SRect& r) const;
  // The note's colour, paler and one step lighter.
  virtual PColor GetColor(const Node* note) const;
  // The depth of the arrow of a container's box; 0 for a leaf.
  virtual int WidgetHeight(const LayoutInfo* info) const;
  // Adds the right-pointing triangle in the rectangle to the context's path.
  virtual void WidgetPolygon(const SRect& rect) const;

  // The pane whose port the mouse is tracked in (not owned; null: the port
  // is the pane).
  void TrackIn(const AbstractView* pane) { pane_ = pane; }

 private:
  void DrawConnectors(const LayoutMap& map, const Node* note, const PColor& color);
  void FillTriangle(const SRect& rect, const PColor& color);

  const AbstractView* pane_ = nullptr;
};

class TovraChartDrawingPolicy : public ChartDrawingPolicy {
 public:
  // With the link handle of a selected note.
  void DrawNode(const LayoutInfo* info, const SRect& r, bool expanded) override;
  int GetPart(const LayoutInfo* info, const LayoutMap& map, const SPoint& point) override;
  // Past the badge when the note has one.
  SRect TitleRect(const LayoutInfo* info, const SRect& r) const override;
  // The whole box.
  SRect TitleEditingRect(const LayoutInfo* info, const SRect& r, int column) const override;
  int TitleEditingIndent(const LayoutInfo* info, const SRect& r, int column) const override;
  // A square of up to 12 at the top-right of a selected note's box.
  SRect GetLinkWidgetRect(const LayoutInfo* info, const SRect& r) const override;
  SRect BadgeRect(const LayoutInfo* info, const SRect& r) const override;
  PColor GetColor(const Node* note) const override;
};
