/*
 * Keeps the press on a note that may become a request to edit it, with the time at which editing
 * is due, and answers whether the mouse has strayed, the time has come or the button is still
 * held.
 */
#include "views/map/EditRequest.h"

#include "foundation/seams/SMouse.h"
#include "foundation/seams/SMouseImpl.h"
#include "foundation/time/STime.h"
#include "map/DrawingPolicy.h"
#include "views/map/SEvent.h"

namespace {

// Moving this far from the press (half-open) cancels an edit request.
constexpr int kEditSlop = 2;

}  // namespace

MapPane::EditRequest::EditRequest(MapPane* pane, Node* note, int column,
                                  const std::string& attribute, const SEvent& press)
    : due_(STime::Ticks() + DelayTime(pane)),
      taken_(press.GetMac().when),
      pressed_(press.GetMac().desktopWhen),
      wherePort_(press.WherePort()),
      note_(note),
      where_(press.Where()),
      column_(column),
      attribute_(attribute) {}

std::uint32_t MapPane::EditRequest::DelayTime(const MapPane* pane) {
  const DrawingPolicy* policy = pane != nullptr ? pane->GetDrawingPolicy() : nullptr;
  // Even without a policy the wait lasts the double-click time, which leaves room for a second
  // click.
  return std::uint32_t(policy != nullptr ? policy->EditDelay() : 0) + SMouse::DoubleClickTime();
}

bool MapPane::EditRequest::HasMoved(const SPoint& local) const {
  return SMouse::MovedFrom(where_, local, kEditSlop);
}

bool MapPane::EditRequest::IsDue() const {
  // The signed difference survives the tick counter wrapping: due at 5, a count of 0xFFFFFFFE
  // gives -7, not yet due.
  return std::int32_t(STime::Ticks() - due_) >= 0;
}

bool MapPane::EditRequest::IsHeld(SPoint& port) const {
  return SMouse::Impl().JudgePress(wherePort_, pressed_, due_ - taken_, port) ==
         SMouseImpl::PressEnd::kHeld;
}
