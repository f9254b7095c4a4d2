/*
 * Evaluates the text and the two character sets, in that order, and lets CharacterTranslation do
 * the replacing.
 */
#include "language/operators/AATr.h"

#include "language/functions/CharacterTranslation.h"
#include "language/parser/ResultKind.h"

AATr::AATr(std::unique_ptr<AAExpression> arguments)
    : AADotOperator("tr", std::move(arguments), ResultKind::kString) {}

std::string AATr::Apply(Node* note, Groups& groups) {
  const std::string text = Operand(note, groups);
  const std::string from = Right()->Value(note, groups);
  AAExpression* to = Argument(1);
  // A missing second set is passed on as an empty one, not handled here.
  const std::string into = to != nullptr ? to->Value(note, groups) : std::string();
  return CharacterTranslation(from, into).Apply(text);
}
