// The timeline's links: faint curves (a tenth opaque) between notes, leaving
// from the top or bottom of a title 16 pixels in or from the middle of a
// side, without stubs for notes out of view and without path names.
#pragma once

#include "map/BezierLinkPolicy.h"

class TimelineViewLinkPolicy : public BezierLinkPolicy {
 public:
  static constexpr double kOpacity = 0.1;
  static constexpr std::int32_t kPadIndent = 16;
  static constexpr double kUpward = -1000;
  static constexpr double kDownward = 1000;

  void DrawInStub(LinkInfo& record) override {}
  void DrawOutStub(LinkInfo& record) override {}
  void DrawInStub(DC* dc, LinkInfo& record) override {}
  void DrawOutStub(DC* dc, LinkInfo& record) override {}
  void DrawPathname(LinkInfo& record) override {}
  void DrawPathname(DC* dc, LinkInfo& record) override {}
  void ChooseOpacity(DC* dc, LinkInfo& record) override;
  void TopPad(const SRect& rect, SPoint& point, double& tangent) const override;
  void BottomPad(const SRect& rect, SPoint& point, double& tangent) const override;
  void LeftPad(const SRect& rect, SPoint& point, double& tangent) const override;
  void RightPad(const SRect& rect, SPoint& point, double& tangent) const override;
};
