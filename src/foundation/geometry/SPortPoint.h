// Points tagged with the view they belong to and the coordinates they are in: the
// window's drawing port (SPortPoint) or the view's scrolled local coordinates
// (SLocalPoint). Conversions between the two go through the view, which the point
// does not own and must not outlive.
#pragma once

#include "foundation/geometry/AbstractView.h"
#include "foundation/geometry/SPoint.h"

class SLocalPoint;

class SPortPoint {
 public:
  // The port point of a point in the view's local coordinates.
  SPortPoint(const AbstractView* view, const SPoint& local);
  static SPortPoint FromPort(const AbstractView* view, const SPoint& port);
  static SPortPoint FromGlobal(const AbstractView* view, const SPoint& global);

  SLocalPoint GetLocal() const;
  const SPoint& Point() const { return point_; }
  const AbstractView* View() const { return view_; }
  // Equal points; the views are not compared.
  bool operator==(const SPortPoint& other) const { return point_ == other.point_; }

 private:
  struct AsPort {};
  SPortPoint(const AbstractView* view, const SPoint& port, AsPort);

  SPoint point_;
  const AbstractView* view_;
};

class SLocalPoint {
 public:
  SLocalPoint(const AbstractView* view, const SPoint& local);
  static SLocalPoint FromGlobal(const AbstractView* view, const SPoint& global);

  // On the screen, converted through the current port rather than the view.
  SPoint GetGlobal() const { return point_.LocalToGlobal(); }
  const SPoint& Point() const { return point_; }
  const AbstractView* View() const { return view_; }

 private:
  SPoint point_;
  const AbstractView* view_;
};
