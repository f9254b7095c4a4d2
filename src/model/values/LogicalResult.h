// The truth of a value text: the empty text, "false", "0" and "never" are false,
// any other text is true.
#pragma once

#include <string>
#include <string_view>

#include "model/agents/Action.h"

class LogicalResult {
 public:
  explicit LogicalResult(const std::string& text) : truth_(IsTrueText(text)) {}
  // Without this a string literal would pick the flag constructor.
  explicit LogicalResult(const char* text) : truth_(IsTrueText(text)) {}
  explicit LogicalResult(bool truth) : truth_(truth) {}

  bool IsTrue() const { return truth_; }
  bool IsFalse() const { return !truth_; }
  // "true" or the empty text.
  const std::string& ToString() const { return truth_ ? Action::kTrue : Action::kFalse; }

  static bool IsTrueText(std::string_view text) {
    return !(text.empty() || text == "false" || text == "0" || text == "never");
  }

 private:
  bool truth_;
};
