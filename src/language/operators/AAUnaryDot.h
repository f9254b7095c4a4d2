// The dot-operators without arguments ($Text.size, $List.reverse): the value
// before the full stop is their only operand, and they bind at the
// dot-operator priority.
//   .toNumber  the text unchanged, but a number to the operators around it;
//   .empty     "true" for an empty text, set or list;
//   .reverse   a text's characters, or a list's items, in reverse order.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"

class AAUnaryDot : public AAUnaryOperator {
 public:
  AAUnaryDot(const std::string& name, std::unique_ptr<AAExpression> operand);

  int Priority() const override;
};

class AAToNumber : public AAUnaryDot {
 public:
  explicit AAToNumber(std::unique_ptr<AAExpression> operand);

  // The operand's text; "0" without an operand.
  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
};

class AAEmpty : public AAUnaryDot {
 public:
  explicit AAEmpty(std::unique_ptr<AAExpression> operand);

  // For a string, "true" when it is empty; for a set or list, "true" when it has
  // no item; the empty text for any other kind.
  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
};

class AAReverse : public AAUnaryDot {
 public:
  explicit AAReverse(std::unique_ptr<AAExpression> operand);

  // A string's characters reversed (each kept whole); a value without a kind
  // likewise unless it holds ";"; the items of anything else reversed as a list.
  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
};
