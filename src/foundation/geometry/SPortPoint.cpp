/*
 * Builds points tied to a view and converts them by asking that view. A global point becomes a
 * port point first and a local one from that. Construction rejects a null view, which lets
 * GetLocal use view_ unchecked.
 */
#include "foundation/geometry/SPortPoint.h"

#include "foundation/core/Failure.h"

namespace {
const AbstractView& Required(const AbstractView* view) {
  ThrowIfNot(view != nullptr, "a point needs its view");
  return *view;
}
}  // namespace

// point_ is declared before view_, so its initializer checks the view before the pointer is
// stored.
SPortPoint::SPortPoint(const AbstractView* view, const SPoint& local)
    : point_(Required(view).LocalToPortPoint(local)), view_(view) {}

// The AsPort tag sets this overload apart from the public one, whose point is local.
SPortPoint::SPortPoint(const AbstractView* view, const SPoint& port, AsPort)
    : point_(port), view_(&Required(view)) {}

SPortPoint SPortPoint::FromPort(const AbstractView* view, const SPoint& port) {
  return SPortPoint(view, port, AsPort());
}

SPortPoint SPortPoint::FromGlobal(const AbstractView* view, const SPoint& global) {
  return FromPort(view, Required(view).GlobalToPortPoint(global));
}

SLocalPoint SPortPoint::GetLocal() const {
  return SLocalPoint(view_, view_->PortToLocalPoint(point_));
}

SLocalPoint::SLocalPoint(const AbstractView* view, const SPoint& local)
    : point_(local), view_(&Required(view)) {}

SLocalPoint SLocalPoint::FromGlobal(const AbstractView* view, const SPoint& global) {
  return SPortPoint::FromGlobal(view, global).GetLocal();
}
