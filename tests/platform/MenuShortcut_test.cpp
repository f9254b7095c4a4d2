/*
 * Checks how a menu item's key character, glyph code and modifier bits become one Qt key sequence,
 * and which items get none.
 */
#include "platform/MenuShortcut.h"

#include <gtest/gtest.h>

#include "foundation/seams/SMenu.h"

TEST(MenuShortcutTest, CommandIsCtrlAndOptionIsAlt) {
  struct Case {
    char16_t key;
    std::int16_t glyph;
    std::uint8_t modifiers;
    const char* expected;
  } const cases[] = {
      {u'n', 0, 0, "Ctrl+N"},
      {u'N', 0, SMenu::kShiftModifier, "Ctrl+Shift+N"},
      {u'1', 0, SMenu::kOptionModifier, "Ctrl+Alt+1"},
      {u'=', 0, SMenu::kControlModifier, "Ctrl+Meta+="},
      {u'k', 0, SMenu::kNoCommandModifier | SMenu::kOptionModifier, "Alt+K"},
      {u'é', 0, 0, "Ctrl+É"},
      {0, 0x64, 0, "Ctrl+Left"},
      {0, 0x6A, SMenu::kShiftModifier, "Ctrl+Shift+Down"},
      {0, 0x17, 0, "Ctrl+Backspace"},
      {0, 0x0A, 0, "Ctrl+Del"},
      {0, 0x1B, SMenu::kNoCommandModifier, "Esc"},
      {0, 0x6F, SMenu::kNoCommandModifier, "F1"},
      {0, 0x7A, SMenu::kNoCommandModifier, "F12"},
      {0, 0x89, SMenu::kNoCommandModifier, "F15"},
      {u'x', 0x0B, 0, "Ctrl+Return"},
  };
  // Ctrl is there unless kNoCommandModifier takes it away: with the option bit, 'k' gives Alt+K. A
  // glyph wins over the character: 'x' with 0x0B gives Ctrl+Return.
  for (const Case& c : cases) {
    EXPECT_EQ(MenuShortcut::For(c.key, c.glyph, c.modifiers), QKeySequence(c.expected))
        << c.expected;
  }
}

TEST(MenuShortcutTest, NoKeyNoShortcut) {
  EXPECT_TRUE(MenuShortcut::For(0, 0, 0).isEmpty());
  // A space counts as no key, and so does glyph 0x12 below, though neither is zero.
  EXPECT_TRUE(MenuShortcut::For(u' ', 0, 0).isEmpty());
  EXPECT_TRUE(MenuShortcut::For(0, 0x12, 0).isEmpty());
}
