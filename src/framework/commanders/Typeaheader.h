// The buffer behind type-to-select in views: it collects what the user types,
// has its view show the text and select what it names at idle time, and forgets
// the text after a pause of two seconds (ticks of STime::Ticks).
#pragma once

#include <climits>
#include <cstdint>
#include <string>

class Tellable;

class Typeaheader {
 public:
  static constexpr std::uint32_t kTimeout = 120;
  // TicksUntilUpdate when the text is empty: Update has nothing to do.
  static constexpr std::uint32_t kNoUpdate = UINT32_MAX;

  // The view is not owned; 'asrt' for none.
  explicit Typeaheader(Tellable* view);
  virtual ~Typeaheader() = default;

  const std::string& Get() const { return text_; }
  std::string Get() { return text_; }
  bool empty() const { return text_.empty(); }
  // The text as a view shows it: without the control characters that keys
  // held with Control type (the status line would draw them as boxes).
  std::string Shown() const;

  // Takes one typed character; answers whether it was used. Escape clears the
  // text; backspace goes to the view; space, enter and return are left for the
  // view to treat as commands; any other character is added (as UTF-8) and shown.
  bool Typeahead(char32_t key);
  // Empties the text and shows it empty.
  void Clear();
  // At idle time: forgets the text once more than the timeout has passed since
  // the last key, else has the view select by it while a key is pending.
  void Update();
  // When Update next has work: at once while it holds text (it selects by it
  // until it forgets it), never (kNoUpdate) while it is empty.
  std::uint32_t TicksUntilUpdate() const { return text_.empty() ? kNoUpdate : 0; }

 private:
  Tellable* view_;
  std::string text_;
  std::uint32_t lastKeyTime_;
  std::uint32_t timeout_ = kTimeout;
  bool pending_ = false;
};
