// The text of an engine's view as last drawn, kept as an image so that a paint
// after a small change draws only what changed: a keystroke changes one
// paragraph's lines, and shaping and blending every glyph on show again would
// cost more than the key itself. The caret is never kept; it is drawn over.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>

class QPainter;
class QRectF;

class TextDrawCache {
 public:
  // Draws the text (no caret) of an area given in the pane's coordinates.
  using Paint = std::function<void(QPainter& painter, const QRect& area)>;

  // The layout changed in the area, given in the text's coordinates.
  void LayoutChanged(const QRectF& area);
  // All that was kept is stale: the text looks different everywhere.
  void Forget();
  // Draws the area of the view (pane coordinates) into the painter from the
  // image, after painting into it what is stale; the text's origin places the
  // layout's coordinates in the pane. False when the painter cannot take the
  // image as it is (scaled or rotated drawing): the caller paints directly.
  bool Draw(QPainter& painter, const QRect& view, const QPoint& origin, const QRect& area, const Paint& paint);

 private:
  QImage image_;
  QRect view_;
  QPoint origin_;
  // What the image does not show yet, in the text's coordinates.
  QRect stale_;
  bool all_ = true;
};
