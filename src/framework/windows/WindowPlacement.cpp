#include "framework/windows/WindowPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "framework/windows/LWindow.h"
#include "framework/windows/UDesktop.h"
#include "framework/windows/Window.h"

namespace {

// A corner this near another counts as the same place: the window would hide
// the other's title.
bool Near(SPoint a, SPoint b) {
  return std::abs(a.h - b.h) < WindowPlacement::kStep / 2 && std::abs(a.v - b.v) < WindowPlacement::kStep / 2;
}

bool Taken(SPoint corner, const std::vector<SPoint>& openCorners) {
  return std::any_of(openCorners.begin(), openCorners.end(), [corner](SPoint open) { return Near(corner, open); });
}

// The window below every rectangle it or its title bar (which the bounds
// leave out) overlaps; moving down may meet another, so as many passes as
// there are rectangles.
void BelowKeptClear(SRect& bounds, const std::vector<SRect>& keepClear) {
  for (std::size_t pass = 0; pass < keepClear.size(); ++pass) {
    for (const SRect& kept : keepClear) {
      SRect withTitle = bounds;
      withTitle.SetTop(bounds.Top() - WindowPlacement::kClearance);
      if (withTitle.Overlaps(kept)) bounds.Offset(0, kept.Bottom() + WindowPlacement::kClearance - bounds.Top());
    }
  }
}

// A window reaching below the usable area is made shorter, not moved up onto
// what it was stepped away from.
void FitFoot(SRect& bounds, const SRect& available) {
  if (available.IsEmpty() || bounds.Bottom() <= available.Bottom()) return;
  bounds.SetBottom(std::max(available.Bottom(), bounds.Top() + WindowPlacement::kShortest));
}

std::set<const LWindow*>& KeptClear() {
  static std::set<const LWindow*> windows;
  return windows;
}

// The content bounds and the whole window, its menu bar included.
SRect StructureOf(const LWindow& window) {
  SRect bounds;
  window.GetGlobalBounds(bounds);
  bounds.SetTop(bounds.Top() - window.GetMenuBarHeight());
  return bounds;
}

}  // namespace

SRect WindowPlacement::Place(SRect bounds, const SRect& available, const std::vector<SRect>& keepClear,
                             const std::vector<SPoint>& openCorners) {
  BelowKeptClear(bounds, keepClear);
  const SRect first = bounds;
  while (Taken(bounds.TopLeft(), openCorners)) {
    bounds.Offset(kStep, kStep);
    const bool offScreen = !available.IsEmpty() && (bounds.Right() > available.Right() ||
                                                    bounds.Top() + kShortest > available.Bottom());
    if (offScreen) {
      bounds = first;
      break;
    }
  }
  FitFoot(bounds, available);
  return bounds;
}

void WindowPlacement::PlaceNew(LWindow& window) {
  if (window.GetLayer() != SWindowInfo::Layer::kRegular) return;
  std::vector<SRect> keepClear;
  std::vector<SPoint> openCorners;
  for (const LWindow* other : UDesktop::GetWindows()) {
    if (other == &window || !other->IsVisible()) continue;
    if (KeptClear().count(other) != 0) {
      keepClear.push_back(other->GetStructureRect());
    } else if (other->GetLayer() == SWindowInfo::Layer::kRegular) {
      openCorners.push_back(StructureOf(*other).TopLeft());
    }
  }
  const SRect structure = StructureOf(window);
  const SRect placed = Place(structure, Window::AvailableBounds(structure), keepClear, openCorners);
  if (placed == structure) return;
  window.DoSetBounds(SRect(placed.Left(), placed.Top() + window.GetMenuBarHeight(), placed.Right(), placed.Bottom()));
}

void WindowPlacement::MoveClear(LWindow& window) {
  std::vector<SRect> keepClear;
  for (const LWindow* other : UDesktop::GetWindows()) {
    if (other != &window && other->IsVisible() && KeptClear().count(other) != 0) {
      keepClear.push_back(other->GetStructureRect());
    }
  }
  const SRect structure = StructureOf(window);
  SRect placed = structure;
  BelowKeptClear(placed, keepClear);
  FitFoot(placed, Window::AvailableBounds(structure));
  if (placed == structure) return;
  window.DoSetBounds(SRect(placed.Left(), placed.Top() + window.GetMenuBarHeight(), placed.Right(), placed.Bottom()));
}

void WindowPlacement::KeepClear(const LWindow* window, bool keep) {
  if (keep) {
    KeptClear().insert(window);
  } else {
    KeptClear().erase(window);
  }
}
