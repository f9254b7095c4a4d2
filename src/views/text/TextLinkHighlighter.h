// Draws and tracks the frames of a pane's links: the outline of a text link's
// characters, the rectangle of a graphic link over its picture with its eight
// resize handles, and the mouse while the user presses a link or drags a
// handle. Made on the stack for one task over the pane's display.
#pragma once

#include <cstdint>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SPolygon.h"
#include "foundation/geometry/SRect.h"
#include "model/links/LinkBundle.h"

class DC;
class Link;
class TextDisplay;

class TextLinkHighlighter {
 public:
  // A resize handle is a square this many pixels wide.
  static constexpr int kHandleSize = 6;
  // Ticks between looks at the mouse while a link is pressed.
  static constexpr std::uint32_t kTrackingPause = 5;

  // Draws through the context (not owned) or, without one, the pane's port.
  explicit TextLinkHighlighter(TextDisplay* display, DC* dc = nullptr)
      : display_(display), dc_(dc) {}
  virtual ~TextLinkHighlighter() = default;
  TextLinkHighlighter(const TextLinkHighlighter&) = delete;
  TextLinkHighlighter& operator=(const TextLinkHighlighter&) = delete;

  // The painter refreshes coloured links, then the links' frames are shown.
  virtual void HighlightLinks(const LinkBundle& links);
  // The outline of the link's anchor; empty unless the display edits content.
  virtual SPolygon LinkFrame(const Link* link) const;
  // The handle under the point (8 down to 1, then 0 for the rectangle); -1 for
  // none or when the display cannot edit.
  virtual int ResizeHandleHitBy(const Link* link, const SPoint& point) const;
  // Lets the user drag handle n of a graphic link and stores the new rectangle.
  virtual void TrackResizeHandle(Link* link, int handle, const SPoint& point);
  // Follows the mouse until release; whether it was released inside the link.
  virtual bool TrackLink(const Link* link);
  // The link's rectangle moved down by dy (n = 0) or its handle n.
  virtual SRect ResizeHandleRect(const Link* link, std::int32_t dy, int handle) const;
  virtual void Use(DC* dc) { dc_ = dc; }
  virtual void DrawGraphicLink(const Link* link);
  virtual void DrawTextLink(const Link* link);
  // The graphic link's rectangle in pane pixels; "asrt" without a link.
  virtual SRect ScaledGraphicsLinkRect(const Link* link) const;
  virtual void DrawGraphicLink(const Link* link, std::int32_t dy);
  // Stores r, a rectangle as ResizeHandleRect(link, dy, 0) gives it, as the
  // link's rectangle.
  virtual void SetGraphicLinkRect(Link* link, std::int32_t dy, const SRect& r) const;
  // Moves handle n of the rectangle to the point.
  virtual SRect MoveResizeHandle(const SRect& r, int handle, const SPoint& point) const;
  virtual void RevealLinkFrames(const LinkBundle& links);
  virtual SRect ScaledPictureFrame(std::int32_t offset) const;
  // The picture scale, then the policy's margin and spacing.
  virtual SRect Scale(const SRect& r) const;
  virtual SRect GetPictureFrame(std::int32_t offset) const;
  virtual void FrameLink(const Link* link);
  virtual void DrawLink(const Link* link);
  virtual bool LinkIsValid(const Link* link) const;
  virtual bool ShowFrameFor(const Link* link) const;
  virtual int IndexOfPictureAt(std::int32_t offset) const;
  virtual std::int32_t LeftMargin() const;

 private:
  double PictureScale() const;
  std::int32_t Spacing() const;
  // The display's vertical position of the link's source start.
  std::int32_t SourceTop(const Link* link) const;
  // The mouse's port point in the pane's local coordinates.
  void ToLocal(SPoint& point) const;
  void Frame(const SPolygon& polygon, const PColor& color);
  void Frame(const SRect& rect, const PColor& color);
  void Paint(const SRect& rect, const PColor& color);

  TextDisplay* display_;
  DC* dc_;
};
