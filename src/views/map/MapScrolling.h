// The pane's face for moving over the map: scrolling (by the scroll bars, to
// a point, to a note, plainly or as an animation), the remembered place of
// each viewed note, the wheel (Ctrl zooms, Shift turns a vertical turn
// sideways) and the zoom with the scales the layout engine reads.
//
// The pane owns this face and hands its scroll and zoom members to it. The
// face reaches the pane through its public interface, and as the pane's
// friend for the map scale it changes, the iris and timeline scales it sets,
// and whether changes run as animations, which the pane keeps private.
#pragma once

#include <cstdint>

#include "foundation/geometry/SPoint.h"

class MapPane;
class Node;
class QObject;
class QWheelEvent;

class MapScrolling {
 public:
  // Takes the wheel turns over the pane's widget.
  explicit MapScrolling(MapPane& pane);
  ~MapScrolling();
  MapScrolling(const MapScrolling&) = delete;
  MapScrolling& operator=(const MapScrolling&) = delete;

  // Zoom.
  void SetScale(int setting);
  double PreviousScale() const { return previousScale_; }
  void TemporaryScale(double scale);
  void EndTemporaryScale();
  void SetTextSize(double size);
  void SetIrisScale(double scale);
  void SetIrisCurvature(double curvature);
  void SetTimelineScale(double scale);

  // Scrolling and remembered places.
  void ScrollImageBy(std::int32_t dh, std::int32_t dv, bool refresh);
  bool ScrollPinnedImageBy(std::int32_t dh, std::int32_t dv, bool refresh);
  void ScrollTo(const SPoint& point);
  void ScrollTopLeftTo(const SPoint& point);
  void ScrollTo(long h, long v, bool refresh);
  bool ScrollTo(Node* note, bool enacted);
  bool EnactedScrollTo(Node* note);
  void RememberScrollPosition();
  void ScrollToRememberedPlace();
  void DontRecordScroll(bool dontRecord) { dontRecordScroll_ = dontRecord; }
  bool DontRecordScroll() const { return dontRecordScroll_; }

  // A wheel or trackpad turn over the pane: Ctrl zooms, Shift turns a vertical
  // turn sideways, anything else scrolls by the turn's pixels or notches.
  void Wheel(const QWheelEvent& event);

 private:
  // Runs the zoom from the old scale to the new, frame by frame when enacted.
  void ChangeScale(double from, double to);
  void MoveTo(const SPoint& target);
  // A new layout at the new size, shown at once.
  void LayOutAndShow();

  MapPane& pane_;
  double previousScale_ = 0;
  bool dontRecordScroll_ = false;
  // Wheel turns below one pixel or one zoom notch, kept until they add up.
  SPoint wheelRemainder_;
  int zoomRemainder_ = 0;
  // Hands the pane's widget's wheel turns to Wheel.
  QObject* wheelFilter_ = nullptr;
};
