/*
 * Keeps three things in step: the text in a Qt line edit, the number it reads as, and the
 * commander chain's target. Typing adopts the number and broadcasts it; SetText and SetValue
 * change text and number silently. Focus runs both ways: a field that gains focus asks to become
 * the target, and one that becomes the target takes the focus.
 */
#include "framework/controls/LEditText.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <charconv>
#include <limits>

#include "framework/commanders/EntryPoint.h"

namespace {

class EditField : public QLineEdit {
 public:
  explicit EditField(LEditText* owner) : owner_(owner) {}
  void ForgetOwner() { owner_ = nullptr; }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (owner_ != nullptr) Guarded([this] { owner_->FocusTaken(); });
  }

 private:
  LEditText* owner_;
};

// The leading integer of the text (after blanks), cut to 32 bits; 0 for none.
std::int32_t NumberIn(const std::string& text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return 0;
  long long number = 0;
  const char* begin = text.data() + start;
  // from_chars accepts a minus sign but no plus. It stops at the first character that is no digit,
  // so " +12ab" gives 12.
  if (*begin == '+') ++begin;
  std::from_chars(begin, text.data() + text.size(), number);
  return std::int32_t(std::clamp<long long>(number, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()));
}

// The full 32-bit range, so the control's clamping leaves the number from the text as it is.
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

}  // namespace

LEditText::LEditText(const SPaneInfo& info, LCommander* superCommander, MessageT valueMessage,
                     const std::string& text)
    : LControlPane(info, new EditField(this), valueMessage, NumberIn(text), kLeast, kMost),
      LCommander(superCommander) {
  Field()->setText(QString::fromStdString(text));
  QObject::connect(Field(), &QLineEdit::textEdited, Field(),
                   [this] { Guarded([this] { UserChangedText(); }); });
  QObject::connect(Field(), &QLineEdit::returnPressed, Field(),
                   [this] { Guarded([this] { ReturnPressed(); }); });
}

LEditText::~LEditText() {
  // The base classes are destroyed after this body; a focus event from the widget in that time
  // must not reach this object.
  static_cast<EditField*>(Field())->ForgetOwner();
}

std::string LEditText::GetText() const {
  return Field()->text().toStdString();
}

void LEditText::SetText(const std::string& text) {
  const QSignalBlocker blocker(Field());
  Field()->setText(QString::fromStdString(text));
  AdoptValue(NumberIn(text));
}

void LEditText::SetValue(std::int32_t value) {
  // Replaces LControl's version, so nothing is broadcast. LControl's range setters end up here too
  // and rewrite the text: "12ab" becomes "12".
  SetText(std::to_string(value));
}

void LEditText::SelectAll() {
  Field()->selectAll();
}

void LEditText::SetPasswordField(bool password) {
  Field()->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

bool LEditText::IsPasswordField() const {
  return Field()->echoMode() == QLineEdit::Password;
}

void LEditText::FocusTaken() {
  // When the current target will not give way, the focus is given back, so that focus and target
  // do not part.
  if (!IsTarget() && !SwitchTarget(this)) Field()->clearFocus();
}

void LEditText::BeTarget() {
  Field()->setFocus(Qt::OtherFocusReason);
}

void LEditText::DontBeTarget() {
  if (Field()->hasFocus()) Field()->clearFocus();
}

void LEditText::UserChangedText() {
  // Adopting leaves the typed text alone: "007" stays as it is with the value 7. The broadcast
  // goes out even for an equal number, as when "12" becomes "12a".
  AdoptValue(NumberIn(GetText()));
  BroadcastValueMessage();
}

void LEditText::ReturnPressed() {
  if (!keepsReturns_) return;
  Field()->insert(QStringLiteral("\r"));
  UserChangedText();
}

QLineEdit* LEditText::Field() const {
  return static_cast<QLineEdit*>(GetWidget());
}
