// The frame of every node with one argument: the prefix operators, parentheses
// and every named function. The node owns its argument (and, through its next
// link, the arguments after it). Composition treats the argument as both the
// left and the right operand, so a dot-operator written after a function call
// that binds looser takes the argument's place.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "language/parser/AAExpression.h"

class AAUnaryOperator : public AAExpression {
 public:
  AAUnaryOperator(const std::string& text, std::unique_ptr<AAExpression> argument);

  // The argument's value; the empty text without one.
  std::string Value(Node* note, Groups& groups) override;
  int Priority() const override;
  AAExpression* Right() override;
  void SetLeft(std::unique_ptr<AAExpression> left) override;
  void SetRight(std::unique_ptr<AAExpression> right) override;
  std::unique_ptr<AAExpression> TakeRight() override;
  AAExpression* GetArgument() override;
  const AAExpression* Argument() const { return argument_.get(); }

  // The note a designator argument names: the context note for the empty
  // designator, otherwise the note it names from the context (null for none).
  virtual Node* TargetNode(const std::string& designator, Node* context);

 protected:
  // ReadsStoredValuesOnly for an operator that reads nothing but its argument.
  bool ArgumentReadsStoredValuesOnly(Node* note, std::vector<const Attribute*>& read);

 private:
  std::unique_ptr<AAExpression> argument_;
};

// A function node that remembers the note its designator last named, for the
// same designator and context note, until that note leaves its document (hidden
// as deleted, or destroyed). The remembered note is never read: the document is
// asked whether it still holds it.
class AAUnaryWithTarget : public AAUnaryOperator {
 public:
  using AAUnaryOperator::AAUnaryOperator;

  Node* TargetNode(const std::string& designator, Node* context) override;

 private:
  std::string cachedDesignator_;
  Node* cachedContext_ = nullptr;
  Node* cachedTarget_ = nullptr;
};
