/*
 * Turns a dotted name into a tree node that holds the name as text.
 */
#include "language/DotElement.h"

#include "language/AAStringValue.h"

DotElement::DotElement(std::string name) : name_(std::move(name)) {}

std::unique_ptr<ExpressionElement> DotElement::Clone() const {
  return std::make_unique<DotElement>(name_);
}

bool DotElement::CanBeParsed() const {
  return true;
}

// The result is built from name_ alone: for $Name.foo it is the text foo, whatever $Name holds.
std::unique_ptr<AAExpression> DotElement::Parse2(AgentActionExpressionParser& parser,
                                                 AAExpression* left) {
  return std::make_unique<AAStringValue>(name_, '\0');
}
