// The messages of the note text window's panes and controls: the sidebar's
// buttons and pop-ups, the title strip, the drop buttons and the in-place
// value editor of the attribute tables. The numbers are those the window
// templates give the controls; the comment after a name says what the
// message's parameter points at (nothing: no parameter). The name editor's
// own messages are with the views (views/ViewMessages.h).
#pragma once

#include "framework/commanders/Commands.h"
#include "views/ViewMessages.h"

// The sidebar's controls.
constexpr MessageT msg_PrototypeChosen = 50;
constexpr MessageT msg_ShowInfo = 51;
constexpr MessageT msg_ToolChosen = 61;  // std::int32_t: the tool pop-up's item
constexpr MessageT msg_ToggleSidebar = 79;
constexpr MessageT msg_CategoryChosen = 80;
constexpr MessageT msg_AttributeToggle = 83;
constexpr MessageT msg_LinkMenu = 4005;  // std::int32_t: the links menu's item
constexpr MessageT msg_LinkDrag = 4006;
constexpr MessageT msg_EditTable = 4011;
constexpr MessageT msg_ViewInBrowser = 4012;
// A file dropped on a file button.
constexpr MessageT msg_FileDropped = 3044;  // SFile: the dropped file

// What the name editor reports beside those it shares with the map pane's.
constexpr MessageT msg_Edited = 4019;  // the text changed
constexpr MessageT msg_Return = 4020;  // after msg_EditEnded
// The title strip's edit ended with Return; heard from the strip's own listeners.
constexpr MessageT msg_ReturnAfterEdit = 4021;  // std::string: the edited name
constexpr MessageT msg_Backspace = 4022;        // in a non-empty text; it then deletes

// The in-place value editor of an attribute table. Its field reports typing
// with the number the name editor gives Return: the two never share a listener.
constexpr MessageT msg_ValueCommitted =
    1215;  // the editor (InPlaceValueEditor or PInPlaceHostView)
constexpr MessageT msg_ValueViewInBrowser = 1260;
constexpr MessageT msg_ValueTyped = 4020;
