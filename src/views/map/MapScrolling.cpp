/*
 * Turns scroll, zoom and wheel requests into moves of the pane's image and, for a change of scale,
 * into new layouts. A zoom goes through the pane's map scale, then runs as an animation or as one
 * layout pass with the scroll position scaled to match. Wheel turns arrive through an event filter
 * on the pane's widget, and what is too small to act on is carried to the next event. Scroll
 * places are recorded through the layout policy in map units and read back from the viewed note,
 * so they hold at any zoom.
 */
#include "views/map/MapScrolling.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "framework/commanders/EntryPoint.h"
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

// Wheel and trackpad turns over the pane go to it and no further.
class WheelFilter : public QObject {
 public:
  WheelFilter(MapScrolling* scrolling, QObject* parent) : QObject(parent), scrolling_(scrolling) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning true for a wheel event keeps Qt from passing it on to the widget, even when Wheel
    // merely stored a fraction and moved nothing.
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    Guarded([&] { scrolling_->Wheel(*static_cast<QWheelEvent*>(event)); });
    return true;
  }

 private:
  MapScrolling* scrolling_;
};

}  // namespace

MapScrolling::MapScrolling(MapPane& pane)
    : pane_(pane), wheelFilter_(new WheelFilter(this, pane.GetWidget())) {
  // The widget is the filter's QObject parent and deletes it, so the destructor has only to detach
  // it.
  pane_.GetWidget()->installEventFilter(wheelFilter_);
}

MapScrolling::~MapScrolling() {
  // The filter can outlive this face, so it is detached before its pointer back here goes stale.
  // The widget must still exist at this point.
  pane_.GetWidget()->removeEventFilter(wheelFilter_);
}

// Zoom.

void MapScrolling::SetScale(int setting) {
  // The editor sits over a title at the old scale.
  if (pane_.EditingName()) pane_.CloseEditor(true);
  const double old = pane_.GetScale();
  previousScale_ = old;
  pane_.mapScale_->Set(setting);
  const double now = pane_.GetScale();
  // The setting and previousScale_ are already stored by now; a difference under 0.1 just starts
  // no layout or animation.
  if (std::fabs(old - now) < 0.1) return;
  ChangeScale(old, now);
}

void MapScrolling::ChangeScale(double from, double to) {
  if (pane_.Animates()) {
    // The enactment takes the new scale before the old one, the reverse of this method's
    // parameters.
    ScaleEnactment zoom(pane_.GetViewer(), to, from);
    zoom.SetStage(&pane_);
    zoom.Run();
    return;
  }
  // The scale already stands at its new setting: one layout pass places the
  // notes for it.
  const SPoint scroll = pane_.ScrollPosition();
  if (LayoutPolicy* policy = pane_.GetLayoutPolicy()) policy->ChangedSize(pane_.GetLayoutMap());
  pane_.Layout(false);
  // The position was read before the layout and so belongs to the old scale. Going from 1.0 to
  // 1.5, a position of 200 becomes 300.
  pane_.ScrollTo(std::lround(scroll.h * to / from), std::lround(scroll.v * to / from), true);
}

void MapScrolling::TemporaryScale(double scale) {
  pane_.mapScale_->SetTemporaryScale(scale);
  if (LayoutPolicy* policy = pane_.GetLayoutPolicy()) policy->ChangedSize(pane_.GetLayoutMap());
  pane_.Layout(false);
}

void MapScrolling::EndTemporaryScale() {
  pane_.mapScale_->EndTemporaryScale();
  if (LayoutPolicy* policy = pane_.GetLayoutPolicy()) policy->ChangedSize(pane_.GetLayoutMap());
  pane_.Layout(false);
}

void MapScrolling::LayOutAndShow() {
  pane_.Layout(false);
  pane_.ViewHasChanged();
  pane_.Refresh();
  pane_.ToScreen();
}

void MapScrolling::SetTextSize(double size) {
  if (MapPolicy* policy = pane_.GetMapPolicy()) policy->SetTextSize(int(std::lround(size)));
  LayOutAndShow();
}

void MapScrolling::SetIrisScale(double scale) {
  if (scale == pane_.irisScale_) return;
  pane_.irisScale_ = scale;
  LayOutAndShow();
}

void MapScrolling::SetIrisCurvature(double curvature) {
  // Curvature goes to the drawing policy and needs a redraw, whereas the iris scale goes through a
  // new layout.
  if (curvature == pane_.irisCurvature_) return;
  pane_.irisCurvature_ = curvature;
  pane_.ViewHasChanged();
  if (DrawingPolicy* policy = pane_.GetDrawingPolicy()) policy->SetIrisCurvature(curvature);
  pane_.Refresh();
  pane_.ToScreen();
}

// The timeline's axis starts 400 pixels into the image; the moment at the
// pane's horizontal centre stays in place.
void MapScrolling::SetTimelineScale(double scale) {
  const double current = pane_.timelineScale_;
  if (scale == current) return;
  const SPoint position = pane_.ScrollPosition();
  const long half = pane_.GetFrame().Width() / 2;
  long h = position.h;
  if (current != 0) {
    // With a position of 600 and a half width of 300, the centre lies at 900, 500 past the axis
    // start. Doubling the scale puts that moment at 1400, so the position becomes 1100. A current
    // scale of 0 would divide by zero, so the position is then kept.
    h = Truncated((double(position.h) + half - 400) * scale / current + 400 - half);
  }
  pane_.timelineScale_ = scale;
  // The layout runs before the move, so that the move is made over an image already at the new
  // scale.
  pane_.Layout(false);
  pane_.ViewHasChanged();
  MoveTo(SPoint(h, position.v));
  pane_.Refresh();
  pane_.ToScreen();
}

// Scrolling.

void MapScrolling::ScrollImageBy(std::int32_t dh, std::int32_t dv, bool refresh) {
  // The call names LView because the pane's own member hands over to this one; an unqualified call
  // would come straight back here.
  pane_.LView::ScrollImageBy(dh, dv, refresh);
  HypertextView* viewer = pane_.GetViewer();
  if (dh != 0 && viewer != nullptr && pane_.ShowingColumns()) viewer->ScrollColumnHeaderBy(dh);
}

bool MapScrolling::ScrollPinnedImageBy(std::int32_t dh, std::int32_t dv, bool refresh) {
  // Recording comes before the move, so the place kept is the one being left.
  RememberScrollPosition();
  HypertextView* viewer = pane_.GetViewer();
  if (viewer != nullptr) viewer->ClearTypeahead();
  const bool moved = pane_.LView::ScrollPinnedImageBy(dh, dv, refresh);
  if (viewer != nullptr) viewer->Scrolling();
  return moved;
}

void MapScrolling::MoveTo(const SPoint& target) {
  // Turns an absolute position into the distance LView expects. Going to LView directly skips the
  // recording and the clearing of typeahead done in ScrollPinnedImageBy.
  const SPoint position = pane_.ScrollPosition();
  pane_.LView::ScrollPinnedImageBy(target.h - position.h, target.v - position.v, true);
}

void MapScrolling::ScrollTo(const SPoint& point) {
  // The point includes the pane's origin, which is taken off here; ScrollTopLeftTo takes a plain
  // scroll position instead.
  MoveTo(point - pane_.GetOrigin());
  if (HypertextView* viewer = pane_.GetViewer()) viewer->Scrolling();
}

void MapScrolling::ScrollTopLeftTo(const SPoint& point) {
  MoveTo(point);
  if (HypertextView* viewer = pane_.GetViewer()) viewer->Scrolling();
}

void MapScrolling::ScrollTo(long h, long v, bool refresh) {
  const SPoint position = pane_.ScrollPosition();
  pane_.LView::ScrollPinnedImageBy(h - position.h, v - position.v, refresh);
}

bool MapScrolling::ScrollTo(Node* note, bool enacted) {
  // EnactedScrollTo comes back here with false when the pane does not animate, so the two cannot
  // call each other endlessly. True means that the note has a record, not that anything moved.
  if (enacted) return pane_.EnactedScrollTo(note);
  const LayoutInfo* info = pane_.FindInfoFor(note);
  if (info == nullptr) return false;
  LayoutPolicy* policy = pane_.GetLayoutPolicy();
  if (!pane_.NodeIsVisible(info) && policy != nullptr) {
    pane_.ScrollTo(policy->ChooseScrollLoc(info->frame));
  }
  return true;
}

bool MapScrolling::EnactedScrollTo(Node* note) {
  const LayoutInfo* info = pane_.FindInfoFor(note);
  if (info == nullptr) return false;
  if (!pane_.Animates()) return pane_.ScrollTo(note, false);
  LayoutPolicy* policy = pane_.GetLayoutPolicy();
  if (!pane_.NodeIsVisible(info) && policy != nullptr) {
    ScrollEnactment(pane_.GetViewer(), policy->ChooseScrollLoc(info->frame), pane_.ScrollPosition(),
                    pane_.GetOrigin())
        .Run();
    pane_.RememberScrollPosition();
  }
  return true;
}

// Remembered places are kept in map units, before the layout's shift.

void MapScrolling::RememberScrollPosition() {
  LayoutPolicy* policy = pane_.GetLayoutPolicy();
  if (dontRecordScroll_ || policy == nullptr) return;
  // At scale 2 with an offset of 100 and an origin of 0, a scroll position of 300 is kept as 100
  // map units. ScrollToRememberedPlace reverses this: 100 * 2 + 100 gives 300.
  const SPoint place = pane_.ScrollPosition() - pane_.GetOffset() + pane_.GetOrigin();
  const double scale = pane_.GetScale();
  policy->RecordScrollPosition(pane_.GetParent(), place.h / scale, place.v / scale);
}

void MapScrolling::ScrollToRememberedPlace() {
  const Node* parent = pane_.GetParent();
  if (parent == nullptr) return;
  const double scale = pane_.GetScale();
  const SPoint target = SPoint(Truncated(parent->GetDouble("MapScrollX") * scale),
                               Truncated(parent->GetDouble("MapScrollY") * scale)) +
                        pane_.GetOffset() - pane_.GetOrigin();
  // Recording is off during the move, so that going back to a place does not overwrite it. The
  // earlier value is put back, as a caller may have turned recording off already.
  const bool kept = dontRecordScroll_;
  dontRecordScroll_ = true;
  MoveTo(target);
  if (HypertextView* viewer = pane_.GetViewer()) viewer->Scrolling();
  dontRecordScroll_ = kept;
}

// The wheel: pixels from a trackpad, notches of three lines from a mouse;
// Shift turns a vertical turn sideways; Ctrl steps the zoom one setting a notch.
void MapScrolling::Wheel(const QWheelEvent& event) {
  QPoint angle = event.angleDelta();
  QPoint pixels = event.pixelDelta();
  // A turn that already has a sideways part is left alone, since swapping would make it vertical
  // again.
  if (event.modifiers().testFlag(Qt::ShiftModifier) && angle.x() == 0 && pixels.x() == 0) {
    angle = angle.transposed();
    pixels = pixels.transposed();
  }
  if (event.modifiers().testFlag(Qt::ControlModifier)) {
    // Turns of 50 and then 80 add up to 130: one notch, with 10 kept. Division truncates toward
    // zero, so -130 gives one notch back and keeps -10.
    zoomRemainder_ += angle.y();
    const int notches = zoomRemainder_ / kNotch;
    zoomRemainder_ -= notches * kNotch;
    if (notches == 0) return;
    const int setting = std::clamp(pane_.GetScaleSetting() + notches, MapPolicy::kSmallestSetting,
                                   MapPolicy::kLargestSetting);
    if (setting != pane_.GetScaleSetting()) pane_.SetScale(setting, true);
    return;
  }
  // Pixels take precedence over the angle, as the same turn may report both and would otherwise
  // count twice.
  if (!pixels.isNull()) {
    pane_.ScrollPinnedImageBy(-pixels.x(), -pixels.y(), true);
    return;
  }
  const int perNotch = QApplication::wheelScrollLines() * kWheelLine;
  // At three lines a notch, perNotch is 48. An angle of 1 then adds 48 of the 120 that make a
  // pixel, so the third such turn reaches 144, scrolls one pixel and keeps 24.
  const SPoint turned = wheelRemainder_ + SPoint(angle.x() * perNotch, angle.y() * perNotch);
  const SPoint step(turned.h / kNotch, turned.v / kNotch);
  wheelRemainder_ = SPoint(turned.h - step.h * kNotch, turned.v - step.v * kNotch);
  if (step.h != 0 || step.v != 0) pane_.ScrollPinnedImageBy(-step.h, -step.v, true);
}
