// The application's menu bar (128): the File, Edit, Note, Window and Help menus
// with the commands of the application, its documents and its views, the
// recent-files submenu (201), and the keyboard equivalents of the items.
#pragma once

#include <cstdint>

#include "framework/commanders/Commands.h"

class LMenuBar;

class ApplicationMenus {
 public:
  static constexpr ResIDT kMenuBarID = 128;
  static constexpr ResIDT kFileMenuID = 129;
  static constexpr ResIDT kEditMenuID = 204;
  static constexpr ResIDT kNoteMenuID = 131;
  static constexpr ResIDT kWindowMenuID = 133;
  static constexpr ResIDT kHelpMenuID = 135;
  static constexpr ResIDT kRecentFilesMenuID = 201;
  static constexpr ResIDT kPrototypesMenuID = 210;

  // A keyboard equivalent: the key's character, its glyph (0: none) and
  // the modifier bits of SMenu (Shift 1, Option 2, Control 4, no Command 8).
  struct KeyEquivalent {
    CommandT command;
    char16_t key;
    std::int16_t glyph;
    std::uint8_t modifiers;
  };

  // Registers the menus and the menu bar (or replaces them).
  static void Register();
  // Gives each command the menu bar holds its keyboard equivalent; commands no
  // menu holds are skipped.
  static void SetKeyEquivalents(LMenuBar& menuBar);
};
