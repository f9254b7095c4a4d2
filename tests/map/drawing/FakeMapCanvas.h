// A map pane as its artist sees it: the policies given, the root of the world as
// the viewed note, a white background, no scale, and a context to draw on.
#pragma once

#include "map/MapWorld.h"
#include "map/drawing/MapCanvas.h"

namespace map_test {

// Answers an artist's questions about its pane with what the constructor was given or with fixed
// values, and ignores requests to change colours or prepare for drawing. The three public fields
// are read at each call, so a test can switch links, the hovered record or the scale between two
// drawings.
class FakeMapCanvas : public MapCanvas {
 public:
  FakeMapCanvas(MapWorld& world, DrawingPolicy* drawing, LinkPolicy* links, DC* dc)
      : world_(world), drawing_(drawing), links_(links), dc_(dc) {}

  DrawingPolicy* GetDrawingPolicy() const override { return drawing_; }
  bool HasMapPolicy() const override { return true; }
  void PrepareToDraw() override {}
  int MapTextSize() const override { return 12; }
  bool DrawingLinks() const override { return drawingLinks; }
  bool DrawingShadow() const override { return false; }
  LinkPolicy* GetLinkPolicy() const override { return links_; }
  // Null unless a test sets scale, so code drawing on this canvas has to cope with a missing map
  // scale.
  const MapScale* GetMapScale() const override { return scale; }
  PColor GetBackgroundColor() const override { return PColor::White(); }
  void SetBackgroundColor(const PColor&) override {}
  void ApplyForeAndBackColors() override {}
  bool IsOnDuty() const override { return true; }
  SRect GetShadowRect() const override { return SRect(); }
  SPoint GetOffset() const override { return SPoint(); }
  SRect ImageBounds() const override { return SRect(0, 0, 1600, 1200); }
  ColumnLayout* GetColumnLayout() const override { return nullptr; }
  Node* GetParent() const override { return world_.Root(); }
  Hypertext* GetHypertext() const override { return &world_.model; }
  LayoutInfo* GetHover() const override { return hover; }
  double GetHoverOpacity() const override { return 1; }
  DC* GetDC() const override { return dc_; }

  bool drawingLinks = true;
  LayoutInfo* hover = nullptr;
  const MapScale* scale = nullptr;

 private:
  // Nothing here is owned: the world, both policies and the context must outlive the canvas.
  MapWorld& world_;
  DrawingPolicy* drawing_;
  LinkPolicy* links_;
  DC* dc_;
};

}  // namespace map_test
