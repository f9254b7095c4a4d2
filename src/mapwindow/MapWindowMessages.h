// The messages of the map window's pane and buttons. The numbers are those
// the window templates give the controls; the comment after a name says what
// the message's parameter points at (nothing: no parameter). The navigation
// buttons send the views' own messages (views/ViewMessages.h).
#pragma once

#include "framework/commanders/Commands.h"

// Broadcast by the map pane as it becomes and stops being the keyboard target.
constexpr MessageT msg_BecameTarget = 1211;
constexpr MessageT msg_StoppedBeingTarget = 1212;
// What the window hears from its pane and buttons.
constexpr MessageT msg_ScaleChosen = 3002;     // std::int32_t: the scale
constexpr MessageT msg_Cleanup = 3036;         // std::int32_t: the clean-up menu's item
constexpr MessageT msg_DraggedToTrash = 3040;  // Node: the dragged note
// The "+" button: a new note next to the selection, as Return makes one.
constexpr MessageT msg_NewNote = 3041;
