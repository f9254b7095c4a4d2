// The messages of the palettes' controls and lists and of the toolbar. The
// numbers are those the window templates give the controls; the comment
// after a name says what the message's parameter points at (nothing: no
// parameter). Unrelated controls of different palettes may share a number:
// each meaning has its name. The toolbar also sends the views' own messages
// (views/ViewMessages.h), which the front view hears.
#pragma once

#include "framework/commanders/Commands.h"
#include "textwindow/TextWindowMessages.h"

// The toolbar's buttons and tunnels.
constexpr MessageT msg_ToolbarTextChanged = 4;
constexpr MessageT msg_ToolbarBack = 5;
constexpr MessageT msg_CreateOn = 1020;
constexpr MessageT msg_CreateOff = 1021;
constexpr MessageT msg_ZoomTool = 1024;
constexpr MessageT msg_TunnelClicked = 1026;
constexpr MessageT msg_WebTunnelClicked = 1216;
constexpr MessageT msg_TunnelFilled = 1217;  // PaneIDT: the filled tunnel's pane
constexpr MessageT msg_YesButton = 1300;
constexpr MessageT msg_NoButton = 1301;
constexpr MessageT msg_MarqueeOn = 2000;
constexpr MessageT msg_AgentButton = 2001;
constexpr MessageT msg_AdornmentButton = 2002;
constexpr MessageT msg_ShiftClick = 3010;  // unsigned char: 1 with Shift down, else 0

// Lists of notes: a double click, a changed selection.
constexpr MessageT msg_ListOpened = 1001;    // the find results, the similar notes
constexpr MessageT msg_LocateChosen = 3015;  // the located notes, a path's notes
constexpr MessageT msg_RowsChosen = 3016;
constexpr MessageT msg_HistoryOpened = 3006;
constexpr MessageT msg_LinkDoubleClick = 3013;
constexpr MessageT msg_LinkSelectionChanged = 3014;

// The palettes' buttons and fields.
constexpr MessageT msg_LynxButton = 1;
constexpr MessageT msg_AttributeNameChanged = 3;
constexpr MessageT msg_AttributeTypeChanged = 4;
constexpr MessageT msg_EditChosen = 66;
constexpr MessageT msg_TabChosen = 100;  // the tab control's value names the tab
constexpr MessageT msg_UpdateNow = 102;
constexpr MessageT msg_ClearHistory = 3026;
constexpr MessageT msg_Rewind = 3030;
constexpr MessageT msg_AssignKeyword = 3031;
constexpr MessageT msg_RemoveKeyword = 3032;
constexpr MessageT msg_CreateKeyword = 3033;
constexpr MessageT msg_KeywordEntryChanged = 3034;
constexpr MessageT msg_AllKeywordsChosen = 3038;
constexpr MessageT msg_NoteKeywordsChosen = 3039;
constexpr MessageT msg_DeleteLocated = 3040;
constexpr MessageT msg_PathChosen = 3041;
constexpr MessageT msg_RenamePath = 3042;
constexpr MessageT msg_UseDefault = 4007;

// What the attribute palette broadcasts to its panels.
constexpr MessageT msg_Typeahead = 3045;
constexpr MessageT msg_ScrollDown = 3046;
constexpr MessageT msg_ScrollUp = 3047;

// The Info window's attribute table and buttons.
constexpr MessageT msg_TableDoubleClick = 4000;
constexpr MessageT msg_NewAttribute = 4001;
constexpr MessageT msg_DeleteButton = 4002;
constexpr MessageT msg_TableClick = 4003;
constexpr MessageT msg_EditButton = 4004;
