// The drawing policy every map pane starts with before its view installs a
// richer one: each note a framed box with a title band and a bevelled body,
// nested notes plain frames inside their container, and four part codes.
#pragma once

#include "map/DrawingPolicy.h"

class MapDrawingPolicy : public DrawingPolicy {
 public:
  using DrawingPolicy::Draw;
  void Draw(const LayoutInfo* info, const SRect& updateRect, LayoutMap& map, bool selected,
            bool onDuty) override;
  void DrawNode(const LayoutInfo* info, const SRect& rect, bool expanded) override;
  int GetPart(const LayoutInfo* info, const LayoutMap& map, const SPoint& point) override;
  int BackgroundPart() const override;
  // The band across the top: a quarter, a third or a half of the height, the
  // first that reaches 13 pixels, and at most 15.
  SRect TitleRect(const LayoutInfo* info, const SRect& rect) const override;
  SRect BodyRect(const LayoutInfo* info, const SRect& rect) const override;

  // A nested note: its frame and a line below its top edge.
  virtual void DrawInteriorNode(const LayoutInfo* info);
  // Three shaded rings inside the body below the title band.
  virtual void DrawInteriorBevel(const LayoutInfo* info, const SRect& rect);

 private:
  // Titles and bevels are drawn at three quarters over what lies beneath.
  bool blended_ = true;
};
