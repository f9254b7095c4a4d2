// The commands a document handles itself: the windows it opens on its notes,
// its file, history and agent commands, and the edits it makes without a view.
// Views and the application's menus use these names; documents and window
// templates store the numbers, so they never change.
#pragma once

#include "framework/commanders/Commands.h"

// Windows opened on the selected note, or on a note the document chooses.
constexpr CommandT cmd_OpenSelected = 1008;
constexpr CommandT cmd_Outline = 1009;
constexpr CommandT cmd_Map = 1010;
constexpr CommandT cmd_Chart = 1013;
constexpr CommandT cmd_Find = 1014;
constexpr CommandT cmd_History = 1016;
constexpr CommandT cmd_Treemap = 1017;
constexpr CommandT cmd_Roadmap = 1050;
constexpr CommandT cmd_DocumentInfo = 1054;
constexpr CommandT cmd_Locate = 1056;
constexpr CommandT cmd_Keywords = 1078;
constexpr CommandT cmd_Paths = 1081;
constexpr CommandT cmd_SimilarNotes = 1236;
constexpr CommandT cmd_WordCloud = 1237;
constexpr CommandT cmd_Attributes = 1505;
constexpr CommandT cmd_Quickstamp = 1506;
// The attributes palette again, with the check mark of its open window.
constexpr CommandT cmd_AttributePalette = 1507;
constexpr CommandT cmd_Explorer = 1508;
constexpr CommandT cmd_HTMLView = 1509;
constexpr CommandT cmd_TextExport = 1510;
constexpr CommandT cmd_NetworkStatus = 1511;
constexpr CommandT cmd_Study = 1512;
constexpr CommandT cmd_Inspector = 1562;

// The file, its settings, its reading history and its agents.
constexpr CommandT cmd_DocumentSettings = 1011;
constexpr CommandT cmd_ReadHistory = 1018;
constexpr CommandT cmd_SaveHistory = 1019;
constexpr CommandT cmd_ExportHTML = 1021;
constexpr CommandT cmd_SaveAsReader = 1075;
constexpr CommandT cmd_CloseFile = 1079;
constexpr CommandT cmd_ExportText = 1082;
constexpr CommandT cmd_AgentsRunAutomatically = 1514;
constexpr CommandT cmd_UpdateAgents = 1515;
constexpr CommandT cmd_Ping = 1519;
// Puts a saved file on the application's recent-files list.
constexpr CommandT cmd_RememberFile = 1224;

// Edits of the selected note.
constexpr CommandT cmd_NewSibling = 1045;
constexpr CommandT cmd_NewChild = 1046;
constexpr CommandT cmd_PromoteChildren = 1067;
constexpr CommandT cmd_DemoteSiblings = 1068;
