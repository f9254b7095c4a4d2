/*
 * Gives the kind of the inner tree, so that operators around the parentheses treat them like the
 * bare expression.
 */
#include "language/operators/AAParenthetical.h"

#include "language/parser/ResultKind.h"

AAParenthetical::AAParenthetical(std::unique_ptr<AAExpression> inner)
    : AAUnaryOperator("()", std::move(inner)) {}

int AAParenthetical::ResultType(Node* note) {
  AAExpression* inner = GetArgument();
  return inner != nullptr ? inner->ResultType(note) : ResultKind::kNone;
}
