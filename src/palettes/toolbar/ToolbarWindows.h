// The toolbar windows by number: the three kinds of the general toolbar and
// the program's own, each a strip of buttons in a floating window.
#pragma once

#include "framework/commanders/Commands.h"

class ToolbarWindows {
 public:
  // Not 205, the number of the Similar Notes window.
  static constexpr ResIDT kLargeToolbar = 1205;
  static constexpr ResIDT kSmallToolbar = 206;
  // Not 211, the number of the note text window.
  static constexpr ResIDT kMediumToolbar = 1211;
  static constexpr ResIDT kTovraToolbar = 243;

  // Registers the four windows (the tunnel classes must be registered too).
  static void Register();
};
