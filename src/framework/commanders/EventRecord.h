// The event that key handlers, click handlers and periodicals receive: what
// happened, when (in ticks), where the mouse was, which modifier keys were
// down and, for a key, its character. Named keys carry the small character
// codes the key handlers test (Home 1, Enter 3, End 4, Backspace 8, Tab 9,
// Page Up 11, Page Down 12, Return 13, Escape 27, arrows 28-31, forward
// Delete 127); other keys carry their Unicode character.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/geometry/SPoint.h"

class QKeyEvent;
class QMouseEvent;

struct EventRecord {
  enum What : std::uint16_t {
    kNullEvent = 0,
    kMouseDown = 1,
    kMouseUp = 2,
    kKeyDown = 3,
    kAutoKey = 5
  };

  // Modifier bits. Command is the Ctrl key, Option the Alt key, Control the
  // Meta key.
  static constexpr std::uint16_t kCommandKey = 0x0100;
  static constexpr std::uint16_t kShiftKey = 0x0200;
  static constexpr std::uint16_t kOptionKey = 0x0800;
  static constexpr std::uint16_t kControlKey = 0x1000;

  // Character codes of the named keys.
  static constexpr char32_t kHomeChar = 1;
  static constexpr char32_t kEnterChar = 3;
  static constexpr char32_t kEndChar = 4;
  static constexpr char32_t kHelpChar = 5;
  static constexpr char32_t kBackspaceChar = 8;
  static constexpr char32_t kTabChar = 9;
  static constexpr char32_t kPageUpChar = 11;
  static constexpr char32_t kPageDownChar = 12;
  static constexpr char32_t kReturnChar = 13;
  static constexpr char32_t kFunctionKeyChar = 16;
  static constexpr char32_t kEscapeChar = 27;
  static constexpr char32_t kLeftArrowChar = 28;
  static constexpr char32_t kRightArrowChar = 29;
  static constexpr char32_t kUpArrowChar = 30;
  static constexpr char32_t kDownArrowChar = 31;
  static constexpr char32_t kDeleteChar = 127;

  What what = kNullEvent;
  std::uint32_t when = 0;
  // When the desktop says the event happened, in ticks: double clicks are
  // told by it, so a program busy between two presses still sees a double.
  std::uint32_t desktopWhen = 0;
  std::uint16_t modifiers = 0;
  char32_t character = 0;
  // The Qt key code (Qt::Key) of a key event, 0 otherwise.
  int key = 0;
  // The text the key types, UTF-8; empty for named keys and with Command down.
  std::string text;
  // Where the mouse was, in global (screen) coordinates.
  SPoint where;

  bool Has(std::uint16_t modifier) const { return (modifiers & modifier) != 0; }

  // A key press as the handlers see it, stamped with the current tick count.
  static EventRecord FromKeyEvent(const QKeyEvent& event);
  // A mouse press or release, stamped with the current tick count and the
  // desktop's time of the event (the tick count when it gives none). A press of
  // the right button is a contextual-menu click: it carries the Control key.
  static EventRecord FromMouseEvent(const QMouseEvent& event);
  // An idle event with the modifier keys now down.
  static EventRecord Null();
};
