// The program's configuration folder (where "config.xml" and the colour and
// menu files are looked up first), shown in the desktop's file manager from
// File > Open Configuration Folder.
#pragma once

class ConfigurationFolder {
 public:
  // Hands the folder's file address to the desktop; false, said to the user
  // with the folder's path, when no file manager took it.
  static bool Open();
};
