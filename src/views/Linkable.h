// Something a new link being dragged can end in: the windows that take links
// answer whether the point takes the link being tracked and make it when the
// drag is released there. By default nothing takes a link.
#pragma once

#include "foundation/geometry/SPoint.h"

class LinkRecord;

class Linkable {
 public:
  virtual ~Linkable() = default;

  // Whether a link dragged to the global point would end here (while tracking).
  virtual bool TrackingLink(SPoint where, const LinkRecord& record) { return false; }
  // Makes the link released at the global point.
  virtual void MakeLink(SPoint where, LinkRecord& record) {}
  virtual void BeginLinkTracking() {}
  virtual void EndLinkTracking() {}
};
