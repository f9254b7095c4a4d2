// The commands of the application's style and colour menus, which the
// views translate into text sizes and colours. Documents and window
// templates store these numbers, so they never change.
#pragma once

#include "framework/commanders/Commands.h"

// Text sizes in points.
constexpr CommandT cmd_Size9 = 1022;
constexpr CommandT cmd_Size10 = 1023;
constexpr CommandT cmd_Size12 = 1024;
constexpr CommandT cmd_Size14 = 1025;
constexpr CommandT cmd_Size16 = 1262;
constexpr CommandT cmd_Size18 = 1026;
constexpr CommandT cmd_Size24 = 1027;
constexpr CommandT cmd_Size36 = 1028;
constexpr CommandT cmd_Size48 = 1263;
// A size the user types.
constexpr CommandT cmd_OtherSize = 1059;

// The colour menu's own colour, then its fixed colours in menu order.
constexpr CommandT cmd_NormalColor = 1030;
constexpr CommandT cmd_Blue = 1031;
constexpr CommandT cmd_Cyan = 1032;
constexpr CommandT cmd_Green = 1033;
constexpr CommandT cmd_Magenta = 1034;
constexpr CommandT cmd_Red = 1035;
constexpr CommandT cmd_Yellow = 1036;
constexpr CommandT cmd_FirstColor = cmd_Blue;
constexpr CommandT cmd_LastColor = cmd_Yellow;

// The style menu's Color item: enabled so that the colour submenu opens.
constexpr CommandT cmd_ColorSubmenu = 134;
