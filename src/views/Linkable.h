// Something a new link being dragged can end in: the windows that take links
// answer whether the point takes the link being tracked and make it when the
// drag is released there. By default nothing takes a link. Track runs the
// drag itself, from a press to the release over one of these windows.
#pragma once

#include "foundation/geometry/SPoint.h"

class LinkRecord;
class LWindow;

class Linkable {
 public:
  virtual ~Linkable() = default;

  // Whether a link dragged to the global point would end here (while tracking).
  virtual bool TrackingLink(SPoint where, const LinkRecord& record) { return false; }
  // Makes the link released at the global point.
  virtual void MakeLink(SPoint where, LinkRecord& record) {}
  virtual void BeginLinkTracking() {}
  virtual void EndLinkTracking() {}

  // Drags a new link from the global point, drawing the rubber line, until the
  // button goes up; released over a window that takes links, that window's
  // MakeLink gets the record. False when the press stays within its start area
  // for twice the double-click time (no drag); true otherwise, also when Escape
  // cancelled the drag or it was released where nothing takes links.
  static bool Track(SPoint start, LinkRecord& record);
  // What takes links in the front visible window under the global point; null
  // when that window takes none or there is no window there. `window` gets the
  // window itself.
  static Linkable* At(SPoint where, LWindow** window = nullptr);
};
