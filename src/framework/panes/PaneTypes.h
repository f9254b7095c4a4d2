// The numbers and records that panes, views and windows are made from: the
// pane ID by which code finds a pane in its window, the four-character class
// ID under which the class registrar knows a class, and the descriptions a
// builder fills in for each pane, view and window it makes.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Failure.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"

class LView;

using PaneIDT = std::int32_t;
using ClassIDT = FourCharCode;

// The ID of a pane that code never looks for; FindPaneByID finds no pane by it.
constexpr PaneIDT kNoPaneID = 0;

// Which edges of a pane follow the same edges of its super view when the super
// view's frame changes size: a bound right edge keeps its distance from the
// super view's right edge, and so on.
struct SBooleanRect {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
};

// What every pane is made with.
struct SPaneInfo {
  PaneIDT paneID = kNoPaneID;
  // In the super view's local (image) coordinates; in port coordinates for a
  // pane without a super view.
  SRect frame;
  bool visible = true;
  bool enabled = true;
  SBooleanRect bindings;
  // The view the pane goes into (null: none yet).
  LView* superView = nullptr;
};

// What a view adds: the size of its image and where the image is scrolled to.
struct SViewInfo {
  // Zero or negative: the image is the size of the frame.
  std::int32_t imageWidth = 0;
  std::int32_t imageHeight = 0;
  // The image point at the top left of the frame.
  SPoint scrollPosition;
  // One step of scrolling (an arrow of a scroll bar), in pixels.
  SPoint scrollUnit{1, 1};
  // Scrolls the image back when a larger frame would reveal beyond its end.
  bool reconcileOverhang = false;
};

// What a window is made with. The bounds are those of its content area in
// global (screen) coordinates.
struct SWindowInfo {
  // Regular windows hold documents and views; floating windows (palettes)
  // stay above them; modal windows (dialogs) hold up the rest of the program.
  enum class Layer { kRegular, kFloating, kModal };

  PaneIDT paneID = kNoPaneID;
  std::string title;
  SRect bounds{0, 0, 400, 300};
  Layer layer = Layer::kRegular;
  bool closeBox = true;
  bool resizable = true;
  // Shown once the window is built; otherwise it stays hidden until shown.
  bool visible = false;
  // Placed at the middle of the main screen's available area rather than at
  // the bounds' top left.
  bool centred = false;
  // The smallest content size the user may resize the window to.
  std::int32_t minimumWidth = 100;
  std::int32_t minimumHeight = 60;
  // For dialog boxes: the buttons that Return or Enter, and Escape or
  // Command-period, click.
  PaneIDT defaultButton = kNoPaneID;
  PaneIDT cancelButton = kNoPaneID;
};
