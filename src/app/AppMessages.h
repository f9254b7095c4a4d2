// The messages of the start screen, the tutorials' window and the
// application. The numbers are those the windows give their controls.
#pragma once

#include "framework/commanders/Commands.h"

// Broadcast before a document is opened or made: the start screen closes.
constexpr MessageT msg_DismissStartScreen = 4040;

// The start screen's buttons, and the dialog's results.
constexpr MessageT msg_Quit = 1;
constexpr MessageT msg_AsPreferred = 100;
constexpr MessageT msg_Tutorial = 101;
constexpr MessageT msg_Choose = 103;
constexpr MessageT msg_LastDocument = 104;
constexpr MessageT msg_DontShowAgain = 200;
constexpr MessageT msg_ExperiencedUsers = 500;
constexpr MessageT msg_WhatsNew = 501;

// The tutorial window's Next button.
constexpr MessageT msg_NextStep = 10;

// The tip window's box that turns the tip of the day off.
constexpr MessageT msg_NoDailyTip = 3019;
