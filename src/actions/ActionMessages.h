// The messages of the creation forms' panes. The comment after a name says
// what the message's parameter points at.
#pragma once

#include "framework/commanders/Commands.h"

// A query pane's value field changed; its condition changed.
constexpr MessageT msg_QueryValueChanged = 4008;      // QueryPane: the pane
constexpr MessageT msg_QueryConditionChanged = 4009;  // QueryPane: the pane
