// Links bent into cubic curves between the same pads the plain policy chooses,
// leaving and entering along each pad's side; several links from one note fan out
// by their priority. What the map view installs.
#pragma once

#include "map/PlainLinkPolicy.h"

class BezierLinkPolicy : public PlainLinkPolicy {
 public:
  // Routes shorter than this stay straight.
  static constexpr int kShortestCurve = 20;

  void LayoutLink(LinkInfo& record) override;
  void DoDrawLink(DC* dc, LinkInfo& record) override;

 protected:
  static bool IsLinear(const LinkInfo& record);
};
