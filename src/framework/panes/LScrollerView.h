// A view with scroll bars around a scrolling view: the bars show where the
// scrolling view's image is scrolled to and scroll it when the user moves them
// (or turns the mouse wheel over it). The scrolling view fills the scroller
// less the bars and follows its size.
#pragma once

#include "framework/panes/LView.h"

class QObject;
class QScrollBar;

class LScrollerView : public LView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("sclv");

  explicit LScrollerView(const SPaneInfo& info, const SViewInfo& viewInfo = {},
                         bool horizontalBar = true, bool verticalBar = true);
  ~LScrollerView() override;

  // Puts the view inside the scroller, fitted to it, as its scrolling view.
  void InstallView(LView* scrollingView);
  LView* GetScrollingView() const { return scrollingView_; }
  // Brings the bars' ranges and positions up to date with the scrolling view.
  void AdjustScrollBars();
  // Scrolls by the wheel's turn, in steps of the view's scroll unit.
  void ScrollByWheel(std::int32_t dh, std::int32_t dv);

  void SubImageChanged(LView* subView) override;
  void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) override;

  QScrollBar* GetHorizontalBar() const { return horizontal_; }
  QScrollBar* GetVerticalBar() const { return vertical_; }

 private:
  void PlaceBars();
  void BarMoved();
  std::int32_t BarThickness() const;

  LView* scrollingView_ = nullptr;
  QScrollBar* horizontal_ = nullptr;
  QScrollBar* vertical_ = nullptr;
  QObject* wheelFilter_;
};
