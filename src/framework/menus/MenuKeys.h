// The keyboard equivalents of commands, registered once by the program: every
// menu item made for one of these commands shows its key, in whichever menu
// it is made (the menu bar's menus, a window's own menus, pop-ups), and an
// item in the menu bar answers it. A key without Ctrl (Tab, Enter) is shown
// only: the panes that act on such keys take them first, so a text field
// keeps its Tab and Return.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/commanders/Commands.h"

class QAction;

class MenuKeys {
 public:
  // A key: its character, its glyph (0: none; a glyph names a key without a
  // character and wins over it) and the modifier bits of SMenu (Shift 1,
  // Option 2, Control 4, no Command key 8).
  struct Key {
    CommandT command;
    char16_t key;
    std::int16_t glyph;
    std::uint8_t modifiers;
  };

  // Registers (or replaces) the program's keys.
  static void Register(std::vector<Key> keys);
  static const std::vector<Key>& Registered();
  // The key registered for the command; null when none is.
  static const Key* For(CommandT command);

  // Gives the item the key registered for the command; nothing when none is.
  static void Apply(QAction& item, CommandT command);
  // One part of an item's key, as SMenu sets them one at a time.
  static void SetCharacter(QAction& item, char16_t key);
  static void SetGlyph(QAction& item, std::int16_t glyph);
  static void SetModifiers(QAction& item, std::uint8_t modifiers);
  static char16_t Character(const QAction& item);

 private:
  static void UpdateShortcut(QAction& item);
};
