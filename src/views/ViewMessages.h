// The messages every view hears from its panes, buttons and the toolbar, and
// those the panes of this library broadcast. The numbers are those the window
// templates and the toolbar send; the comment after a name says what the
// message's parameter points at (nothing: no parameter).
#pragma once

#include "foundation/core/Failure.h"
#include "framework/commanders/Commands.h"

// The navigation buttons, named by the map's directions (the outline and chart
// turn them to theirs).
constexpr MessageT msg_GoUp = 6;
constexpr MessageT msg_GoRight = 7;
constexpr MessageT msg_GoDown = 8;
constexpr MessageT msg_GoLeft = 9;
constexpr MessageT msg_GoDownAlternative = 3004;
constexpr MessageT msg_OpenView = 10;

// Following links and going back.
constexpr MessageT msg_FollowTextLink = 1000;  // std::int32_t: the link's text offset
constexpr MessageT msg_FollowWord = 1001;      // std::string: the clicked word or named link
constexpr MessageT msg_GoBack = 1002;
constexpr MessageT msg_BrowseLinks = 1006;
constexpr MessageT msg_GoToFirstNote = 1007;
constexpr MessageT msg_FollowLink = 1012;  // const Link: the chosen link
constexpr MessageT msg_Navigate = 1049;

// The toolbar's tools and buttons.
constexpr MessageT msg_NoteTool = 1022;
constexpr MessageT msg_LinkTool = 1025;
constexpr MessageT msg_NoteToolAlternative = 1027;
constexpr MessageT msg_Magnify = 1040;
constexpr MessageT msg_Shrink = 1041;
constexpr MessageT msg_MakeAgent = 1207;
constexpr MessageT msg_MakeAdornment = 1208;
constexpr MessageT msg_ToolbarHidden = 1213;
constexpr MessageT msg_ToolbarShown = 1214;

// Broadcast as a view is destroyed: listeners drop it.
constexpr MessageT msg_ViewDestroyed = 1209;  // HypertextView: the view

// A note's panes and buttons.
constexpr MessageT msg_OpenText = 3000;   // Node: open its text window
constexpr MessageT msg_GoTo = 3003;       // Node: show it
constexpr MessageT msg_GoInside = 3007;   // Node: go inside it
constexpr MessageT msg_TextChanged = 3008;
constexpr MessageT msg_SoundMenu = 3020;  // std::int32_t: the sound menu's item
constexpr MessageT msg_SoundDropped = 3022;  // const USound: the dropped sound
constexpr MessageT msg_ScriptMenu = 3024;    // std::int32_t: the script menu's item
// A script dropped on a script button, that the view takes over.
constexpr MessageT msg_ScriptDropped = 3025;  // std::unique_ptr<CAppleScript>
constexpr MessageT msg_SetScale = 3029;       // std::int32_t: the scale
constexpr MessageT msg_ExpandView = 3037;
constexpr MessageT msg_FileMenu = 3045;  // std::int32_t: the file menu's item

// What the in-place name editor broadcasts (no parameter unless said).
// Return, Escape, Backspace when empty, lost keyboard; the title strip of a
// text window relays it with the edited name (std::string).
constexpr MessageT msg_EditEnded = 4013;
constexpr MessageT msg_ShiftReturn = 4014;
constexpr MessageT msg_Tab = 4015;
constexpr MessageT msg_Enter = 4016;
constexpr MessageT msg_Grew = 4017;  // one more line
constexpr MessageT msg_ShiftTab = 4018;
constexpr MessageT msg_DownAtEnd = 4023;
constexpr MessageT msg_UpAtStart = 4024;
constexpr MessageT msg_ControlReturn = 4025;  // std::int32_t: the selection's start

// The roadmap's lists: a double click, a changed selection.
constexpr MessageT msg_InboundChosen = 3011;     // NodeList: the list
constexpr MessageT msg_OutboundChosen = 3012;    // NodeList: the list
constexpr MessageT msg_InboundSelected = 3027;   // NodeList: the list
constexpr MessageT msg_OutboundSelected = 3028;  // NodeList: the list

// Broadcast after the user changed a styled text pane's text.
constexpr MessageT msg_StyledTextChanged = MessageT(MakeFourCharCode("TVCH"));  // WTextView: the pane
