// The navigation buttons of the outline and chart windows: their messages go
// to the window's command policy, turned a quarter.
#pragma once

#include "framework/commanders/Commands.h"
#include "views/ViewMessages.h"

class HypertextView;

namespace ViewButtons {

// The map's up, right, down and left buttons go left, down, right and up;
// false for any other message.
bool Navigate(MessageT message, HypertextView& view);

}  // namespace ViewButtons
