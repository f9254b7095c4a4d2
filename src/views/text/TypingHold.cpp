#include "views/text/TypingHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "framework/text/TextTags.h"
#include "views/text/WTextView.h"

namespace {

const QEvent::Type kTurned = QEvent::Type(QEvent::registerEventType());

// What an input method asks that only a laid-out text can answer.
constexpr Qt::InputMethodQueries kPlaces =
    Qt::ImCursorRectangle | Qt::ImAnchorRectangle | Qt::ImInputItemClipRectangle;

bool LongParagraph(WTextView& pane) {
  std::int32_t start = 0, end = 0;
  pane.GetTextSelection(start, end);
  return pane.GetWEHandle()->ParagraphLengthAt(start) >= TypingHold::kLongParagraph;
}

}  // namespace

TypingHold::Key::Key(WTextView& pane, bool typed) {
  TypingHold& self = Instance();
  held_ = typed && LongParagraph(pane);
  if (held_)
    self.Begin(pane);
  else
    End();
  ++self.keys_;
}

TypingHold::Key::~Key() { --Instance().keys_; }

TypingHold& TypingHold::Instance() {
  static TypingHold hold;
  return hold;
}

void TypingHold::Begin(WTextView& pane) {
  if (pane_ == &pane) return;
  End();
  pane_ = &pane;
  hold_.emplace(*pane.GetWEHandle());
  QCoreApplication::instance()->installEventFilter(this);
  // High priority: before the paint the keys asked for.
  QCoreApplication::postEvent(this, new QEvent(kTurned), Qt::HighEventPriority);
}

void TypingHold::End() {
  TypingHold& self = Instance();
  if (self.pane_ == nullptr) return;
  WTextView* pane = std::exchange(self.pane_, nullptr);
  QCoreApplication::instance()->removeEventFilter(&self);
  self.hold_.reset();
  pane->FollowText();
}

void TypingHold::Forget(WTextView& pane) {
  TypingHold& self = Instance();
  if (self.pane_ != &pane) return;
  self.pane_ = nullptr;
  QCoreApplication::instance()->removeEventFilter(&self);
  // The text is laid out for its engine's sake alone: the pane it would
  // redraw is going.
  pane.GetWEHandle()->FeatureFlag(TextFeature::kInhibitRedraw, TextFeature::kSet);
  self.hold_.reset();
}

bool TypingHold::Holds(const WTextView& pane) { return Instance().pane_ == &pane; }

bool TypingHold::eventFilter(QObject*, QEvent* event) {
  if (keys_ == 0 && !Continues(*event)) End();
  return false;
}

void TypingHold::customEvent(QEvent* event) {
  if (event->type() == kTurned) End();
}

// Another typed key, a key let go, or an input method asking what needs no
// layout leave the text held; anything else may read the layout.
bool TypingHold::Continues(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyRelease: return true;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
      const auto& key = static_cast<const QKeyEvent&>(event);
      const QString text = key.text();
      const bool chord = (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
      return !chord && !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    }
    case QEvent::InputMethodQuery:
      return (static_cast<const QInputMethodQueryEvent&>(event).queries() & kPlaces) == 0;
    default: return false;
  }
}
