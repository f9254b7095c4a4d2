// The commands every view window handles (its notes, its place, its zoom and
// the wheel), the note text pane's commands, and the commands of the items
// that carry a submenu. The document's own commands are in
// document/DocumentCommands.h. Documents and window templates store these
// numbers, so they never change.
#pragma once

#include "document/DocumentCommands.h"
#include "foundation/core/Failure.h"

// Reading and moving about.
constexpr CommandT cmd_Backup = 1002;
constexpr CommandT cmd_ZoomIn = 1040;
constexpr CommandT cmd_ZoomOut = 1041;
constexpr CommandT cmd_Navigate = 1049;
constexpr CommandT cmd_GetInfo = 1052;
constexpr CommandT cmd_Links = 1053;
constexpr CommandT cmd_GoUp = 1072;
constexpr CommandT cmd_GoToOriginal = 1205;
constexpr CommandT cmd_ExpandView = 1206;
constexpr CommandT cmd_Hoist = 1232;
constexpr CommandT cmd_Unhoist = 1233;
// Views this program does not have: the multi-maps of variants 0 to 3.
constexpr CommandT cmd_FirstMultiMap = 5000;
constexpr CommandT cmd_LastMultiMap = 5003;
constexpr CommandT cmd_Timeline = 5006;
// The Iris of the selected note's original, as typing Control-E twice opens it.
constexpr CommandT cmd_Iris = 5007;

// The wheel; the parameter points at the 32-bit delta.
constexpr CommandT cmd_Wheel = 1223;
constexpr CommandT cmd_WheelShift = 1228;
constexpr CommandT cmd_WheelHorizontal = 1234;
constexpr CommandT cmd_WheelHorizontalShift = 1235;

// Notes made, moved and changed.
constexpr CommandT cmd_Rename = 1042;
// Promote or demote the note given as the parameter, else the target.
constexpr CommandT cmd_PromoteChildrenOf = 1065;
constexpr CommandT cmd_DemoteSiblingsOf = 1066;
constexpr CommandT cmd_Duplicate = 1048;
constexpr CommandT cmd_Explode = 1077;
constexpr CommandT cmd_NewLink = 1073;
constexpr CommandT cmd_NewAgentHere = 1207;
// An adornment in a map, a separator in an outline.
constexpr CommandT cmd_NewAdornmentHere = 1208;
constexpr CommandT cmd_NewNoteHere = 1210;
constexpr CommandT cmd_PastePictureHere = 1218;
constexpr CommandT cmd_AlignLeft = 1220;
constexpr CommandT cmd_AlignCenter = 1221;
constexpr CommandT cmd_AlignRight = 1222;
constexpr CommandT cmd_Lock = 1231;
constexpr CommandT cmd_MakeAlias = 1500;
constexpr CommandT cmd_MoveUp = 1201;
constexpr CommandT cmd_MoveDown = 1202;
constexpr CommandT cmd_MoveToTop = 1242;
constexpr CommandT cmd_MoveToBottom = 1243;
constexpr CommandT cmd_ExpandNodes = 1203;
constexpr CommandT cmd_CollapseNodes = 1204;
constexpr CommandT cmd_ExpandAll = 1244;
constexpr CommandT cmd_EditInPlace = 1246;
// The note tool, and its form that makes a child of the note.
constexpr CommandT cmd_NoteTool = 1250;
constexpr CommandT cmd_NoteToolChild = 1251;

// The weblog.
constexpr CommandT cmd_PostToWeblog = 1225;
constexpr CommandT cmd_RecentPosts = 1226;

// The font panel's choice; the parameter is its FontPanelData.
constexpr CommandT cmd_FontPanelSelection = 1241;

// Text: faces, justification and the text pane's edits.
constexpr CommandT cmd_Plain = 401;
constexpr CommandT cmd_Bold = 402;
constexpr CommandT cmd_Italic = 403;
constexpr CommandT cmd_Underline = 404;
constexpr CommandT cmd_OutlineFace = 405;
constexpr CommandT cmd_Shadow = 406;
constexpr CommandT cmd_JustifyLeft = 412;
constexpr CommandT cmd_JustifyCenter = 413;
constexpr CommandT cmd_JustifyRight = 414;
// Select All where the framework's would be disabled.
constexpr CommandT cmd_SelectAllEnabled = 201;
constexpr CommandT cmd_RemoveLineBreaks = 1219;
constexpr CommandT cmd_MakeWebLink = 1229;
constexpr CommandT cmd_Strike = 1248;
constexpr CommandT cmd_InsertDate = 1550;
constexpr CommandT cmd_InsertTime = 1551;
constexpr CommandT cmd_InsertDateTime = 1552;
constexpr CommandT cmd_PasteUnformatted = 1558;
constexpr CommandT cmd_Evaluate = 1559;
constexpr CommandT cmd_Google = 1560;
constexpr CommandT cmd_Dictionary = 1561;
constexpr CommandT cmd_HighlightYellow = 1563;
constexpr CommandT cmd_HighlightRed = 1564;
constexpr CommandT cmd_HighlightCyan = 1565;
constexpr CommandT cmd_HighlightGreen = 1566;
constexpr CommandT cmd_Unhighlight = 1567;
constexpr CommandT cmd_HighlightGray = 1568;
constexpr CommandT cmd_Subscript = 1571;
constexpr CommandT cmd_Superscript = 1572;
constexpr CommandT cmd_IndentText = 1573;
constexpr CommandT cmd_OutdentText = 1574;
// Spelling: checked while typing (a mark), the word at the selection ignored
// or learned, the next misspelled word found.
constexpr CommandT cmd_CheckSpellingWhileTyping = CommandT(MakeFourCharCode("DySp"));
constexpr CommandT cmd_IgnoreSpelling = CommandT(MakeFourCharCode("ISpl"));
constexpr CommandT cmd_LearnSpelling = CommandT(MakeFourCharCode("LSpl"));
constexpr CommandT cmd_CheckSpelling = CommandT(MakeFourCharCode("Spel"));

// Items that carry a submenu: enabled so that their submenu opens.
constexpr CommandT cmd_TextTraitsSubmenu = 135;
constexpr CommandT cmd_StyleSubmenu = 200;
constexpr CommandT cmd_TextSubmenu = 204;
constexpr CommandT cmd_OtherMenuBarSubmenu = 208;
constexpr CommandT cmd_ViewsSubmenu = 212;
