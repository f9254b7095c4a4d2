// links(designator).direction.type.attribute: the attribute's values at the far
// ends of the designated notes' links, as one list. The direction is "inbound",
// "outbound" (web links left out) or "web"; prototype links never count. A type
// other than empty or "*" keeps the links whose type name it matches as a
// case-sensitive regular expression; one that does not compile keeps none.
// Without a designator the note itself is meant.
#pragma once

#include <memory>
#include <string>

#include "language/parser/AAExpression.h"
#include "language/functions/UnaryFunction.h"
#include "model/links/LinkBundle.h"

class AALinks : public AAExpression {
 public:
  // dotPart: ".direction.type.attribute", as written after the designator.
  AALinks(const std::string& designator, const std::string& dotPart);

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;

  // The designated note's visible links in the direction, filtered by the type.
  virtual LinkBundle ChooseLinks(const Node* context, const Node* designated,
                                 const std::string& direction, const std::string& type);

 private:
  std::string designator_;
  std::string dotPart_;
};

// The name table's "links": an optional parenthesised designator, then the
// dot-path, read up to a blank, an operator character or a fourth "."; without
// the dot-path, the invalid value "links: syntax error".
class LinksFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};
