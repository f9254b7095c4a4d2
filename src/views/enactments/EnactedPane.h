// The map pane as the animations of a view see it: its frame and notes, its
// drawing into the buffer that the screen shows, and the passing states
// (shifted notes, hover and neighbourhood opacity, a pinned scroll) that the
// animations step through. The map pane implements it with its EnactmentStage.
#pragma once

#include <memory>

#include "foundation/geometry/SRect.h"
#include "views/enactments/EnactmentStage.h"

class DC;
class HypertextView;
class Node;
class QImage;

class EnactedPane : public EnactmentStage {
 public:
  // The pane of the view, or null when the view has none that animates.
  static EnactedPane* Of(const HypertextView* view);

  // The pane's frame and a note's rectangle, in the coordinates of ScreenDC.
  virtual SRect Frame() const = 0;
  virtual SRect GetRect(const Node* note) const = 0;
  virtual bool IsVisible() const = 0;

  // The context over the buffer that ToScreen shows, kept by the pane at least
  // until the next ToScreen; null when there is none.
  virtual DC* ScreenDC() = 0;
  // Draws the whole map into that buffer.
  virtual void DrawSelf() = 0;
  // Shows the buffer on the screen at once.
  virtual void ToScreen() = 0;
  // Asks for a redraw at the next update.
  virtual void Refresh() = 0;
  // Drops the redraw pending for the pane, so that none interferes with frames.
  virtual void DontRefresh() = 0;

  // The note alone, and the whole pane, drawn into a fresh image; null on failure.
  virtual std::shared_ptr<QImage> DrawItemOffscreen(const Node* note) = 0;
  virtual std::shared_ptr<QImage> DrawOffscreen() = 0;

  // Draws the note that many pixels to the side of its laid-out place.
  virtual void ShiftNode(const Node* note, int pixels) = 0;
  // The next drawing is an animation's frame: nothing cached may stand for it.
  virtual void Enacting() = 0;
  virtual void SetHoverOpacity(double opacity) = 0;
  virtual double NeighborhoodOpacity() const = 0;
  virtual void SetNeighborhoodOpacity(double opacity) = 0;
  // Whether the pane shows neighbourhoods, which fade in and out.
  virtual bool EnactNeighborhoods() const = 0;
  // Scrolls the pane's image, with the view's remembered place left alone.
  virtual void ScrollPinnedImageTo(long h, long v, bool refresh) = 0;
};
