// Completion of a typed text from a list of values already in use: the
// values that start with the typed text (ignoring case) and are longer than
// it are the alternatives, and a choice index steps through them (the arrow
// keys of the value editor move it). AutoCompleter holds what every completer
// shares: the inhibition that keeps the next change uncompleted (after
// Backspace) and the choice index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class AutoCompleter {
 public:
  virtual ~AutoCompleter() = default;

  void Inhibit() { inhibited_ = true; }
  void Inhibit(bool inhibit) { inhibited_ = inhibit; }
  bool Inhibited() const { return inhibited_; }
  void NextChoice();
  // Stays at the first choice.
  void PreviousChoice();
  std::int32_t Choice() const { return choice_; }
  bool Pending() const { return pending_; }

 protected:
  void ResetChoice() { choice_ = 0; }

 private:
  bool pending_ = false;
  bool inhibited_ = false;
  std::int32_t choice_ = 0;
};

class ListAutoCompleter : public AutoCompleter {
 public:
  void clear() { candidates_.clear(); }
  void Add(const std::string& value) { candidates_.push_back(value); }
  std::size_t size() const { return candidates_.size(); }

  // The alternative at the choice index among the candidates that complete
  // the prefix, in list order; past the last, the index goes back to the
  // first. "" for an empty prefix, a prefix that is not UTF-8, or no match.
  std::string Suggest(const std::string& prefix);

 private:
  std::vector<std::string> candidates_;
};
