// The commands the outline adds to those of every view and the map: its
// checkboxes, its columns, and indenting and outdenting notes. Documents and
// window templates store these numbers, so they never change.
#pragma once

#include "mapwindow/MapCommands.h"

constexpr CommandT cmd_Checkboxes = 1575;
constexpr CommandT cmd_ColumnsShown = 1576;
constexpr CommandT cmd_Indent = 1577;
constexpr CommandT cmd_Outdent = 1578;
