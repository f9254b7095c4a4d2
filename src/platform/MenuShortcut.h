// The key sequence of a menu item, made from the design's command key, key glyph
// and modifier bits: the Command key is Ctrl, Option is Alt and Control is Meta.
// A glyph stands for a key without a character (arrows, function keys, ...) and
// wins over the character.
#pragma once

#include <QKeySequence>
#include <cstdint>

class MenuShortcut {
 public:
  // An empty sequence when there is neither a key nor a known glyph.
  static QKeySequence For(char16_t key, std::int16_t glyph, std::uint8_t modifiers);

 private:
  // The Qt key of a glyph number; 0 for glyphs of no key.
  static int KeyOfGlyph(std::int16_t glyph);
  static Qt::KeyboardModifiers ModifiersOf(std::uint8_t modifiers);
};
