// The platform services of rectangles: drawing into the current port with its pen,
// colours, font and clip.
#pragma once

#include <string>

#include "foundation/geometry/SRect.h"

class DC;
class ShapePath;
class UnicodeString;

class SRectImpl {
 public:
  virtual ~SRectImpl() = default;
  // The outline inside the rectangle, as thick as the pen.
  virtual void Frame(const SRect& rect) = 0;
  virtual void Paint(const SRect& rect) = 0;
  // Fills with the port's background colour.
  virtual void Erase(const SRect& rect) = 0;
  virtual void Invert(const SRect& rect) = 0;

  // Rounded rectangles whose corner ovals are r wide and high, and the ovals that
  // fill rectangles; frames lie inside the shape, as thick as the pen.
  virtual void PaintRounded(const SRect& rect, int r) = 0;
  virtual void FrameRounded(const SRect& rect, int r) = 0;
  virtual void PaintOval(const SRect& rect) = 0;
  virtual void FrameOval(const SRect& rect) = 0;
  virtual void EraseOval(const SRect& rect) = 0;

  // Saves the port context's graphics state (which holds its clip) for a caller
  // that restores it; that context, or null when the port has none.
  virtual DC* SaveClip() = 0;
  // Narrows the port's clip to the figure.
  virtual void Clip(const ShapePath& figure) = 0;
  // The smallest rectangle holding the port's clip; empty when the port has no
  // context, so that drawing row by row can skip what cannot show.
  virtual SRect ClipBounds() = 0;

  // Text in the port's font and foreground colour: wrapped into the rectangle, or
  // one line ended with an ellipsis where it is wider; both clipped to it.
  virtual void DrawString(const std::string& utf8, int just, const SRect& rect) = 0;
  virtual void DrawTruncatedString(const std::string& utf8, int just, const SRect& rect) = 0;
  // The height of the text wrapped to the rectangle's width in the port's font,
  // laid out through a context of its own; 0 when that cannot be made.
  virtual int NeededHeight(const UnicodeString& text, const SRect& rect) = 0;
};
