// The map pane's scrolling, zoom and remembered places.
#include <QApplication>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "map/MapScale.h"
#include "model/notes/Node.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/enactments/ScaleEnactment.h"
#include "views/enactments/ScrollEnactment.h"
#include "views/map/MapPane.h"

namespace {

// Pixels of one wheel line.
constexpr int kWheelLine = 16;
// Qt's wheel turns count eighths of a degree; one notch is 15 degrees.
constexpr int kNotch = 120;

long Truncated(double value) {
  return long(std::trunc(value));
}

}  // namespace

// Zoom.

void MapPane::SetScale(int setting, bool) {
  // The editor sits over a title at the old scale.
  if (EditingName()) CloseEditor(true);
  const double old = GetScale();
  previousScale_ = old;
  mapScale_->Set(setting);
  const double now = GetScale();
  if (std::fabs(old - now) < 0.1) return;
  ChangeScale(old, now);
}

void MapPane::ChangeScale(double from, double to) {
  if (Animates()) {
    ScaleEnactment zoom(viewer_, to, from);
    zoom.SetStage(this);
    zoom.Run();
    return;
  }
  // The scale already stands at its new setting: one layout pass places the
  // notes for it.
  const SPoint scroll = ScrollPosition();
  if (layoutPolicy_ != nullptr) layoutPolicy_->ChangedSize(layoutMap_);
  Layout(false);
  ScrollTo(std::lround(scroll.h * to / from), std::lround(scroll.v * to / from), true);
}

int MapPane::GetScaleSetting() const {
  return mapScale_->Setting();
}

double MapPane::GetScale() const {
  return mapScale_->Scale();
}

double MapPane::StandardScale() const {
  return mapScale_->StandardScale();
}

void MapPane::TemporaryScale(double scale) {
  mapScale_->SetTemporaryScale(scale);
  if (layoutPolicy_ != nullptr) layoutPolicy_->ChangedSize(layoutMap_);
  Layout(false);
}

void MapPane::EndTemporaryScale() {
  mapScale_->EndTemporaryScale();
  if (layoutPolicy_ != nullptr) layoutPolicy_->ChangedSize(layoutMap_);
  Layout(false);
}

bool MapPane::CanAnimateScale() const {
  return Enacted();
}

void MapPane::SetTextSize(double size) {
  if (MapPolicy* policy = GetMapPolicy()) policy->SetTextSize(int(std::lround(size)));
  Layout(false);
  ViewHasChanged();
  Refresh();
  ToScreen();
}

void MapPane::SetIrisScale(double scale) {
  if (scale == irisScale_) return;
  irisScale_ = scale;
  Layout(false);
  ViewHasChanged();
  Refresh();
  ToScreen();
}

void MapPane::SetIrisCurvature(double curvature) {
  if (curvature == irisCurvature_) return;
  irisCurvature_ = curvature;
  ViewHasChanged();
  if (drawingPolicy_ != nullptr) drawingPolicy_->SetIrisCurvature(curvature);
  Refresh();
  ToScreen();
}

// The timeline's axis starts 400 pixels into the image; the moment at the
// pane's horizontal centre stays in place.
void MapPane::SetTimelineScale(double scale) {
  if (scale == timelineScale_) return;
  const SPoint position = ScrollPosition();
  const long half = GetFrame().Width() / 2;
  long h = position.h;
  if (timelineScale_ != 0) {
    h = Truncated((double(position.h) + half - 400) * scale / timelineScale_ + 400 - half);
  }
  timelineScale_ = scale;
  Layout(false);
  ViewHasChanged();
  MoveTo(SPoint(h, position.v));
  Refresh();
  ToScreen();
}

// Scrolling.

void MapPane::ScrollImageBy(std::int32_t dh, std::int32_t dv, bool refresh) {
  LView::ScrollImageBy(dh, dv, refresh);
  if (dh != 0 && viewer_ != nullptr && ShowingColumns()) viewer_->ScrollColumnHeaderBy(dh);
}

bool MapPane::ScrollPinnedImageBy(std::int32_t dh, std::int32_t dv, bool refresh) {
  RememberScrollPosition();
  if (viewer_ != nullptr) viewer_->ClearTypeahead();
  const bool moved = LView::ScrollPinnedImageBy(dh, dv, refresh);
  if (viewer_ != nullptr) viewer_->Scrolling();
  return moved;
}

// The artist's layers are drawn again anyway: moving pixels gains nothing.
void MapPane::ScrollBits(std::int32_t, std::int32_t) {
  Refresh();
}

void MapPane::MoveTo(const SPoint& target) {
  const SPoint position = ScrollPosition();
  LView::ScrollPinnedImageBy(target.h - position.h, target.v - position.v, true);
}

void MapPane::ScrollTo(const SPoint& point) {
  MoveTo(point - origin_);
  if (viewer_ != nullptr) viewer_->Scrolling();
}

void MapPane::ScrollTopLeftTo(const SPoint& point) {
  MoveTo(point);
  if (viewer_ != nullptr) viewer_->Scrolling();
}

void MapPane::ScrollTo(long h, long v, bool refresh) {
  const SPoint position = ScrollPosition();
  LView::ScrollPinnedImageBy(h - position.h, v - position.v, refresh);
}

void MapPane::ScrollPinnedImageTo(long h, long v, bool refresh) {
  ScrollTo(h, v, refresh);
}

bool MapPane::ScrollTo(Node* note, bool enacted) {
  if (enacted) return EnactedScrollTo(note);
  const LayoutInfo* info = FindInfoFor(note);
  if (info == nullptr) return false;
  if (!NodeIsVisible(info) && layoutPolicy_ != nullptr) {
    ScrollTo(layoutPolicy_->ChooseScrollLoc(info->frame));
  }
  return true;
}

void MapPane::ScrollTo(const Node* note, bool animate) {
  ScrollTo(const_cast<Node*>(note), animate);
}

bool MapPane::EnactedScrollTo(Node* note) {
  const LayoutInfo* info = FindInfoFor(note);
  if (info == nullptr) return false;
  if (!Animates()) return ScrollTo(note, false);
  if (!NodeIsVisible(info) && layoutPolicy_ != nullptr) {
    ScrollEnactment(viewer_, layoutPolicy_->ChooseScrollLoc(info->frame), ScrollPosition(), origin_)
        .Run();
    RememberScrollPosition();
  }
  return true;
}

// Remembered places are kept in map units, before the layout's shift.

void MapPane::RememberScrollPosition() {
  if (dontRecordScroll_ || layoutPolicy_ == nullptr) return;
  const SPoint place = ScrollPosition() - offset_ + origin_;
  const double scale = GetScale();
  layoutPolicy_->RecordScrollPosition(GetParent(), place.h / scale, place.v / scale);
}

void MapPane::ScrollToRememberedPlace() {
  const Node* parent = GetParent();
  if (parent == nullptr) return;
  const double scale = GetScale();
  const SPoint target = SPoint(Truncated(parent->GetDouble("MapScrollX") * scale),
                               Truncated(parent->GetDouble("MapScrollY") * scale)) +
                        offset_ - origin_;
  const bool kept = dontRecordScroll_;
  dontRecordScroll_ = true;
  MoveTo(target);
  if (viewer_ != nullptr) viewer_->Scrolling();
  dontRecordScroll_ = kept;
}

// The wheel: pixels from a trackpad, notches of three lines from a mouse;
// Shift turns a vertical turn sideways; Ctrl steps the zoom one setting a notch.
void MapPane::Wheel(const QWheelEvent& event) {
  QPoint angle = event.angleDelta();
  QPoint pixels = event.pixelDelta();
  if (event.modifiers().testFlag(Qt::ShiftModifier) && angle.x() == 0 && pixels.x() == 0) {
    angle = angle.transposed();
    pixels = pixels.transposed();
  }
  if (event.modifiers().testFlag(Qt::ControlModifier)) {
    zoomRemainder_ += angle.y();
    const int notches = zoomRemainder_ / kNotch;
    zoomRemainder_ -= notches * kNotch;
    if (notches == 0) return;
    const int setting = std::clamp(GetScaleSetting() + notches, MapPolicy::kSmallestSetting,
                                   MapPolicy::kLargestSetting);
    if (setting != GetScaleSetting()) SetScale(setting, true);
    return;
  }
  if (!pixels.isNull()) {
    ScrollPinnedImageBy(-pixels.x(), -pixels.y(), true);
    return;
  }
  const int perNotch = QApplication::wheelScrollLines() * kWheelLine;
  const SPoint turned = wheelRemainder_ + SPoint(angle.x() * perNotch, angle.y() * perNotch);
  const SPoint step(turned.h / kNotch, turned.v / kNotch);
  wheelRemainder_ = SPoint(turned.h - step.h * kNotch, turned.v - step.v * kNotch);
  if (step.h != 0 || step.v != 0) ScrollPinnedImageBy(-step.h, -step.v, true);
}
