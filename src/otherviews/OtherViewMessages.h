// The messages of the Explorer's strip of controls. The numbers are those the
// window template gives the controls. Its up button sends the views' own
// msg_ExpandView, and the outline and chart hear the views' navigation
// buttons (views/ViewMessages.h).
#pragma once

#include "framework/commanders/Commands.h"

constexpr MessageT msg_FormChosen = 3043;  // std::int32_t: the form pop-up's item
constexpr MessageT msg_Split = 3999;
