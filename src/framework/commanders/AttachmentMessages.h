// The messages hosts send their attachments beyond those of Commands.h: the
// host messages of the earlier framework that no host here sends (attachments
// that list the host messages still let them through), and what a pane tells
// its hint attachment of the mouse. The comment after a name says what the
// message's parameter points at (nothing: no parameter).
#pragma once

#include "framework/commanders/Commands.h"

constexpr MessageT msg_Event = 811;
constexpr MessageT msg_AdjustCursor = 813;

constexpr MessageT msg_MouseEntered = 950;  // SPoint: the mouse's port point
constexpr MessageT msg_MouseWithin = 951;   // SPoint: the mouse's port point
constexpr MessageT msg_MouseLeft = 952;
