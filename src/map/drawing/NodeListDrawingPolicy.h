// How a note list paints each row: a background, the note's document icon, its
// badge and its name on one line (its line breaks and tabs drawn as spaces). The list hands it a record made for the row,
// with the row's rectangle as the frame.
#pragma once

#include "map/DrawingPolicy.h"

class NodeListDrawingPolicy : public DrawingPolicy {
 public:
  // `selected` is whether the row is selected.
  void DrawNode(const LayoutInfo* info, const SRect& rect, bool selected) override;
  SRect TitleRect(const LayoutInfo* info, const SRect& rect) const override;

  // A square at the left of a row more than 149 pixels wide; none otherwise.
  virtual SRect IconRect(const LayoutInfo* info, const SRect& rect) const;
  // 16 pixels square right of the icon, collapsed in narrow or short rows.
  virtual SRect BadgeRect(const LayoutInfo* info, const SRect& rect) const;
};
