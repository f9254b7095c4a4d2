// The pane's scroll and zoom members, handed to its scrolling face
// (MapScrolling); the map scale's readings are the pane's own.
#include "map/MapScale.h"
#include "views/map/MapPane.h"
#include "views/map/MapScrolling.h"

// Zoom.

void MapPane::SetScale(int setting, bool) {
  // Changes go through MapScrolling, while the readers below ask mapScale_ directly; the second
  // argument is ignored.
  scrolling_->SetScale(setting);
}

int MapPane::GetScaleSetting() const {
  return mapScale_->Setting();
}

double MapPane::GetScale() const {
  return mapScale_->Scale();
}

// Unlike the other scale readings, the previous scale is kept by MapScrolling, so it comes from
// scrolling_.
double MapPane::PreviousScale() const {
  return scrolling_->PreviousScale();
}

double MapPane::StandardScale() const {
  return mapScale_->StandardScale();
}

void MapPane::TemporaryScale(double scale) {
  scrolling_->TemporaryScale(scale);
}

void MapPane::EndTemporaryScale() {
  scrolling_->EndTemporaryScale();
}

// Whether a scale change may be animated depends on Enacted() alone, not on the present scale.
bool MapPane::CanAnimateScale() const {
  return Enacted();
}

void MapPane::SetTextSize(double size) {
  scrolling_->SetTextSize(size);
}

void MapPane::SetIrisScale(double scale) {
  scrolling_->SetIrisScale(scale);
}

void MapPane::SetIrisCurvature(double curvature) {
  scrolling_->SetIrisCurvature(curvature);
}

void MapPane::SetTimelineScale(double scale) {
  scrolling_->SetTimelineScale(scale);
}

// Scrolling and remembered places.

void MapPane::ScrollImageBy(std::int32_t dh, std::int32_t dv, bool refresh) {
  scrolling_->ScrollImageBy(dh, dv, refresh);
}

// Unlike ScrollImageBy, this answers a bool, passed back from MapScrolling as it stands.
bool MapPane::ScrollPinnedImageBy(std::int32_t dh, std::int32_t dv, bool refresh) {
  return scrolling_->ScrollPinnedImageBy(dh, dv, refresh);
}

// The artist's layers are drawn again anyway: moving pixels gains nothing.
void MapPane::ScrollBits(std::int32_t, std::int32_t) {
  // The two distances are ignored and the whole pane is marked for redrawing.
  Refresh();
}

void MapPane::ScrollTo(const SPoint& point) {
  scrolling_->ScrollTo(point);
}

void MapPane::ScrollTopLeftTo(const SPoint& point) {
  scrolling_->ScrollTopLeftTo(point);
}

void MapPane::ScrollTo(long h, long v, bool refresh) {
  scrolling_->ScrollTo(h, v, refresh);
}

// A pinned scroll to an absolute place is an ordinary ScrollTo in this pane; only the relative
// form, ScrollPinnedImageBy, has a path of its own in MapScrolling.
void MapPane::ScrollPinnedImageTo(long h, long v, bool refresh) {
  ScrollTo(h, v, refresh);
}

bool MapPane::ScrollTo(Node* note, bool enacted) {
  return scrolling_->ScrollTo(note, enacted);
}

// The cast selects the overload for a non-const Node; without it this function would call itself
// endlessly. That overload's bool answer is dropped, so callers who need it must pass a non-const
// note.
void MapPane::ScrollTo(const Node* note, bool animate) {
  ScrollTo(const_cast<Node*>(note), animate);
}

bool MapPane::EnactedScrollTo(Node* note) {
  return scrolling_->EnactedScrollTo(note);
}

void MapPane::RememberScrollPosition() {
  scrolling_->RememberScrollPosition();
}

void MapPane::ScrollToRememberedPlace() {
  scrolling_->ScrollToRememberedPlace();
}

void MapPane::DontRecordScroll(bool dontRecord) {
  scrolling_->DontRecordScroll(dontRecord);
}

// Reads back what the setter of the same name handed to MapScrolling; the pane holds no copy that
// could fall out of step.
bool MapPane::DontRecordScroll() const {
  return scrolling_->DontRecordScroll();
}
