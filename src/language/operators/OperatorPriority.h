// How tightly each kind of expression node binds when the parser composes a new
// operator into its tree: the lower, the looser. Stored documents depend on these
// numbers and on the parser's one-level composition rule.
#pragma once

struct OperatorPriority {
  // The vertical bar and "&".
  static constexpr int kOrAnd = 0;
  // Prefix "!" and "~".
  static constexpr int kNot = 1;
  // "=", "==", "!=", "<", "<=", ">", ">=".
  static constexpr int kComparison = 2;
  static constexpr int kSum = 3;
  static constexpr int kProduct = 4;
  // The dot-operators (.size, .contains, .lowercase, .json...); the date forms
  // keep the leaf priority of their function forms.
  static constexpr int kDotOperator = 5;
  // count(), max(), min() and the one-argument number functions.
  static constexpr int kSetOrNumberFunction = 9997;
  // Constants, attribute and match values, parentheses, prefix minus and every
  // other function.
  static constexpr int kLeaf = 9999;
};
