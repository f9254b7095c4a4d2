// The commands the map window adds to those of every view: its picture, the
// expansion of notes across and down, and the border styles, widths and
// patterns of the selected notes (which the outline offers too). Documents
// and window templates store these numbers, so they never change.
#pragma once

#include "views/ViewCommands.h"

constexpr CommandT cmd_CopyMapImage = 1080;
constexpr CommandT cmd_ExpandHorizontal = 1520;
constexpr CommandT cmd_ExpandVertical = 1521;

constexpr CommandT cmd_BorderAutomatic = 1522;
constexpr CommandT cmd_BorderRaised = 1523;
constexpr CommandT cmd_BorderPlain = 1524;
constexpr CommandT cmd_BorderNone = 1525;
constexpr CommandT cmd_BorderInherited = 1526;
constexpr CommandT cmd_BorderWidth1 = 1530;
constexpr CommandT cmd_BorderWidth2 = 1531;
constexpr CommandT cmd_BorderWidth4 = 1532;
constexpr CommandT cmd_PatternInherited = 1540;
constexpr CommandT cmd_PatternNone = 1541;
constexpr CommandT cmd_PatternLines = 1542;
constexpr CommandT cmd_PatternGradient = 1543;
constexpr CommandT cmd_PatternDiagonal = 1544;
constexpr CommandT cmd_PatternCylinder = 1545;
constexpr CommandT cmd_PatternRadial = 1546;

// Items that carry a submenu: enabled so that their submenu opens.
constexpr CommandT cmd_BorderColorSubmenu = 202;
constexpr CommandT cmd_MenuBarSubmenu = 203;
constexpr CommandT cmd_BadgeSubmenu = 205;
constexpr CommandT cmd_ShapeSubmenu = 206;
constexpr CommandT cmd_FillSubmenu = 211;
