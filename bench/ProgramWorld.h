// The program's own set-up for a benchmark that opens document windows: its
// user's folders private under `folder` in the temporary directory, the
// default preferences, the menus, the document format, the action names and
// the text window.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "actions/edits/undo/ActionTexts.h"
#include "document/TovraFormat.h"
#include "foundation/seams/SMenu.h"
#include "framework/menus/SMacMenu.h"
#include "prefs/preferences/Prefs.h"
#include "textwindow/TovraTextSpace.h"

// Returns the private home folder.
inline std::filesystem::path SetUpProgramWorld(const std::string& folder) {
  const std::filesystem::path home = std::filesystem::temp_directory_path() / folder;
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  Prefs::SetGlobalPrefs(nullptr);
  if (SMenu::Maker::Installed() == nullptr) SMenu::Maker::Install(SMacMenu::NewMaker());
  TovraFormat::Install();
  ActionTexts::Register();
  TovraTextSpace::Register();
  return home;
}
