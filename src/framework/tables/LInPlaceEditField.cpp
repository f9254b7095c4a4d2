/*
 * Qt's key and focus events reach the field through an event filter on its line edit, ahead of the
 * line edit's own handling. KeyPressed turns the steering keys into broadcasts, a call to the
 * host's EndEditing or a key event for the command chain, and its answer decides whether Qt still
 * sees the key. Losing the keyboard ends the edit too, by way of FocusLost. Selection positions
 * are UTF-8 byte offsets outside and UTF-16 indexes in the line edit, so they are converted in
 * both directions.
 */
#include "framework/tables/LInPlaceEditField.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include "framework/commanders/EntryPoint.h"
#include "framework/commanders/EventRecord.h"
#include "framework/tables/LInPlaceHostView.h"

namespace {

// Hands the field's keys and focus changes to the field before Qt's line edit.
class FieldFilter : public QObject {
 public:
  explicit FieldFilter(LInPlaceEditField* field) : field_(field) {}
  void Forget() { field_ = nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // After Forget the events go to the line edit untouched.
    if (field_ == nullptr) return false;
    bool taken = false;
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      std::uint16_t modifiers = 0;
      if (key->modifiers() & Qt::ShiftModifier) modifiers |= EventRecord::kShiftKey;
      if (key->modifiers() & Qt::AltModifier) modifiers |= EventRecord::kOptionKey;
      if (key->modifiers() & Qt::ControlModifier) modifiers |= EventRecord::kCommandKey;
      LInPlaceEditField* field = field_;
      Guarded([&] { taken = field->KeyPressed(key->key(), modifiers); });
    } else if (event->type() == QEvent::FocusOut) {
      // The result stays false here, so the line edit still does its own focus-out work.
      LInPlaceEditField* field = field_;
      Guarded([field] { field->FocusLost(); });
    }
    return taken;
  }

 private:
  LInPlaceEditField* field_;
};

// UTF-16 index of a UTF-8 byte offset of the text, and back.
int CharIndex(const QString& text, std::int32_t byteOffset) {
  const std::string bytes = text.toStdString();
  const auto clamped = std::size_t(std::clamp<std::int32_t>(byteOffset, 0, std::int32_t(bytes.size())));
  return int(QString::fromStdString(bytes.substr(0, clamped)).size());
}

std::int32_t ByteOffset(const QString& text, int charIndex) {
  return std::int32_t(text.left(charIndex).toUtf8().size());
}

}  // namespace

LInPlaceEditField::LInPlaceEditField(const SPaneInfo& info, LInPlaceHostView* host,
                                     LCommander* superCommander, const Messages& messages,
                                     int maxChars)
    : LEditText(info, superCommander, messages.edited),
      host_(host),
      messages_(messages),
      filter_(std::make_unique<FieldFilter>(this)) {
  auto* field = static_cast<QLineEdit*>(GetWidget());
  // Qt counts this limit in UTF-16 units, not in the bytes that the selection methods use.
  field->setMaxLength(maxChars);
  field->setFrame(false);
  field->installEventFilter(filter_.get());
}

LInPlaceEditField::~LInPlaceEditField() {
  // The filter is cut off first, so that an event arriving while the base class is torn down
  // cannot call into a half-destroyed field.
  static_cast<FieldFilter*>(filter_.get())->Forget();
  GetWidget()->removeEventFilter(filter_.get());
}

std::int32_t LInPlaceEditField::SelectionStart() const {
  const auto* field = static_cast<QLineEdit*>(GetWidget());
  // Qt gives -1 as the selection start when nothing is selected, so the caret stands in and start
  // and end are then equal.
  const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
  return ByteOffset(field->text(), start);
}

std::int32_t LInPlaceEditField::SelectionEnd() const {
  const auto* field = static_cast<QLineEdit*>(GetWidget());
  const int end = field->hasSelectedText() ? field->selectionEnd() : field->cursorPosition();
  return ByteOffset(field->text(), end);
}

void LInPlaceEditField::Select(std::int32_t start, std::int32_t end) {
  auto* field = static_cast<QLineEdit*>(GetWidget());
  const int from = CharIndex(field->text(), start);
  const int to = CharIndex(field->text(), end);
  // An end before the start gives length 0, as in Select(5, 2), because Qt would take a negative
  // length as a selection running backwards.
  field->setSelection(from, std::max(to, from) - from);
}

void LInPlaceEditField::SetFont(const std::string& family, int points) {
  QFont font(QString::fromStdString(family));
  font.setPointSize(points);
  GetWidget()->setFont(font);
}

// True keeps the key from the line edit. Backspace answers false, so its listeners still see the
// text before the deletion; the arrows are taken even when they have no message.
bool LInPlaceEditField::KeyPressed(int key, std::uint16_t modifiers) {
  switch (key) {
    case Qt::Key_Backspace:
      if (messages_.backspace != msg_Nothing) BroadcastMessage(messages_.backspace);
      return false;
    case Qt::Key_Up:
      if (messages_.upArrow != msg_Nothing) BroadcastMessage(messages_.upArrow);
      return true;
    case Qt::Key_Down:
      if (messages_.downArrow != msg_Nothing) BroadcastMessage(messages_.downArrow);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The host hides the field but does not delete it here, so this call can still return
      // through it.
      host_->EndEditing();
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      // Both keys go up as the same tab character; only the modifiers tell Shift-Tab from Tab.
      EventRecord event;
      event.what = EventRecord::kKeyDown;
      event.character = EventRecord::kTabChar;
      event.modifiers = modifiers;
      LCommander::HandleKeyPress(event);
      return true;
    }
    default:
      return false;
  }
}

void LInPlaceEditField::FocusLost() {
  // The host clears its field pointer before it gives up the keyboard. A focus loss caused by
  // closing therefore fails this test and does not end the edit twice.
  if (host_->GetEditField() == this) host_->EndEditing();
}

void LInPlaceEditField::DontBeTarget() {
  LEditText::DontBeTarget();
  FocusLost();
}
