// word(expression): whether the note's word profile holds the expression's value
// as a word (the profile engine normalises it). Aliases and notes without a
// profile hold no words.
#pragma once

#include <memory>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionShapes.h"

class AAWord : public AAUnaryOperator {
 public:
  explicit AAWord(std::unique_ptr<AAExpression> word);

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
};

using WordFunction = SingleFunction<AAWord>;
