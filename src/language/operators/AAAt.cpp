/*
 * Reads the operand as a ';'-separated list and returns the single item that the argument's
 * integer selects.
 */
#include "language/operators/AAAt.h"

#include <cstdint>

#include "foundation/text/ArgList.h"
#include "foundation/text/NumberText.h"
#include "language/parser/ResultKind.h"

AAAt::AAAt(std::unique_ptr<AAExpression> arguments)
    : AADotOperator("at", std::move(arguments), ResultKind::kString) {}

std::string AAAt::Apply(Node* note, Groups& groups) {
  const ArgList items(Operand(note, groups), ';', false);
  std::int64_t index = NumberText::ReadLong(Right()->Value(note, groups));
  // With three items, -1 becomes 2, the last one; -4 becomes -1 and fails the range test below.
  if (index < 0) index += std::int64_t(items.size());
  if (index < 0 || index >= std::int64_t(items.size())) return {};
  return items[int(index)];
}
