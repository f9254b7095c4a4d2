/*
 * Gives the empty text whatever the note, so GetNum answers 0.
 */
#include "language/parser/AADefaultValue.h"

AADefaultValue::AADefaultValue(const ExpressionToken& token) : AAExpression(token) {}

std::string AADefaultValue::Value(Node* note, Groups& groups) {
  return {};
}
