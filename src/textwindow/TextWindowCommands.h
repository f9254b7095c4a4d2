// The commands the note text window adds to those of every view: importing
// a movie, finding again, its sidebar and the font panel. Documents and
// window templates store these numbers, so they never change.
#pragma once

#include "foundation/core/Failure.h"
#include "views/ViewCommands.h"

constexpr CommandT cmd_ImportMovie = 1063;
constexpr CommandT cmd_FindAgain = 1070;
constexpr CommandT cmd_ToggleSidebar = 1553;
constexpr CommandT cmd_ShowFontPanel = CommandT(MakeFourCharCode("shfp"));
