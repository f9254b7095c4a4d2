// linkedTo(designator[, type]) and linkedFrom(designator[, type]): whether the
// note has a visible link to (from) the designated note, or to (from) an alias
// of it, of exactly that type name ("*", the default, for any type). With the
// designator "*", whether it has any such link at all. A hidden (deleted) note
// has none.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/UnaryFunction.h"
#include "model/links/LinkBundle.h"

class Link;

class AALinkedTo : public AAUnaryOperator {
 public:
  // arguments: the designator expression, the type expression chained after it.
  explicit AALinkedTo(std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;

  // A link of the type between the note and the target or an alias of it.
  virtual bool Test(const Node* note, const Node* target, const std::string& type);
  // A link of the type from (to) the note.
  virtual bool OnPath(const Node* note, const std::string& type);

 protected:
  // The note's visible links in this function's direction, and a link's far end.
  virtual LinkBundle LinksOf(const Node* note) const;
  virtual const Node* FarEnd(const Link* link) const;

 private:
  std::string type_;
};

class AALinkedFrom : public AALinkedTo {
 public:
  using AALinkedTo::AALinkedTo;

 protected:
  LinkBundle LinksOf(const Node* note) const override;
  const Node* FarEnd(const Link* link) const override;
};

// The argument chain with a leading "*" quoted.
std::unique_ptr<AAExpression> AnyLinkArguments(AgentActionExpressionParser& parser);

// The parse classes: the whole parenthesised text is the argument chain. A
// first argument that is only "*" stands for itself, also before a comma.
template <typename Test>
class LinkTestFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override {
    return std::make_unique<LinkTestFunction>();
  }
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override {
    return std::make_unique<Test>(AnyLinkArguments(parser));
  }
};

using LinkedToFunction = LinkTestFunction<AALinkedTo>;
using LinkedFromFunction = LinkTestFunction<AALinkedFrom>;
