/*
 * Supplies the operand reading shared by the infix operators, and the comma's chaining of
 * arguments.
 */
#include "language/functions/BinaryFunction.h"

#include "language/parser/AgentActionExpressionParser.h"

bool BinaryFunction::IsBinaryOperator() const {
  return true;
}

std::unique_ptr<AAExpression> BinaryFunction::RightOperand(AgentActionExpressionParser& parser) {
  return parser.Create(parser.Token());
}

std::unique_ptr<ExpressionElement> CommaFunction::Clone() const {
  return std::make_unique<CommaFunction>();
}

std::unique_ptr<AAExpression> CommaFunction::Parse2(AgentActionExpressionParser& parser,
                                                    AAExpression* left) {
  // The rest is compiled as a whole, so in "a,b,c" the tree for b brings c along as its own next
  // argument.
  std::unique_ptr<AAExpression> rest = AgentActionExpressionParser::Parse(parser.Rest(), false);
  std::unique_ptr<AAExpression> tree = parser.TakeTree();
  // Without a tree before the comma there is nothing to chain to, and the compiled rest is
  // dropped.
  if (!tree) return nullptr;
  tree->SetNext(std::move(rest));
  return tree;
}
