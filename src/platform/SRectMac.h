// The rectangle services over the current port (Port): framing with the pen,
// painting, erasing and inverting rectangles, rounded rectangles and ovals; the
// port's clip; and text in the port's font and foreground colour.
#pragma once

#include "foundation/geometry/SRectImpl.h"

class SRectMac : public SRectImpl {
 public:
  void Frame(const SRect& rect) override;
  void Paint(const SRect& rect) override;
  void Erase(const SRect& rect) override;
  void Invert(const SRect& rect) override;

  void PaintRounded(const SRect& rect, int r) override;
  void FrameRounded(const SRect& rect, int r) override;
  void PaintOval(const SRect& rect) override;
  void FrameOval(const SRect& rect) override;
  void EraseOval(const SRect& rect) override;

  DC* SaveClip() override;
  void Clip(const ShapePath& figure) override;
  SRect ClipBounds() override;

  void DrawString(const std::string& utf8, int just, const SRect& rect) override;
  void DrawTruncatedString(const std::string& utf8, int just, const SRect& rect) override;
  // Measured on an image of its own (a pixel of it is enough: nothing is drawn).
  int NeededHeight(const UnicodeString& text, const SRect& rect) override;
};
