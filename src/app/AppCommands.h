// The commands the application itself handles: its preferences, the recent
// files, its configuration folder, the user guide and the release notes.
#pragma once

#include "framework/commanders/Commands.h"

constexpr CommandT cmd_AppPreferences = 1058;
// Asked only for its status, which refreshes the recent-files menu.
constexpr CommandT cmd_RecentFilesStatus = 1083;
constexpr CommandT cmd_ConfigurationFolder = 1247;
constexpr CommandT cmd_Manual = 1555;
constexpr CommandT cmd_ReleaseNotes = 1556;
