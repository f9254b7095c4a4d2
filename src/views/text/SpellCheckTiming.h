// When a pane that checks spelling as the user types re-checks its text: at
// once after each change of a short text, but for a long one only once the
// user has paused, so that re-reading the whole text never slows typing down.
// A change made while the user is busy leaves a check pending for idle time.
#pragma once

#include <cstdint>

class SpellCheckTiming {
 public:
  // Texts longer than this are long.
  static constexpr std::int32_t kLongestQuickText = 1023;
  // The pause, in ticks of 1/60 s, after which a long text is checked again.
  static constexpr std::uint32_t kPauseTicks = 30;

  // The text, now `length` code units long, changed at `now` (ticks): answers
  // whether to check at once; otherwise a check is left pending.
  bool Changed(std::int32_t length, std::uint32_t now);
  // Whether a change is waiting for its check.
  bool Pending() const { return pending_; }
  // The text has been checked.
  void Checked() { pending_ = false; }

 private:
  // Whether a change came at all before, and when the last one came.
  bool changedBefore_ = false;
  std::uint32_t lastChange_ = 0;
  bool pending_ = false;
};
