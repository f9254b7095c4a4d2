/*
 * Turns Qt's key and mouse events into the plain record that the handlers read, and makes a null
 * record for idle time. The three makers stamp the tick count and share one translation of the
 * modifier keys. A key's character is looked for in a fixed order: first as a named key, then as a
 * Command key, and last in the typed text.
 */
#include "framework/commanders/EventRecord.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "foundation/time/STime.h"
#include "platform/SMouseMac.h"

namespace {

std::uint16_t ModifierBits(Qt::KeyboardModifiers modifiers) {
  std::uint16_t bits = 0;
  if (modifiers & Qt::ControlModifier) bits |= EventRecord::kCommandKey;
  if (modifiers & Qt::ShiftModifier) bits |= EventRecord::kShiftKey;
  if (modifiers & Qt::AltModifier) bits |= EventRecord::kOptionKey;
  if (modifiers & Qt::MetaModifier) bits |= EventRecord::kControlKey;
  return bits;
}

// The character code of a key that has a name rather than a character; 0 for
// any other key.
char32_t NamedKeyCharacter(int key) {
  switch (key) {
    case Qt::Key_Home:
      return EventRecord::kHomeChar;
    // Qt gives the keypad's Enter this key code and the main key Key_Return, so handlers can tell
    // 3 from 13.
    case Qt::Key_Enter:
      return EventRecord::kEnterChar;
    case Qt::Key_End:
      return EventRecord::kEndChar;
    case Qt::Key_Help:
      return EventRecord::kHelpChar;
    case Qt::Key_Backspace:
      return EventRecord::kBackspaceChar;
    // Qt reports Shift+Tab as Key_Backtab; both give 9, and the Shift bit in the modifiers tells
    // them apart.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return EventRecord::kTabChar;
    case Qt::Key_PageUp:
      return EventRecord::kPageUpChar;
    case Qt::Key_PageDown:
      return EventRecord::kPageDownChar;
    case Qt::Key_Return:
      return EventRecord::kReturnChar;
    case Qt::Key_Escape:
    case Qt::Key_Clear:
      return EventRecord::kEscapeChar;
    case Qt::Key_Left:
      return EventRecord::kLeftArrowChar;
    case Qt::Key_Right:
      return EventRecord::kRightArrowChar;
    case Qt::Key_Up:
      return EventRecord::kUpArrowChar;
    case Qt::Key_Down:
      return EventRecord::kDownArrowChar;
    case Qt::Key_Delete:
      return EventRecord::kDeleteChar;
    default:
      break;
  }
  // F1 to F35 share the one code 16, so a handler must look at the record's key to know which was
  // pressed.
  return key >= Qt::Key_F1 && key <= Qt::Key_F35 ? EventRecord::kFunctionKeyChar : 0;
}

// With Command down the typed text is a control character; the handlers want
// the key's own character, as on a keyboard whose Command key types nothing.
char32_t CommandKeyCharacter(int key, bool shift) {
  // Qt's codes in this range equal the ASCII characters, with letters as capitals: Ctrl+S arrives
  // as 'S' and gives 's', while Ctrl+Shift+S keeps 'S'. Keys outside it give 0.
  if (key < 0x20 || key > 0x7E) return 0;
  if (key >= 'A' && key <= 'Z' && !shift) return char32_t(key - 'A' + 'a');
  return char32_t(key);
}

}  // namespace

EventRecord EventRecord::FromKeyEvent(const QKeyEvent& event) {
  EventRecord record;
  record.what = event.isAutoRepeat() ? kAutoKey : kKeyDown;
  record.when = STime::Ticks();
  record.modifiers = ModifierBits(event.modifiers());
  record.key = event.key();
  // No named key has the code 0, so 0 means that the search goes on. This test comes before the
  // Command test, so Ctrl+Left is still 28.
  if (char32_t named = NamedKeyCharacter(event.key())) {
    record.character = named;
  } else if (record.Has(kCommandKey)) {
    record.character = CommandKeyCharacter(event.key(), record.Has(kShiftKey));
  } else {
    const QString text = event.text();
    // UCS-4 joins surrogate pairs, so a character beyond U+FFFF counts as one. Only the first goes
    // into the character, while the text keeps them all; a key that types nothing leaves 0 and an
    // empty text.
    const QList<uint> characters = text.toUcs4();
    record.character = characters.isEmpty() ? 0 : char32_t(characters.front());
    record.text = text.toStdString();
  }
  return record;
}

EventRecord EventRecord::FromMouseEvent(const QMouseEvent& event) {
  EventRecord record;
  // Whatever is not a release counts as a press, the second press of a double click included.
  const bool released = event.type() == QEvent::MouseButtonRelease;
  record.what = released ? kMouseUp : kMouseDown;
  record.when = STime::Ticks();
  record.desktopWhen = event.timestamp() != 0 ? SMouseMac::DesktopTicks(event.timestamp()) : record.when;
  record.modifiers = ModifierBits(event.modifiers());
  // The button is the one that caused the event, so the release of the right button carries the
  // Control key as well as its press.
  if (event.button() == Qt::RightButton) record.modifiers |= kControlKey;
  const QPoint global = event.globalPosition().toPoint();
  record.where = SPoint(global.x(), global.y());
  return record;
}

EventRecord EventRecord::Null() {
  EventRecord record;
  record.when = STime::Ticks();
  record.desktopWhen = record.when;
  // There is no Qt event to take the modifiers from here, so the application is asked; the event
  // kind keeps its default, kNullEvent.
  record.modifiers = ModifierBits(QGuiApplication::keyboardModifiers());
  return record;
}
