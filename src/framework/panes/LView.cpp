/*
 * Keeps the sub-panes in one list and passes layout, activation, clicks and searches down it.
 * Scrolling runs through ScrollImageBy, whichever way it is asked for: it moves the scroll
 * position, places the sub-panes' widgets anew, has the view redrawn if wanted, and then tells the
 * super view. A change of image or frame size is stored first and reconciled after, so that the
 * scroll limits come from the new sizes. The conversions between local and port coordinates read
 * the same scroll position.
 */
#include "framework/panes/LView.h"

#include <algorithm>

LView::LView(const SPaneInfo& info, const SViewInfo& viewInfo) : LView(info, viewInfo, nullptr) {}

LView::LView(const SPaneInfo& info, const SViewInfo& viewInfo, QWidget* widget)
    : LPane(info, widget),
      imageSize_{viewInfo.imageWidth > 0 ? viewInfo.imageWidth : info.frame.Width(),
                 viewInfo.imageHeight > 0 ? viewInfo.imageHeight : info.frame.Height()},
      scrollPosition_(viewInfo.scrollPosition),
      scrollUnit_(viewInfo.scrollUnit),
      reconcileOverhang_(viewInfo.reconcileOverhang) {}

// Nothing is popped here: the loop ends because a deleted pane takes itself out of subPanes_, for
// which LPane is a friend. Reading back() anew each turn also allows for a deletion that removes
// more than one entry.
LView::~LView() {
  while (!subPanes_.empty()) delete subPanes_.back();
}

LPane* LView::FindPaneByID(PaneIDT paneID) {
  if (LPane* self = LPane::FindPaneByID(paneID)) return self;
  for (LPane* sub : subPanes_) {
    if (LPane* found = sub->FindPaneByID(paneID)) return found;
  }
  return nullptr;
}

LPane* LView::FindSubPaneHitBy(std::int32_t h, std::int32_t v) const {
  // From the back, since the pane put in last lies uppermost. A disabled pane is found too, so it
  // stops a click from reaching the panes beneath it.
  for (auto sub = subPanes_.rbegin(); sub != subPanes_.rend(); ++sub) {
    if ((*sub)->IsVisible() && (*sub)->IsHitBy(h, v)) return *sub;
  }
  return nullptr;
}

void LView::FinishCreate() {
  // A sub-pane's FinishCreateSelf may add panes; go by index.
  for (std::size_t i = 0; i < subPanes_.size(); ++i) subPanes_[i]->FinishCreate();
  LPane::FinishCreate();
}

void LView::ResizeImageTo(std::int32_t width, std::int32_t height, bool refresh) {
  if (SDimension32{width, height} == imageSize_) return;
  imageSize_ = {width, height};
  // If this scrolls, the super view hears of the change from ScrollImageBy and again from the next
  // line; both times the new image size is already in place.
  ReconcileFrameAndImage(refresh);
  if (GetSuperView() != nullptr) GetSuperView()->SubImageChanged(this);
}

// Not pinned: the position may lie outside the image.
void LView::ScrollImageTo(std::int32_t h, std::int32_t v, bool refresh) {
  ScrollImageBy(h - scrollPosition_.h, v - scrollPosition_.v, refresh);
}

void LView::ScrollImageBy(std::int32_t dh, std::int32_t dv, bool refresh) {
  if (dh == 0 && dv == 0) return;
  scrollPosition_ = scrollPosition_ + SPoint(dh, dv);
  // Comes after the new position is stored, because LocalToPortPoint works from it.
  PlaceSubPanes();
  if (refresh) ScrollBits(dh, dv);
  if (GetSuperView() != nullptr) GetSuperView()->SubImageChanged(this);
}

bool LView::ScrollPinnedImageBy(std::int32_t dh, std::int32_t dv, bool refresh) {
  const SRect& frame = GetFrame();
  // Answers the part of delta that may be used. Position 50, delta 100, frame 200 and image 300
  // give last = 100 and wanted = 150, clamped to 100, so the answer is 50. The range is widened to
  // take in the present position: from 130 a further 20 gives 0, but -10 is let through, so an
  // image already out of range never jumps. The sums are in 64 bits so that a huge delta cannot
  // overflow.
  auto pinned = [](std::int32_t position, std::int32_t delta, std::int32_t frameSize,
                   std::int32_t imageSize) {
    const std::int64_t last = std::max<std::int64_t>(0, std::int64_t(imageSize) - frameSize);
    const std::int64_t wanted = std::int64_t(position) + delta;
    return std::int32_t(std::clamp<std::int64_t>(wanted, std::min<std::int64_t>(position, 0),
                                                 std::max<std::int64_t>(position, last)) -
                        position);
  };
  const std::int32_t h = pinned(scrollPosition_.h, dh, frame.Width(), imageSize_.width);
  const std::int32_t v = pinned(scrollPosition_.v, dv, frame.Height(), imageSize_.height);
  if (h == 0 && v == 0) return false;
  ScrollImageBy(h, v, refresh);
  return true;
}

void LView::ScrollBits(std::int32_t, std::int32_t) {
  Refresh();
}

void LView::ReconcileFrameAndImage(bool refresh) {
  if (!reconcileOverhang_) return;
  const SRect& frame = GetFrame();
  // Answers zero or a negative step. Position 80, frame 250 and image 300 give last = 50, so the
  // step is -30. With an image smaller than the frame last is 0. Positions before the image's
  // start are left as they are.
  auto back = [](std::int32_t position, std::int32_t frameSize, std::int32_t imageSize) {
    const std::int64_t last = std::max<std::int64_t>(0, std::int64_t(imageSize) - frameSize);
    return position > last ? std::int32_t(last - position) : 0;
  };
  ScrollImageBy(back(scrollPosition_.h, frame.Width(), imageSize_.width),
                back(scrollPosition_.v, frame.Height(), imageSize_.height), refresh);
}

SPoint LView::PortFrameOrigin() const {
  SPoint origin = GetFrame().TopLeft();
  // The base class's form is named outright: the virtual call would come back to
  // LView::LocalToPortPoint, which calls this method, and never end.
  LPane::LocalToPortPoint(origin);
  return origin;
}

// With the frame's top left at port (10, 20) and the image scrolled to (0, 100), local (5, 130)
// becomes port (15, 50). PortToLocalPoint is the exact reverse; change both together.
void LView::LocalToPortPoint(SPoint& point) const {
  point = point - scrollPosition_ + PortFrameOrigin();
}

void LView::PortToLocalPoint(SPoint& point) const {
  point = point - PortFrameOrigin() + scrollPosition_;
}

void LView::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  if (dWidth == 0 && dHeight == 0) return;
  // The frame changes first, then the sub-panes adapt to the difference, and only then is the
  // scroll position reconciled with the final frame.
  LPane::ResizeFrameBy(dWidth, dHeight, refresh);
  for (std::size_t i = 0; i < subPanes_.size(); ++i) {
    subPanes_[i]->AdaptToSuperFrameSize(dWidth, dHeight, refresh);
  }
  ReconcileFrameAndImage(refresh);
  if (GetSuperView() != nullptr) GetSuperView()->SubImageChanged(this);
}

void LView::Activate() {
  LPane::Activate();
  // By index, as a sub-pane's Activate may add panes, which would spoil a range loop's iterators.
  for (std::size_t i = 0; i < subPanes_.size(); ++i) subPanes_[i]->Activate();
}

void LView::Deactivate() {
  LPane::Deactivate();
  for (std::size_t i = 0; i < subPanes_.size(); ++i) subPanes_[i]->Deactivate();
}

void LView::Click(SMouseDownEvent& event) {
  if (LPane* sub = FindSubPaneHitBy(event.wherePort.h, event.wherePort.v)) {
    if (sub->IsEnabled()) sub->Click(event);
    return;
  }
  LPane::Click(event);
}

void LView::AddSubPane(LPane* pane) {
  subPanes_.push_back(pane);
}

void LView::RemoveSubPane(LPane* pane) {
  // A pane that is not in the list leaves it unchanged; the others keep their order, and with it
  // who lies above whom.
  subPanes_.erase(std::remove(subPanes_.begin(), subPanes_.end(), pane), subPanes_.end());
}

void LView::PlaceSubPanes() {
  for (LPane* sub : subPanes_) sub->PlaceWidget();
}
