/*
 * Frames the operators written after a dot: the arguments are the right operand from the start,
 * and the left one arrives later through SetLeft. Value calls Apply only on a valid node.
 */
#include "language/operators/AADotOperator.h"

#include "language/functions/ArgumentChain.h"
#include "language/operators/OperatorPriority.h"

AADotOperator::AADotOperator(const std::string& name, std::unique_ptr<AAExpression> arguments,
                             int resultType)
    : AABinaryOperator(name, nullptr, std::move(arguments)), resultType_(resultType) {}

std::string AADotOperator::Value(Node* note, Groups& groups) {
  return IsValid() ? Apply(note, groups) : Missing();
}

int AADotOperator::Priority() const {
  return OperatorPriority::kDotOperator;
}

int AADotOperator::ResultType(Node* note) {
  return resultType_;
}

// Bypasses the frame's version, which reads Compute and would give 0 for an operator that supplies
// only Apply.
int AADotOperator::GetNum(Node* note, Groups& groups) {
  return AAExpression::GetNum(note, groups);
}

std::string AADotOperator::Missing() const {
  return {};
}

AAExpression* AADotOperator::Argument(int index) {
  return ArgumentChain::At(Right(), index);
}

std::string AADotOperator::Operand(Node* note, Groups& groups) {
  // Needs a left operand, which Apply has when reached through Value.
  return Left()->Value(note, groups);
}
