/*
 * Joins one scrolling view to up to two Qt scroll bars. The view's scroll position is the master:
 * AdjustScrollBars copies it to the bars with their signals blocked, while a bar moved by the user
 * goes through BarMoved to the view. Wheel turns are caught by an event filter and scroll the view
 * directly. Changes of the image or of the scroller's size lead back to AdjustScrollBars.
 */
#include "framework/panes/LScrollerView.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "framework/commanders/EntryPoint.h"

namespace {

// Wheel turns over the scroller or anything in it that does not take them.
class WheelFilter : public QObject {
 public:
  WheelFilter(LScrollerView* scroller, QObject* parent) : QObject(parent), scroller_(scroller) {}
  // The filter belongs to the widget, which is deleted later than the scroller, so it must drop
  // its pointer when the scroller goes.
  void ForgetScroller() { scroller_ = nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel || scroller_ == nullptr) {
      return QObject::eventFilter(watched, event);
    }
    // One notch is 120; it scrolls three units.
    const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
    // The sign is turned round because Qt reports a turn away from the user as positive: 120
    // becomes -3, three units towards the top.
    Guarded([&] { scroller_->ScrollByWheel(-delta.x() * 3 / 120, -delta.y() * 3 / 120); });
    // Answering true takes the event, so no outer scroller moves as well.
    return true;
  }

 private:
  LScrollerView* scroller_;
};

}  // namespace

LScrollerView::LScrollerView(const SPaneInfo& info, const SViewInfo& viewInfo, bool horizontalBar,
                             bool verticalBar)
    : LView(info, viewInfo), wheelFilter_(new WheelFilter(this, GetWidget())) {
  GetWidget()->installEventFilter(wheelFilter_);
  if (horizontalBar) horizontal_ = new QScrollBar(Qt::Horizontal, GetWidget());
  if (verticalBar) vertical_ = new QScrollBar(Qt::Vertical, GetWidget());
  for (QScrollBar* bar : {horizontal_, vertical_}) {
    if (bar == nullptr) continue;
    QObject::connect(bar, &QScrollBar::valueChanged, bar,
                     [this] { Guarded([this] { BarMoved(); }); });
  }
  PlaceBars();
  AdjustScrollBars();
}

LScrollerView::~LScrollerView() {
  static_cast<WheelFilter*>(wheelFilter_)->ForgetScroller();
}

void LScrollerView::InstallView(LView* scrollingView) {
  scrollingView_ = scrollingView;
  if (scrollingView_ == nullptr) return;
  scrollingView_->PutInside(this);
  const SRect& frame = GetFrame();
  const std::int32_t bar = BarThickness();
  scrollingView_->PlaceInSuperImageAt(0, 0, false);
  // Room is left for the bars that exist: 200 wide with a vertical bar of 15 leaves 185. Binding
  // all four sides then keeps that gap as the scroller is resized.
  scrollingView_->ResizeFrameTo(frame.Width() - (vertical_ != nullptr ? bar : 0),
                                frame.Height() - (horizontal_ != nullptr ? bar : 0), false);
  scrollingView_->SetFrameBinding({true, true, true, true});
  AdjustScrollBars();
}

void LScrollerView::AdjustScrollBars() {
  auto adjust = [](QScrollBar* bar, std::int32_t image, std::int32_t frame, std::int32_t position,
                   std::int32_t unit) {
    if (bar == nullptr) return;
    // Without the blocker, setting the range or value would call BarMoved and scroll the view from
    // half-updated bars.
    const QSignalBlocker blocker(bar);
    // The range is set before the value, which Qt limits to it. An image of 500 in a frame of 200
    // gives 0 to 300; with a unit of 16 a page is 184, keeping one unit in sight.
    bar->setRange(0, std::max(0, image - frame));
    bar->setPageStep(std::max(1, frame - unit));
    bar->setSingleStep(std::max(1, unit));
    bar->setValue(position);
    bar->setEnabled(image > frame);
  };
  if (scrollingView_ == nullptr) {
    adjust(horizontal_, 0, 0, 0, 1);
    adjust(vertical_, 0, 0, 0, 1);
    return;
  }
  const SDimension32 image = scrollingView_->GetImageSize();
  const SRect& frame = scrollingView_->GetFrame();
  const SPoint position = scrollingView_->GetScrollPosition();
  const SPoint unit = scrollingView_->GetScrollUnit();
  adjust(horizontal_, image.width, frame.Width(), position.h, unit.h);
  adjust(vertical_, image.height, frame.Height(), position.v, unit.v);
}

void LScrollerView::ScrollByWheel(std::int32_t dh, std::int32_t dv) {
  if (scrollingView_ == nullptr) return;
  const SPoint unit = scrollingView_->GetScrollUnit();
  // Wheel steps are counted in the view's scroll units, so they are multiplied out here.
  scrollingView_->ScrollPinnedImageBy(dh * unit.h, dv * unit.v, true);
}

void LScrollerView::SubImageChanged(LView* subView) {
  if (subView == scrollingView_) AdjustScrollBars();
}

void LScrollerView::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  // The base class goes first, since PlaceBars reads the new frame.
  LView::ResizeFrameBy(dWidth, dHeight, refresh);
  PlaceBars();
  AdjustScrollBars();
}

void LScrollerView::PlaceBars() {
  const SRect& frame = GetFrame();
  const std::int32_t bar = BarThickness();
  const std::int32_t width = frame.Width();
  const std::int32_t height = frame.Height();
  if (horizontal_ != nullptr) {
    // With both bars present each is shortened by one thickness, which leaves the bottom right
    // corner free.
    horizontal_->setGeometry(0, height - bar, std::max(0, width - (vertical_ ? bar : 0)), bar);
  }
  if (vertical_ != nullptr) {
    vertical_->setGeometry(width - bar, 0, bar, std::max(0, height - (horizontal_ ? bar : 0)));
  }
}

void LScrollerView::BarMoved() {
  if (scrollingView_ == nullptr) return;
  const SPoint position = scrollingView_->GetScrollPosition();
  // A direction without a bar keeps its present position, so moving the other bar does not reset
  // it.
  scrollingView_->ScrollImageTo(horizontal_ != nullptr ? horizontal_->value() : position.h,
                                vertical_ != nullptr ? vertical_->value() : position.v, true);
}

std::int32_t LScrollerView::BarThickness() const {
  return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}
