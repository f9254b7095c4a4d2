// The arguments of a function call, chained from the first through the next
// links: the one at a position, and how many there are.
#pragma once

class AAExpression;

class ArgumentChain {
 public:
  // The argument at the position (0 the first); null when the chain is shorter.
  static AAExpression* At(AAExpression* first, int index);
  static int Count(AAExpression* first);
};
