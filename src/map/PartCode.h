// The part codes of a drawn note: the small integers that hit tests answer and
// the map pane's clicks, cursors and menus act on. Every view kind's drawing
// policy uses the same numbering.
#pragma once

namespace PartCode {
constexpr int kNothing = 0;
constexpr int kTitle = 1;
constexpr int kBody = 2;
constexpr int kBackground = 3;
constexpr int kExpandWidget = 4;
constexpr int kEdge = 8;
constexpr int kLinkWidget = 9;
constexpr int kLockWidget = 12;
constexpr int kStickyWidget = 13;
constexpr int kPrototypeTab = 14;
constexpr int kBadge = 17;
constexpr int kTitleBarEdge = 19;
constexpr int kLeafWidget = 20;
constexpr int kLeafShapeWidget = 21;
constexpr int kLeafDirectionWidget = 22;
constexpr int kCheckbox = 23;
constexpr int kColumnCell = 24;
// Resize handle i (1 to 8, clockwise from the top-left) is kFirstHandle + i - 1.
constexpr int kFirstHandle = 101;
constexpr int kLastHandle = 108;
constexpr int kFirstBandLabel = 200;
}  // namespace PartCode
