// Something a new link being dragged can end in: the windows that take links,
// and the toolbar, which parks links in its tunnels. While a link is dragged
// each is asked whether the point would take the link (the rubber line
// thickens where one says yes); where the drag ends, the target under the
// pointer makes the link or parks it. Track runs the drag itself.
#pragma once

#include <cstdint>

#include "foundation/geometry/SPoint.h"

class HypertextView;
class LinkRecord;
class LWindow;

class Linkable {
 public:
  virtual ~Linkable() = default;

  // Whether a link dragged to the global point would end here (while tracking).
  virtual bool TrackingLink(SPoint where, const LinkRecord& record) { return false; }
  // Makes (or parks) the link released at the global point.
  virtual void MakeLink(SPoint where, LinkRecord& record) {}
  virtual void BeginLinkTracking() {}
  // The drag is over: takes away what TrackingLink drew.
  virtual void EndLinkTracking() {}
  // Whether the window is this target's own, for a target that is not itself
  // a window (the toolbar).
  virtual bool OwnsWindow(const LWindow* window) const { return false; }

  // Drags a new link from the global point `start` with the line running from
  // there to the pointer. With the button down the drag ends at its release
  // (press mode); with it up, at the next click (click mode, whose click
  // reaches nothing else). The target under the last point, else the toolbar
  // when its window is there, gets MakeLink. False only when a press stays
  // within the start area for twice the double-click time (the caller shows
  // its menu instead); true otherwise, also when Escape cancelled, when the
  // record's source cannot be linked, or when nothing was under the end.
  // `pressed`, the desktop's time of the press that started the drag (0: not
  // known), lets the press be judged by when the person moved.
  static bool Track(SPoint start, LinkRecord& record, std::uint32_t pressed = 0);
  // The front visible window under the global point; null when none.
  static LWindow* FindWindowAt(SPoint where);
  // That window when it shows a document view.
  static HypertextView* FindHypertextViewAt(SPoint where);
  // That window when it takes links.
  static Linkable* FindLinkable(SPoint where);
};
