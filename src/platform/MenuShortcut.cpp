/*
 * Builds a Qt key sequence from a menu item's character, glyph number and modifier bits. A glyph
 * that names a key wins over the character; with neither, the sequence is empty.
 */
#include "platform/MenuShortcut.h"

#include <QChar>

#include "foundation/seams/SMenu.h"

namespace {
struct GlyphKey {
  std::int16_t glyph;
  int key;
};

// The menu glyph numbers of the earlier platform that name keys.
constexpr GlyphKey kGlyphKeys[] = {
    {0x02, Qt::Key_Tab},    {0x04, Qt::Key_Enter},    {0x09, Qt::Key_Space},
    {0x0A, Qt::Key_Delete}, {0x0B, Qt::Key_Return},   {0x17, Qt::Key_Backspace},
    {0x1B, Qt::Key_Escape}, {0x1C, Qt::Key_Clear},    {0x62, Qt::Key_PageUp},
    {0x64, Qt::Key_Left},   {0x65, Qt::Key_Right},    {0x66, Qt::Key_Home},
    {0x67, Qt::Key_Help},   {0x68, Qt::Key_Up},       {0x69, Qt::Key_End},
    {0x6A, Qt::Key_Down},   {0x6B, Qt::Key_PageDown}, {0x87, Qt::Key_F13},
    {0x88, Qt::Key_F14},    {0x89, Qt::Key_F15},
};
constexpr std::int16_t kF1Glyph = 0x6F;
constexpr std::int16_t kF12Glyph = 0x7A;
}  // namespace

QKeySequence MenuShortcut::For(char16_t key, std::int16_t glyph, std::uint8_t modifiers) {
  int qtKey = KeyOfGlyph(glyph);
  // Qt names a character's key by its upper-case code point.
  if (qtKey == 0 && key > 0x20) qtKey = QChar(key).toUpper().unicode();
  // Reached with 0 when the glyph is unknown and the character is a space or below.
  if (qtKey == 0) return {};
  return QKeySequence(QKeyCombination(ModifiersOf(modifiers), Qt::Key(qtKey)));
}

int MenuShortcut::KeyOfGlyph(std::int16_t glyph) {
  // The function keys F1 to F12 run in step with their glyphs: 0x70 is one past 0x6F and gives F2.
  if (glyph >= kF1Glyph && glyph <= kF12Glyph) return Qt::Key_F1 + (glyph - kF1Glyph);
  for (const GlyphKey& entry : kGlyphKeys) {
    if (entry.glyph == glyph) return entry.key;
  }
  return 0;
}

Qt::KeyboardModifiers MenuShortcut::ModifiersOf(std::uint8_t modifiers) {
  Qt::KeyboardModifiers result;
  // This bit works the other way round: the command key belongs to the shortcut unless the bit is
  // set, so modifiers of 0 still give Qt::ControlModifier. Qt uses that name for the Command key
  // on macOS, and Qt::MetaModifier for Control.
  if (!(modifiers & SMenu::kNoCommandModifier)) result |= Qt::ControlModifier;
  if (modifiers & SMenu::kShiftModifier) result |= Qt::ShiftModifier;
  if (modifiers & SMenu::kOptionModifier) result |= Qt::AltModifier;
  if (modifiers & SMenu::kControlModifier) result |= Qt::MetaModifier;
  return result;
}
