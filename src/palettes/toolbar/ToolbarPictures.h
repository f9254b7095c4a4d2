// The pictures of the toolbar's buttons by number: each is the title and
// standard icon a button shows for it.
#pragma once

#include <string>

#include "framework/commanders/Commands.h"

class LBevelButton;

class ToolbarPictures {
 public:
  // The title of the picture; empty for an unknown number.
  static std::string Title(ResIDT picture);
  // Shows the picture on the button (an unknown number leaves it as it is).
  static void Show(LBevelButton& button, ResIDT picture);
};
