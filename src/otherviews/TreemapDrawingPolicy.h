// How the treemap paints its boxes: a frame in the note's colour, a title
// strip with the name, a dog-ear on notes with text, and a shaded body on a
// box whose children did not fit. TreemapDrawingPolicy shades in grey and
// rules the title off; TovraTreemapDrawingPolicy, the program's own, shades
// in the note's colour.
#pragma once

#include "map/DrawingPolicy.h"

class TreemapDrawingPolicy : public DrawingPolicy {
 public:
  // Part codes: the background, the name strip, the rest of the box.
  static constexpr int kBackgroundPart = 0;
  static constexpr int kTitlePart = 1;
  static constexpr int kBodyPart = 2;

  using DrawingPolicy::Draw;
  void Draw(const LayoutInfo* info, const SRect& updateRect, LayoutMap& map, bool selected,
            bool onDuty) override;
  void DrawNode(const LayoutInfo* info, const SRect& frame, bool expanded) override;
  int GetPart(const LayoutInfo* info, const LayoutMap& map, const SPoint& point) override;
  int BackgroundPart() const override { return kBackgroundPart; }
  // The strip under the top edge as high as the name needs, at most half the box.
  SRect TitleRect(const LayoutInfo* info, const SRect& frame) const override;
  SRect BodyRect(const LayoutInfo* info, const SRect& frame) const override;

  double DrawingScale() const { return drawingScale_; }

 protected:
  // The frame in the note's colour, the inside erased.
  void DrawBox(const LayoutInfo* info, const SRect& frame);
  bool Highlighted() const { return highlight_; }
  void SetDrawingScale(double scale) { drawingScale_ = scale; }

 private:
  double drawingScale_ = 36.0;
  bool highlight_ = false;
};

class TovraTreemapDrawingPolicy : public TreemapDrawingPolicy {
 public:
  void DrawNode(const LayoutInfo* info, const SRect& frame, bool expanded) override;
};
