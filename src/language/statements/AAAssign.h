// Assignment statements: $Target = expression, with the target's designator and
// facet read by AttributeToken. The right side is compiled once and evaluated
// separately for every target, always for the note the action runs on.
// |= assigns only where the target's flag is not already set; &= changes only
// values the target holds itself. Neither combines old and new values.
#pragma once

#include <memory>
#include <string>

#include "language/parser/AAExpression.h"
#include "language/parser/AAToken.h"

class AttributeToken;

class AAAssign : public AAToken {
 public:
  AAAssign(const std::string& target, const std::string& expression);

  // Assigns to every note the target designates from the note. A right side that
  // is not valid (did not compile, or holds an invalid part) is reported and
  // stores nothing.
  void Apply(Node* note, Groups& groups) override;
  // The right side compiled into a valid tree.
  bool IsValid() const override;

  // Compiles the right side, case-insensitive.
  virtual void ExtractArguments();
  // Stores the right side's value for the context note into the target, unless
  // the target's attribute may not be edited or the note the action acts for
  // may not change the target (ActingFor::MayChange). Raises ActionDeletedException when
  // the store discarded the action this statement belongs to.
  virtual void ApplyTo(Node* target, Node* context, const AttributeToken& token, Groups& groups);

 private:
  void AssignAndMarkModified(Node* target, Node* context, const AttributeToken& token,
                             Groups& groups);

  std::string target_;
  std::string expression_;
  std::unique_ptr<AAExpression> tree_;
};

class AAOrAssign : public AAAssign {
 public:
  using AAAssign::AAAssign;

  // Only where the target's attribute is false.
  void ApplyTo(Node* target, Node* context, const AttributeToken& token, Groups& groups) override;
};

class AAAndAssign : public AAAssign {
 public:
  using AAAssign::AAAssign;

  // Only where the target holds a value of its own.
  void ApplyTo(Node* target, Node* context, const AttributeToken& token, Groups& groups) override;
};
