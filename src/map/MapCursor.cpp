/*
 * Turns the state of the mouse and keys, and the part of a note under the point, into one call on
 * the platform's cursor object. The two Over methods decide by the first test that holds, so the
 * order of their tests is the rule for which mode wins. Drag instead goes by where a dragged note
 * would land.
 */
#include "map/MapCursor.h"

#include "foundation/core/Platform.h"
#include "foundation/drawing/MapCursorImpl.h"
#include "map/MapItem.h"

namespace {

// Part codes of a drawn note that choose their own cursor.
constexpr int kBodyPart = 2;
constexpr int kWidgetPart = 4;
constexpr int kPrototypeTab = 14;
constexpr int kTitleBarEdge = 19;
constexpr int kLeafWidget = 20;
constexpr int kLeafShapeWidget = 21;
constexpr int kLeafDirectionWidget = 22;
constexpr int kFirstResizeHandle = 100;
constexpr int kUpDownHandle = 2;
// Drag kinds: where a dragged note would land.
constexpr int kDropBefore = 5;
constexpr int kDropAfter = 6;
constexpr int kDropInto = 7;
constexpr int kDropBeforeInList = 15;
constexpr int kDropAfterInList = 16;

}  // namespace

MapCursor::MapCursor() : impl_(Platform::MapCursorHelper()) {}

MapCursor::~MapCursor() = default;

void MapCursor::OverBackground(bool createMode, bool menuKey, bool marquee, bool canScroll) {
  if (createMode) {
    Create();
  } else if (marquee) {
    Cross();
  } else if (canScroll) {
    Hand(menuKey);
  } else {
    Arrow(menuKey);
  }
}

void MapCursor::OverItem(const MapItem& item, bool createMode, bool menuKey, bool marquee,
                         bool locked) {
  const int part = item.part;
  if (createMode) return Create();
  // Tested before the handles, so a marquee hides the resize cursors. A widget is let through to
  // the tests below, which give it the hand on a locked note and the arrow otherwise.
  if (marquee && part != kWidgetPart) return locked ? Cross() : Hand(menuKey);
  // Resize handles come before the lock: a locked note still shows them.
  if (part > kFirstResizeHandle) return Resize(part - kFirstResizeHandle);
  if (locked) return Hand(menuKey);
  switch (part) {
    case kPrototypeTab:
      return Arrow(menuKey);
    case kTitleBarEdge:
    case kLeafWidget:
      return Resize(kUpDownHandle);
    case kLeafShapeWidget:
      return Cross();
    case kLeafDirectionWidget:
      return Arrow();
    case kBodyPart:
      // A container shown at the viewed level gets the hand over its body; a container nested in
      // another gets the arrow, like a plain note.
      return item.IsContainer() && !item.IsInside() ? Hand(menuKey) : Arrow(menuKey);
    default:
      return Arrow(menuKey);
  }
}

void MapCursor::Hand(bool menu) {
  menu ? GrabbyHandWithMenu() : GrabbyHand();
}

void MapCursor::Arrow(bool menu) {
  menu ? ArrowWithMenu() : Arrow();
}

void MapCursor::AddURL() {
  impl_->AddURL();
}

void MapCursor::GrabbyHandWithMenu() {
  impl_->GrabbyHandWithMenu();
}

void MapCursor::GrabbyHand() {
  impl_->GrabbyHand();
}

void MapCursor::Grab() {
  impl_->Grab();
}

void MapCursor::Arrow() {
  impl_->Arrow();
}

void MapCursor::ArrowWithMenu() {
  impl_->ArrowWithMenu();
}

void MapCursor::Resize(int handle) {
  impl_->Resize(handle);
}

void MapCursor::Create() {
  impl_->Create();
}

void MapCursor::Cross() {
  impl_->Cross();
}

void MapCursor::Drag(int kind) {
  switch (kind) {
    case kDropBefore:
    case kDropBeforeInList:
      return impl_->AddBefore();
    case kDropAfter:
    case kDropAfterInList:
      return impl_->AddAfter();
    case kDropInto:
      return impl_->AddChild();
    default:
      return impl_->Arrow();
  }
}

void MapCursor::Poof() {
  impl_->Poof();
}
