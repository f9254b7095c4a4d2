// The navigation buttons of the chart and outline windows: their messages go
// to the window's command policy.
#pragma once

#include "framework/commanders/Commands.h"

class HypertextView;

namespace ViewButtons {

// 6 left, 7 down, 8 and 3004 right, 9 up; false for any other message.
bool Navigate(MessageT message, HypertextView& view);

}  // namespace ViewButtons
