/*
 * Checks how Qt key events are turned into the event records that key handlers read. A table of
 * key presses goes through FromKeyEvent, and the resulting character, modifier bits, typed text,
 * key and kind are compared with the row. Two shorter tests cover a held key and the null event.
 * The fixture's clock is set by hand before an event is made, so the time stamp can be checked
 * exactly.
 */
#include "framework/commanders/EventRecord.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include "framework/FrameworkTest.h"

namespace {

class EventRecordTest : public FrameworkTest {};

TEST_F(EventRecordTest, KeysBecomeTheCharacterCodesTheHandlersTest) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    char32_t character;
    std::uint16_t modifierBits;
    // The text the event should carry as typed input. It is empty for the navigation and editing
    // keys and for the Control combinations, even where Qt supplies a text such as "\r".
    std::string typed;
  };
  // The character does not simply copy Qt's text. Control with A arrives as "\x01" but must give
  // 'a', or 'A' with Shift, along with the command bit. Backtab becomes a tab with the shift bit,
  // and an unknown key falls back on its text, here an accented letter. Qt's Control maps to the
  // command bit and its Meta to the control bit.
  const Case cases[] = {
      {Qt::Key_Home, Qt::NoModifier, "", EventRecord::kHomeChar, 0, ""},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", EventRecord::kEnterChar, 0, ""},
      {Qt::Key_Return, Qt::NoModifier, "\r", EventRecord::kReturnChar, 0, ""},
      {Qt::Key_Return, Qt::ShiftModifier, "\r", EventRecord::kReturnChar, EventRecord::kShiftKey,
       ""},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", EventRecord::kBackspaceChar, 0, ""},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", EventRecord::kTabChar, EventRecord::kShiftKey, ""},
      {Qt::Key_PageDown, Qt::NoModifier, "", EventRecord::kPageDownChar, 0, ""},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", EventRecord::kEscapeChar, 0, ""},
      {Qt::Key_Left, Qt::AltModifier, "", EventRecord::kLeftArrowChar, EventRecord::kOptionKey, ""},
      {Qt::Key_Down, Qt::NoModifier, "", EventRecord::kDownArrowChar, 0, ""},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", EventRecord::kDeleteChar, 0, ""},
      {Qt::Key_F5, Qt::NoModifier, "", EventRecord::kFunctionKeyChar, 0, ""},
      {Qt::Key_A, Qt::NoModifier, "a", U'a', 0, "a"},
      {Qt::Key_Space, Qt::NoModifier, " ", U' ', 0, " "},
      {Qt::Key_unknown, Qt::NoModifier, "\u00e9", U'\u00e9', 0, "\u00e9"},
      {Qt::Key_A, Qt::ControlModifier, "\x01", U'a', EventRecord::kCommandKey, ""},
      {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, "\x01", U'A',
       EventRecord::kCommandKey | EventRecord::kShiftKey, ""},
      {Qt::Key_Period, Qt::ControlModifier, ".", U'.', EventRecord::kCommandKey, ""},
      {Qt::Key_B, Qt::MetaModifier, "b", U'b', EventRecord::kControlKey, "b"},
  };
  // Set once for the whole table, so the 4321 expected in each row shows that the time comes from
  // this clock and not from the Qt event.
  clock_.SetTicks(4321);
  for (const Case& c : cases) {
    const QKeyEvent qtEvent(QEvent::KeyPress, c.key, c.modifiers, c.text);
    const EventRecord event = EventRecord::FromKeyEvent(qtEvent);
    EXPECT_EQ(event.character, c.character) << c.key;
    EXPECT_EQ(event.modifiers, c.modifierBits) << c.key;
    EXPECT_EQ(event.text, c.typed) << c.key;
    EXPECT_EQ(event.key, c.key);
    EXPECT_EQ(event.what, EventRecord::kKeyDown);
    EXPECT_EQ(event.when, 4321u);
  }
}

TEST_F(EventRecordTest, HeldKeyIsAnAutoKeyEvent) {
  // The last argument is Qt's auto-repeat flag, the one thing that sets this press apart from an
  // ordinary one.
  const QKeyEvent held(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, "", true);
  EXPECT_EQ(EventRecord::FromKeyEvent(held).what, EventRecord::kAutoKey);
}

TEST_F(EventRecordTest, NullEventIsStampedWithTheClock) {
  clock_.SetTicks(77);
  const EventRecord event = EventRecord::Null();
  EXPECT_EQ(event.what, EventRecord::kNullEvent);
  EXPECT_EQ(event.when, 77u);
  EXPECT_EQ(event.character, 0u);
}

}  // namespace
