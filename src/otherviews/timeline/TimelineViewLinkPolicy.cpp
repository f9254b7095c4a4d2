/*
 * Works out, from the title's rectangle alone, the point on an edge where a link meets it and the
 * tangent the curve has there.
 */
#include "otherviews/timeline/TimelineViewLinkPolicy.h"

#include "foundation/drawing/DC.h"

void TimelineViewLinkPolicy::ChooseOpacity(DC* dc, LinkInfo&) { dc->Opacity(kOpacity); }

void TimelineViewLinkPolicy::TopPad(const SRect& rect, SPoint& point, double& tangent) const {
  // A left edge at 100 gives x = 116, here and in BottomPad alike.
  point = SPoint(rect.Left() + kPadIndent, rect.Top());
  tangent = kUpward;
}

void TimelineViewLinkPolicy::BottomPad(const SRect& rect, SPoint& point, double& tangent) const {
  point = SPoint(rect.Left() + kPadIndent, rect.Bottom());
  tangent = kDownward;
}

void TimelineViewLinkPolicy::LeftPad(const SRect& rect, SPoint& point, double& tangent) const {
  point = rect.MidLeft();
  tangent = 0;
}

void TimelineViewLinkPolicy::RightPad(const SRect& rect, SPoint& point, double& tangent) const {
  point = rect.MidRight();
  tangent = 0;
}
