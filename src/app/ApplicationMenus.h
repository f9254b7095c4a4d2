// The application's menu bar (128): the File, Edit, Note, Text, Map, Window
// and Help menus with the commands of the application, its documents and its
// views (the windows add View, Stamps and the Text menu's Font and Size
// submenus while they are in front), their submenus, the recent-files submenu
// (201), and the keyboard equivalents of the program's commands.
#pragma once

#include "framework/commanders/Commands.h"

class ApplicationMenus {
 public:
  static constexpr ResIDT kMenuBarID = 128;
  static constexpr ResIDT kFileMenuID = 129;
  static constexpr ResIDT kEditMenuID = 204;
  static constexpr ResIDT kNoteMenuID = 131;
  static constexpr ResIDT kTextMenuID = 136;
  static constexpr ResIDT kMapMenuID = 137;
  static constexpr ResIDT kWindowMenuID = 133;
  static constexpr ResIDT kHelpMenuID = 135;
  static constexpr ResIDT kRecentFilesMenuID = 201;
  static constexpr ResIDT kPrototypesMenuID = 210;
  static constexpr ResIDT kAlignMenuID = 138;
  static constexpr ResIDT kBorderStyleMenuID = 139;
  static constexpr ResIDT kBorderWidthMenuID = 140;
  static constexpr ResIDT kPatternMenuID = 141;
  static constexpr ResIDT kHighlightMenuID = 142;
  static constexpr ResIDT kSpellingMenuID = 143;

  // Registers the keys of the commands, the menus and the menu bar (or
  // replaces them); every menu made afterwards shows the keys of its items.
  static void Register();
};
