/*
 * Bends the routes of the plain policy into curves. Layout takes the straight route first and
 * replaces it by a curve between the same ends; drawing uses the same tangents and priority. Links
 * of linear style stay with the plain policy in both steps.
 */
#include "map/BezierLinkPolicy.h"

#include "foundation/drawing/StDC.h"
#include "map/LinkInfo.h"
#include "model/links/Link.h"
#include "model/links/LinkStyle.h"

bool BezierLinkPolicy::IsLinear(const LinkInfo& record) {
  return record.link != nullptr && record.link->GetStyle().IsLinear();
}

void BezierLinkPolicy::LayoutLink(LinkInfo& record) {
  PlainLinkPolicy::LayoutLink(record);
  if (IsLinear(record)) return;
  // Copied out, because the path they come from is itself the object being reshaped.
  const SPoint start = record.path[0], end = record.path[1];
  record.path.Bezier(start, end, record.sourceTangent, record.destTangent, kShortestCurve,
                     record.priority);
}

void BezierLinkPolicy::DoDrawLink(DC* dc, LinkInfo& record) {
  // A two-point route was too short or too flat to bend: drawn as it is.
  if (IsLinear(record) || record.path.Count() <= 2) {
    PlainLinkPolicy::DoDrawLink(dc, record);
    return;
  }
  StDrawingState state(dc);
  ChooseLineStyle(dc, record);
  record.path.DrawBezier(dc, record.sourceTangent, record.destTangent, record.priority);
}
