/*
 * Evaluates the owned tree for its effects; a null tree does nothing.
 */
#include "language/parser/AAExpressionToken.h"

AAExpressionToken::AAExpressionToken(std::unique_ptr<AAExpression> tree) : tree_(std::move(tree)) {}

void AAExpressionToken::Apply(Node* note, Groups& groups) {
  if (tree_) tree_->Value(note, groups);
}
