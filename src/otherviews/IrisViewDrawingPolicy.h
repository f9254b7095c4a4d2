// How the Iris paints its neighbourhood: each note as its badge and name
// beside its anchor (the viewed note's centred), curved lines in pale blue
// and brown from parents to their children, and, in IrisViewLinkPolicy, the
// links between the shown notes as faint curves in the links' colours from
// centre to centre.
#pragma once

#include "map/BezierLinkPolicy.h"
#include "map/DrawingPolicy.h"

class IrisViewDrawingPolicy : public DrawingPolicy {
 public:
  // Part codes.
  static constexpr int kTitlePart = 1;
  static constexpr int kBodyPart = 2;
  static constexpr int kBackgroundPart = 3;
  static constexpr int kLinkWidgetPart = 9;
  static constexpr int kBadgePart = 17;

  void DrawNode(const LayoutInfo* info, const SRect& frame, bool expanded) override;
  // The parent-child curves, from the viewed note's highest shown ancestor down.
  void Start(LayoutMap& map, const Node* parent, const SRect& rect, bool top) override;
  int GetPart(const LayoutInfo* info, const LayoutMap& map, const SPoint& point) override;
  int BackgroundPart() const override { return kBackgroundPart; }
  SRect TitleRect(const LayoutInfo* info, const SRect& frame) const override;
  SRect BodyRect(const LayoutInfo* info, const SRect& frame) const override { return frame; }
  // The 16-pixel square at the frame's top-right.
  SRect GetLinkWidgetRect(const LayoutInfo* info, const SRect& frame) const override;
  void SetIrisCurvature(double curvature) override { curvature_ = curvature; }
  void DrawTitle(const LayoutInfo* info, const SRect& frame, bool selected) override;

  // The 16-pixel square at the frame's top-left; empty without a badge.
  virtual SRect BadgeRect(const LayoutInfo* info, const SRect& frame) const;
  virtual void HighlightRect(const SRect& rect, bool active);
  double Curvature() const { return curvature_; }

 private:
  void DrawFamily(const LayoutMap& map, const Node* note, const Node* start);

  double curvature_ = 0.0;
};

class IrisViewLinkPolicy : public BezierLinkPolicy {
 public:
  static constexpr double kLinkOpacity = 0.3;

  // Whole links only, never stubs, in the link's colour.
  void Draw(DC* dc, LinkInfo& record) override;
  void DrawPathname(DC* dc, LinkInfo& record) override {}
  void DrawPathname(LinkInfo& record) override {}
  // Every pad is the note's centre.
  void TopPad(const SRect& rect, SPoint& point, double& tangent) const override;
  void BottomPad(const SRect& rect, SPoint& point, double& tangent) const override;
  void LeftPad(const SRect& rect, SPoint& point, double& tangent) const override;
  void RightPad(const SRect& rect, SPoint& point, double& tangent) const override;
};
