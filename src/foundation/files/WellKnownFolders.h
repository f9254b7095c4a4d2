// Where the program's own files and the user's live on this system: the XDG base
// directories for the user's data and preferences and their computer-wide
// counterparts, the program's data folder (its configuration, templates,
// documentation and resources), and a private temporary folder. Environment
// variables are read on every call, so a change takes effect at once.
#pragma once

#include <filesystem>
#include <vector>

class WellKnownFolders {
 public:
  // The user's home folder: $HOME, else the password database's entry.
  static std::filesystem::path Home();

  // The program's folder of the user's data: $XDG_DATA_HOME/Lorrimond
  // (~/.local/share/Lorrimond by default).
  static std::filesystem::path UserData();
  // The program's computer-wide data folders, in lookup order: Lorrimond in each
  // folder of $XDG_DATA_DIRS (/usr/local/share and /usr/share by default).
  static std::vector<std::filesystem::path> SharedData();
  // The program's folder of the user's preferences: $XDG_CONFIG_HOME/Lorrimond
  // (~/.config/Lorrimond by default).
  static std::filesystem::path UserPreferences();
  // The computer-wide preference folders: Lorrimond in each folder of
  // $XDG_CONFIG_DIRS (/etc/xdg by default).
  static std::vector<std::filesystem::path> SharedPreferences();

  // The running program's executable.
  static std::filesystem::path Executable();
  // The program's data folder: share/lorrimond under the executable's prefix when
  // the program is installed there, else the source tree (a program run from its
  // build folder). It holds config/, templates/, doc/ and resources/.
  static std::filesystem::path ProgramData();

  // A folder that only this process uses, made with mkdtemp (mode 0700) in
  // $TMPDIR or /tmp on first use (again if it has been removed since) and removed
  // with everything in it when the program ends. Throws the OS error when it
  // cannot be made.
  static std::filesystem::path PrivateTemporary();

 private:
  // The environment variable as an absolute path; empty when unset, empty or
  // relative (the XDG rule for invalid values).
  static std::filesystem::path AbsoluteVariable(const char* name);
  static std::vector<std::filesystem::path> FolderList(const char* name, const char* fallback);
};
