/*
 * Walks the next-argument links from the first argument, without taking ownership.
 */
#include "language/functions/ArgumentChain.h"

#include "language/parser/AAExpression.h"

AAExpression* ArgumentChain::At(AAExpression* first, int index) {
  AAExpression* argument = first;
  // With two arguments, index 2 steps twice and ends on null; index 0 takes no step.
  for (int i = 0; i < index && argument != nullptr; ++i) argument = argument->GetNextArgument();
  return argument;
}

int ArgumentChain::Count(AAExpression* first) {
  int count = 0;
  for (AAExpression* argument = first; argument != nullptr;
       argument = argument->GetNextArgument()) {
    ++count;
  }
  return count;
}
