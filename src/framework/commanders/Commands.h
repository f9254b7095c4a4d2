// The numbers that travel through the framework: command numbers of menu items
// and key equivalents, message numbers of broadcasters and attachments, and the
// resource numbers that menus, windows and string lists are registered under.
#pragma once

#include <cstdint>
#include <limits>

using CommandT = std::int32_t;
using MessageT = std::int32_t;
using ResIDT = std::int16_t;

// Commands the framework itself knows.
constexpr CommandT cmd_Nothing = 0;
// An item given this command has its menu's synthetic command for its place,
// as an item without a command has.
constexpr CommandT cmd_UseMenuItem = -1;
constexpr CommandT cmd_About = 1;
constexpr CommandT cmd_New = 2;
constexpr CommandT cmd_Open = 3;
constexpr CommandT cmd_Close = 4;
constexpr CommandT cmd_Save = 5;
constexpr CommandT cmd_SaveAs = 6;
constexpr CommandT cmd_Revert = 7;
constexpr CommandT cmd_PageSetup = 8;
constexpr CommandT cmd_Print = 9;
constexpr CommandT cmd_Quit = 10;
constexpr CommandT cmd_Undo = 11;
constexpr CommandT cmd_Cut = 12;
constexpr CommandT cmd_Copy = 13;
constexpr CommandT cmd_Paste = 14;
constexpr CommandT cmd_Clear = 15;
constexpr CommandT cmd_SelectAll = 16;
constexpr CommandT cmd_Preferences = 27;
constexpr CommandT cmd_Redo = 28;
// The four-character form of Redo that some menus carry.
constexpr CommandT cmd_RedoFourChar = ('r' << 24) | ('e' << 16) | ('D' << 8) | 'O';

// No message: what a modal dialog's loop answers while nothing happened.
constexpr MessageT msg_Nothing = 0;
// The messages of a dialog's OK and Cancel buttons.
constexpr MessageT msg_OK = 900;
constexpr MessageT msg_Cancel = 901;

// Messages that hosts send to their attachments.
constexpr MessageT msg_DrawOrPrint = 810;
constexpr MessageT msg_Click = 812;
constexpr MessageT msg_KeyPress = 814;
constexpr MessageT msg_CommandStatus = 815;
constexpr MessageT msg_PostAction = 816;
// An attachment made for this message hears every message of its host. No
// command can have this number: it would stand for menu 32768.
constexpr MessageT msg_AnyMessage = std::numeric_limits<MessageT>::min();

// Check mark of a menu item (the mark character the menus of this program use).
constexpr std::uint16_t kCheckMark = 18;
