// Keys typed into a long paragraph are laid out together. Qt lays a
// paragraph out whole after each edit of it, so a key typed into one of
// 200,000 characters costs tens of milliseconds, and keys that queue behind
// that layout would each pay it again. A key typed into such a paragraph
// holds its pane's layout until the event loop turns (an event posted to
// come after the keys that queued with it) or until any event other than a
// typed key comes first. Then the text is laid out once, and the pane
// follows it as it would have after each key: the caret revealed, the image
// fitted to the text, the input method told. No paint, click, command or
// timer reaches the program while a hold lasts, so none reads the layout
// before it is whole again.
#pragma once

#include <QObject>
#include <cstdint>
#include <optional>

#include "framework/text/TextEngine.h"

class WTextView;

class TypingHold final : public QObject {
 public:
  // A paragraph this long or longer costs enough to lay out that a key
  // typed into it waits for the keys behind it.
  static constexpr std::int32_t kLongParagraph = 5'000;

  // While one lives, a typed key is being handled: events sent meanwhile
  // are the key's own and end no hold.
  class Key {
   public:
    // Holds `pane`'s layout when the key goes into a long paragraph and
    // `typed` (it types a character); otherwise lays a held text out first.
    Key(WTextView& pane, bool typed);
    ~Key();
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    // Whether the pane's layout waits: the pane follows its text later.
    bool Held() const { return held_; }

   private:
    bool held_ = false;
  };

  // Lays the held text out now and lets its pane follow it.
  static void End();
  // A pane going away gives up its hold without following its text.
  static void Forget(WTextView& pane);
  static bool Holds(const WTextView& pane);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void customEvent(QEvent* event) override;

 private:
  static TypingHold& Instance();
  static bool Continues(const QEvent& event);
  void Begin(WTextView& pane);

  WTextView* pane_ = nullptr;
  std::optional<TextEngine::LayoutHold> hold_;
  int keys_ = 0;
};
