// The face a map pane shows its artist: the policies it holds, what the view's
// map policy says about drawing, its colours, hover and drawing context. The map
// pane implements it; tests fake it.
#pragma once

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"

class ColumnLayout;
class DC;
class DrawingPolicy;
class Hypertext;
class LayoutInfo;
class LinkPolicy;
class MapScale;
class Node;

class MapCanvas {
 public:
  virtual ~MapCanvas() = default;

  virtual DrawingPolicy* GetDrawingPolicy() const = 0;
  // The view's map policy: false when the view has none, and nothing is drawn.
  virtual bool HasMapPolicy() const = 0;
  // The map policy's preparation, text size and choices.
  virtual void PrepareToDraw() = 0;
  virtual int MapTextSize() const = 0;
  virtual bool DrawingLinks() const = 0;
  virtual bool DrawingShadow() const = 0;
  // Null when the pane draws no links.
  virtual LinkPolicy* GetLinkPolicy() const = 0;
  virtual const MapScale* GetMapScale() const = 0;
  virtual PColor GetBackgroundColor() const = 0;
  virtual void SetBackgroundColor(const PColor& color) = 0;
  virtual void ApplyForeAndBackColors() = 0;
  // The pane is the active target.
  virtual bool IsOnDuty() const = 0;
  // The rectangle under the title area that the shadow frames.
  virtual SRect GetShadowRect() const = 0;
  // The pane's origin.
  virtual SPoint GetOffset() const = 0;
  virtual SRect ImageBounds() const = 0;
  // Null when the view shows no attribute columns.
  virtual ColumnLayout* GetColumnLayout() const = 0;
  // The viewed note.
  virtual Node* GetParent() const = 0;
  virtual Hypertext* GetHypertext() const = 0;
  // The hovered record, or null.
  virtual LayoutInfo* GetHover() const = 0;
  virtual double GetHoverOpacity() const = 0;
  virtual DC* GetDC() const = 0;
};
